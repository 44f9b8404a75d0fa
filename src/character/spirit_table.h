#pragma once

#include <array>
#include <optional>
#include <string>

namespace kaldren {

// Place codes of SpiritPlace: where spirits of that kind were met. Codes 3 and 4 come from
// the save files of earlier episodes; 5 is written by persuasion here.
inline constexpr int kSpiritPlaceHideout = 3;
inline constexpr int kSpiritPlaceFortress = 4;
inline constexpr int kSpiritPlaceCapital = 5;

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

}  // namespace kaldren
