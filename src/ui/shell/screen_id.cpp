/*
 * Maps each screen to the name it shows, and each screen to the screens built ahead while it is on
 * view, most likely first; the two switches share only the enumeration.
 */
#include "ui/shell/screen_id.h"

namespace kaldren::ui {

QString screenName(ScreenId id) {
  switch (id) {
    case ScreenId::Title:
      return QStringLiteral("タイトル");
    case ScreenId::Opening:
      return QStringLiteral("オープニング");
    case ScreenId::Staff:
      return QStringLiteral("スタッフ");
    case ScreenId::Version:
      return QStringLiteral("バージョン");
    case ScreenId::Town:
      return QStringLiteral("エルサーナ城下町");
    case ScreenId::Dungeon:
      return QStringLiteral("魔都");
    case ScreenId::Battle:
      return QStringLiteral("戦闘");
    case ScreenId::Status:
      return QStringLiteral("ステータス");
    case ScreenId::Items:
      return QStringLiteral("アイテム表示");
    case ScreenId::SkillList:
      return QStringLiteral("スキル表示");
    case ScreenId::Spirit:
      return QStringLiteral("精神体");
    case ScreenId::ScenarioEnd:
      return QStringLiteral("シナリオ終了");
    case ScreenId::Password:
      return QStringLiteral("パスワード");
  }
  // Reached only by a value outside the enumerators, such as one cast from an int; the name is
  // then empty.
  return {};
}

std::vector<ScreenId> screensAhead(ScreenId from) {
  switch (from) {
    case ScreenId::Title:  // つづきから goes on where the save file left off
      return {ScreenId::Town, ScreenId::Dungeon};
    case ScreenId::Opening:
      return {ScreenId::Town};
    case ScreenId::Town:
      return {ScreenId::Dungeon, ScreenId::Status};
    case ScreenId::Dungeon:
      return {ScreenId::Battle, ScreenId::Status, ScreenId::Town};
    case ScreenId::Battle:
      return {ScreenId::Dungeon};
    case ScreenId::Status:
      return {ScreenId::Items, ScreenId::SkillList, ScreenId::Spirit};
    case ScreenId::Items:
    // The three views under the status screen all lead back only to it.
    case ScreenId::SkillList:
    case ScreenId::Spirit:
      return {ScreenId::Status};
    // Staff, Version, ScenarioEnd and Password fall here: nothing is built ahead from them.
    default:
      return {};
  }
}

}  // namespace kaldren::ui
