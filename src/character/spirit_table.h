#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/record.h"

namespace kaldren::character {

struct SpiritEntry {
  std::string name;     // UTF-8
  std::string picture;  // picture control and catalogue name, 精神体3 .. 精神体49
};

// The place name shown for a place code; any unknown code is the spirit cave.
std::string spiritPlaceName(int placeCode);

// The spirit a place code and spirit number name, if the table has such a row. Unknown place
// codes use the spirit cave's rows.
std::optional<SpiritEntry> findSpirit(int placeCode, int spiritNumber);

inline constexpr std::size_t kSpiritRows = 40;

// Every picture name of the table, in table order.
const std::array<const char*, kSpiritRows>& spiritPictureNames();

}  // namespace kaldren::character
