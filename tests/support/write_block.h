#pragma once

#include <sys/resource.h>

#include <QString>
#include <filesystem>
#include <string>

#include "support/test_folder.h"

namespace kaldren::test_support {

// Makes every write of a folder's save file fail until lifted, as a full disk would: the
// process may write no file beyond 0 bytes. The tests' main sets the application up as the game
// does, which ignores SIGXFSZ; without that the limit would kill the test.
// Permission bits would not do, since the tests run as root, and nothing put in a temporary
// file's way blocks a save any more.
class WriteBlock {
 public:
  explicit WriteBlock(const TempFolder& folder);
  ~WriteBlock();
  WriteBlock(const WriteBlock&) = delete;
  WriteBlock& operator=(const WriteBlock&) = delete;

  void lift();
  // What the player is told when a write fails.
  QString message() const;
  // Whether the save file still holds the bytes it had when the block was set.
  bool fileUnchanged() const;

 private:
  std::filesystem::path saveFile_;
  std::string before_;
  rlimit previous_{};
  bool active_ = false;
};

}  // namespace kaldren::test_support
