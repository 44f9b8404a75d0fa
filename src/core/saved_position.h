#pragma once

#include <optional>
#include <string>

#include "core/record.h"

namespace kaldren {

// The dungeon is six floors of 24 map rows each, 24 columns wide. Rows and columns count
// from 1; the saved position is PosX = column - 2, PosY = map row - 2.
inline constexpr int kDungeonRows = 144;
inline constexpr int kDungeonColumns = 24;
inline constexpr int kDungeonFloorRows = 24;
inline constexpr int kDungeonFloors = 6;

// The slot of a saved dungeon position that play cannot go on from, if any: a Floor outside
// 1..6 (every encounter would be a boss that cannot be fled, and the stairs would count past
// the top), or a PosX / PosY that stays off the map after the dungeon's own repairs (a
// negative position becomes the entrance; a cell above or left of the floor is pulled to its
// corner).
std::optional<Slot> untenableDungeonPosition(const Record& record);

// What a damaged-save message calls the slot: "階数", "横の位置" or "縦の位置".
std::string positionSlotName(Slot slot);

}  // namespace kaldren
