#pragma once

#include <string>

namespace kaldren {

// What went wrong reading or writing one of the game's files, as a message for the player
// (empty when fine).
struct FileError {
  std::string message;
  // The file is simply not there (nothing, or a link to nothing): a first start.
  bool missing = false;
  // A new file's name is taken by something already there.
  bool taken = false;
  explicit operator bool() const { return !message.empty(); }
};

using SaveFileError = FileError;

}  // namespace kaldren
