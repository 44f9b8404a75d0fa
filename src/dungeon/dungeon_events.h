#pragma once

#include <array>
#include <string>

#include "core/random.h"
#include "core/record.h"
#include "core/text.h"

namespace kaldren::dungeon {

// The four message lines of the dungeon screen (メッセージ1..4); an empty line shows nothing.
using Messages = std::array<std::string, 4>;

inline constexpr const char* kDoorOpened = QT_TRANSLATE_NOOP("Dungeon", "扉を開けました。");
inline constexpr const char* kEncounterText =
    QT_TRANSLATE_NOOP("Dungeon", "モンスターと遭遇した！");
inline constexpr const char* kCursorKeyHint =
    QT_TRANSLATE_NOOP("Dungeon", "カーソルキーで移動します");
// Shown on arrival: the walk by keys and by the mouse.
inline constexpr const char* kWalkHint =
    QT_TRANSLATE_NOOP("Dungeon", "カーソルキーか、マップのクリックで１歩ずつ歩きます");
inline constexpr const char* kClimbQuestion =
    QT_TRANSLATE_NOOP("Dungeon", "町に戻る前に内容保存をお勧めします！階段をのぼりますか？");
inline constexpr const char* kDescendQuestion =
    QT_TRANSLATE_NOOP("Dungeon", "階段をくだりますか？");

// A treasure spot (cell code 3, 4 or 5) on a floor: the first visit gives the item and its
// stat gains, later visits find the box empty. Spots without an entry give nothing.
Messages treasureEvent(int floor, int code, Record& record);

// The text of the sign on a floor (empty lines where the floor has no sign).
Messages signEvent(int floor);

// A story spot: its lines and the boss fight it arms (kBossNone when it arms none).
struct StoryEvent {
  Messages messages;
  int boss = kBossNone;
};
StoryEvent storyEvent(int floor, const Record& record);

// An encounter check: draws 1..odds into roll and fires on 1. The generator is not
// reseeded here; it goes on from its last reseed.
bool encounterCheck(Random& random, int odds, int& roll);

// The two encounter chances: after a step on open floor or against a wall, and after a door.
inline constexpr int kFloorEncounterOdds = 50;
inline constexpr int kDoorEncounterOdds = 3;

}  // namespace kaldren::dungeon
