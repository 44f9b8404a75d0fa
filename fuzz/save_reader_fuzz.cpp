// libFuzzer target for the save file reader: any bytes must come back as a record or as a
// message, never as a crash, a hang or undefined behaviour; a record that reads must survive
// a write and a second read unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/name_codec.h"
#include "core/random.h"
#include "core/save_format.h"
#include "core/saved_position.h"

namespace {

// Noise columns without the clock, so that a finding replays exactly.
class FixedRandom : public kaldren::Random {
 public:
  double next() override { return 0.5; }
  void reseedFromClock() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  kaldren::Record record;
  kaldren::SlotLines lines{};
  if (kaldren::decodeSaveFile(bytes, "qz_data", record, &lines))
    return 0;
  for (int line : lines) {
    if (line < 1 || static_cast<std::size_t>(line) > size)
      std::abort();
  }
  (void)kaldren::untenableDungeonPosition(record);
  (void)kaldren::characterNameText(record);

  FixedRandom random;
  const std::string written = kaldren::encodeSaveFile(record, random).bytes;
  kaldren::Record reread;
  if (kaldren::decodeSaveFile(written, "qz_data", reread) ||
      reread.CharacterData != record.CharacterData ||
      reread.CharacterName != record.CharacterName) {
    std::abort();
  }
  return 0;
}
