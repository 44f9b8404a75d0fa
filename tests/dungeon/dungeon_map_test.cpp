#include "dungeon/dungeon_map.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace kaldren::dungeon {
namespace {

// Every cell of a floor that is not open floor, wall or door: (code, floor row, column).
using Special = std::tuple<int, int, int>;

const std::map<int, std::set<Special>> kSpecialCells = {
    {1, {{7, 2, 2}, {8, 22, 22}, {3, 19, 4}, {4, 15, 12}, {5, 9, 4}, {6, 4, 16}, {9, 6, 16}}},
    {2, {{7, 22, 22}, {8, 2, 2}, {3, 16, 14}, {4, 15, 14}, {5, 16, 15}}},
    {3, {{7, 2, 2}, {8, 14, 15}, {3, 19, 19}, {4, 16, 7}, {5, 8, 11}}},
    {4, {{7, 14, 15}, {8, 10, 11}, {3, 22, 2}, {4, 22, 22}, {5, 2, 2}, {6, 11, 12}}},
    {5, {{7, 10, 11}, {8, 12, 12}, {3, 19, 9}, {4, 2, 10}, {5, 22, 13}, {6, 15, 12}, {9, 13, 12}}},
    {6, {{7, 12, 12}, {3, 10, 7}, {6, 7, 14}, {9, 7, 20}}},
};

TEST(DungeonMap, EveryFloorHoldsExactlyItsStairsAndSpecialCells) {
  const DungeonMap map = DungeonMap::build();
  for (int floor = 1; floor <= kFloorCount; ++floor) {
    std::set<Special> found;
    for (int k = 1; k <= kFloorRows; ++k) {
      for (int column = 1; column <= kMapColumns; ++column) {
        const int code = map.cell(column, firstRowOfFloor(floor) - 1 + k);
        if (code > kDoor)
          found.insert({code, k, column});
      }
    }
    EXPECT_EQ(found, kSpecialCells.at(floor)) << "floor " << floor;
  }
}

TEST(DungeonMap, EveryFloorIsWalledInAndFollowedByABlankBand) {
  const DungeonMap map = DungeonMap::build();
  for (int floor = 1; floor <= kFloorCount; ++floor) {
    const int top = firstRowOfFloor(floor);
    for (int k = 1; k <= kFloorRows; ++k) {
      const int row = top - 1 + k;
      EXPECT_EQ(map.cell(24, row), kOpenFloor) << "row " << row;
      if (k == kFloorRows) {
        for (int column = 1; column <= kMapColumns; ++column) {
          EXPECT_EQ(map.cell(column, row), kOpenFloor) << "blank band, row " << row;
        }
        continue;
      }
      EXPECT_EQ(map.cell(1, row), kWall) << "row " << row;
      EXPECT_EQ(map.cell(23, row), kWall) << "row " << row;
      if (k == 1 || k == 23) {
        for (int column = 1; column <= 23; ++column) {
          EXPECT_EQ(map.cell(column, row), kWall) << "row " << row << " column " << column;
        }
      }
    }
  }
}

// A player must be able to walk from the town's entrance to every stairs, treasure, sign and
// story spot: doors open when walked into, stairs lead 24 rows down or up.
TEST(DungeonMap, EverySpecialCellCanBeReachedFromTheEntrance) {
  const DungeonMap map = DungeonMap::build();
  std::set<std::pair<int, int>> seen = {{2, 2}};
  std::deque<std::pair<int, int>> queue = {{2, 2}};
  while (!queue.empty()) {
    const auto [column, row] = queue.front();
    queue.pop_front();
    std::vector<std::pair<int, int>> next = {
        {column - 1, row}, {column + 1, row}, {column, row - 1}, {column, row + 1}};
    const int code = map.cell(column, row);
    if (code == kStairsDown)
      next.push_back({column, row + kFloorRows});
    if (code == kStairsUp && row > kFloorRows)
      next.push_back({column, row - kFloorRows});
    for (const auto& cell : next) {
      if (!DungeonMap::contains(cell.first, cell.second))
        continue;
      if (map.cell(cell.first, cell.second) == kWall || !seen.insert(cell).second)
        continue;
      queue.push_back(cell);
    }
  }
  for (const auto& [floor, cells] : kSpecialCells) {
    for (const auto& [code, k, column] : cells) {
      EXPECT_TRUE(seen.count({column, firstRowOfFloor(floor) - 1 + k}))
          << "floor " << floor << " code " << code << " at (" << k << ", " << column << ")";
    }
  }
}

TEST(DungeonMap, MapCharactersFollowTheCellCodes) {
  const MapCharacters characters = buildMapCharacters();
  const MapCharacters expected = {"　", "■", "□", "＄", "＄", "＄", "†", "▲", "▼", "☆"};
  EXPECT_EQ(characters, expected);
}

struct ViewCase {
  const char* name;
  int column;
  int row;
  std::string text;
};

TEST(DungeonMap, ViewTextIsFiveByFiveAroundTheCharacter) {
  const DungeonMap map = DungeonMap::build();
  const MapCharacters characters = buildMapCharacters();
  const ViewCase cases[] = {
      // The entrance: nothing above or left of the map, the up stairs hidden under "♀".
      {"entrance", 2, 2, "　　　　　\r\n　■■■■\r\n　■♀　　\r\n　■■■■\r\n　■　　　"},
      // Floor 1's down stairs: column 24 and the blank band below the floor are blank.
      {"lower right of floor 1", 22, 22, "■■　■　\r\n　■　■　\r\n　■♀■　\r\n■■■■　\r\n　　　　　"},
      // Only a damaged saved position gets here; whatever lies off the map is blank.
      {"off the map", 30, 150, "　　　　　\r\n　　　　　\r\n　　♀　　\r\n　　　　　\r\n　　　　　"},
  };
  for (const ViewCase& view : cases) {
    EXPECT_EQ(mapViewText(map, characters, view.column, view.row), view.text) << view.name;
  }
}

TEST(DungeonMap, AnOpenedDoorShowsAsFloor) {
  DungeonMap map = DungeonMap::build();
  const MapCharacters characters = buildMapCharacters();
  // Floor 1, the door below the restaurant sign at (16, 5), seen from the sign.
  const std::string before = mapViewText(map, characters, 16, 4);
  map.setCell(16, 5, kOpenFloor);
  const std::string after = mapViewText(map, characters, 16, 4);
  EXPECT_NE(before.find("■□■"), std::string::npos);
  EXPECT_NE(after.find("■　■"), std::string::npos);
  EXPECT_EQ(DungeonMap::build().cell(16, 5), kDoor);
}

}  // namespace
}  // namespace kaldren::dungeon
