#pragma once

#include <QString>
#include <array>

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

}  // namespace kaldren::ui
