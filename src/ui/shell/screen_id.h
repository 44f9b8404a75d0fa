#pragma once

#include <QString>
#include <array>
#include <vector>

namespace kaldren::ui {

enum class ScreenId {
  Title,
  Opening,
  Staff,
  Version,
  Town,
  Dungeon,
  Battle,
  Status,
  Items,
  SkillList,
  Spirit,
  ScenarioEnd,
  Password,
};

inline constexpr std::array<ScreenId, 13> kAllScreens = {
    ScreenId::Title,    ScreenId::Opening,   ScreenId::Staff,  ScreenId::Version,
    ScreenId::Town,     ScreenId::Dungeon,   ScreenId::Battle, ScreenId::Status,
    ScreenId::Items,    ScreenId::SkillList, ScreenId::Spirit, ScreenId::ScenarioEnd,
    ScreenId::Password,
};

// The screen's own name: タイトル, 魔都, 戦闘 ...
QString screenName(ScreenId id);

// The screens a player most often goes on to from this one, most likely first: their pages
// are built and their pictures drawn while the player looks at it, so that even a first visit
// opens at once. Rarer ways on (the version box, a game over) are left out: what is built
// ahead stays in memory.
std::vector<ScreenId> screensAhead(ScreenId from);

}  // namespace kaldren::ui
