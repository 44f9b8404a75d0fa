#pragma once

#include <QString>
#include <filesystem>
#include <string>

#include "support/test_folder.h"

namespace kaldren::test_support {

// Makes every write of a folder's save file fail until lifted: a folder stands where the
// write's temporary file goes. Permission bits would not do, since the tests run as root.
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
  std::filesystem::path blocker_;
  std::string before_;
};

}  // namespace kaldren::test_support
