#pragma once

#include <filesystem>
#include <string>

#include "core/random.h"
#include "core/record.h"

namespace kaldren {

inline constexpr const char* kSaveFileName = "qz_data";

// What went wrong reading the save file, as a message for the player (empty when fine).
struct SaveFileError {
  std::string message;
  // The file is simply not there (nothing, or a link to nothing): a first start.
  bool missing = false;
  explicit operator bool() const { return !message.empty(); }
};

// Reads the 102-line save file into record. Only a regular file of at most 1 MiB is read;
// a folder, FIFO or device in its place is refused without blocking. On any fault the record
// is left unchanged and a Japanese message names the file's full path, the problem and its
// line; the file itself is never touched.
SaveFileError readSaveFile(const std::filesystem::path& path, Record& record);

// The exact bytes a write produces: for each slot the line reseeds the generator, draws
// NoiseA (1..50) and NoiseB (1..100) into the record and writes "a,b,c" CR LF; then the
// quoted name line.
std::string encodeSaveFile(Record& record, Random& random);

// Writes the save file crash-safely: a temporary file in the same folder, flushed to disk,
// then renamed over the old one. On failure the old file stays as it was. A save file that
// is a symbolic link stays one; the file it finally points to is replaced in the same way.
SaveFileError writeSaveFile(const std::filesystem::path& path, Record& record, Random& random);

// Copies a save file from elsewhere into place, byte for byte, after the same checks a read
// makes; a refused file gets the reader's message and nothing is written. The copy is
// written as crash-safely as a save.
SaveFileError importSaveFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace kaldren
