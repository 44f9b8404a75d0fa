#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/file_error.h"
#include "core/random.h"
#include "core/record.h"

namespace kaldren {

// The save file's bytes and nothing else: no files are opened here.

// The line of the file each slot's number was read from (1-based).
using SlotLines = std::array<int, kSlotCount>;

// Checks and decodes the 102 lines of a save file into record. On any fault the record is
// left unchanged and a Japanese message names the file (label), the problem and its line.
// lines, when given, receives each slot's line.
SaveFileError decodeSaveFile(std::string_view bytes, const std::string& label, Record& record,
                             SlotLines* lines = nullptr);

// The outer columns of a written file: filler drawn afresh for every write.
struct SaveNoise {
  std::array<std::int16_t, kSlotCount> a{};
  std::array<std::int16_t, kSlotCount> b{};
};

struct EncodedSave {
  std::string bytes;
  SaveNoise noise;
};

// The exact bytes a write produces: for each slot the line reseeds the generator, draws
// NoiseA (1..50) and NoiseB (1..100) and writes "a,b,c" CR LF; then the quoted name line.
// The record is not touched; the noise drawn comes back beside the bytes.
EncodedSave encodeSaveFile(const Record& record, Random& random);

}  // namespace kaldren
