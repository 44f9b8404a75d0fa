/*
 * Checks a record's saved dungeon position against the map's bounds, and names the position slots
 * for the messages about a damaged save.
 */
#include "core/saved_position.h"

#include <algorithm>

#include "core/text.h"

namespace kaldren {

std::optional<Slot> untenableDungeonPosition(const Record& record) {
  const long long floor = record[Floor];
  if (floor < 1 || floor > kDungeonFloors)
    return Floor;
  long long x = record[PosX];
  long long y = record[PosY];
  if (x < 0 || y < 0)
    x = y = 0;
  // The row is never above the first row of its floor: Floor 2, PosX 3 and PosY 5 give base 24,
  // column 5 and row max(7, 26) = 26, which is on the map.
  const long long base = static_cast<long long>(kDungeonFloorRows) * (floor - 1);
  const long long column = std::max(x + 2, 2LL);
  const long long row = std::max(y + 2, base + 2);
  if (column > kDungeonColumns)
    return PosX;
  if (row > kDungeonRows)
    return PosY;
  return std::nullopt;
}

std::string positionSlotName(Slot slot) {
  switch (slot) {
    case Floor:
      return translate("SavedPosition", "階数");
    case PosX:
      return translate("SavedPosition", "横の位置");
    case PosY:
      return translate("SavedPosition", "縦の位置");
    default:
      return std::to_string(static_cast<int>(slot));
  }
}

}  // namespace kaldren
