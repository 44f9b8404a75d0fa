#include "ui/shell/focus_table.h"

namespace kaldren::ui {
namespace {

// Story screens and boxes: the way on. Hubs: their first place. Lists to look at: 戻る, so
// a Return pressed out of habit does not drink a potion. The battle: a target or a potion
// while one is asked for, then 次へ and the like, then the commands.
constexpr const char* kTitle[] = {"ボタンcontinue", "ボタンnewgame"};
constexpr const char* kOpening[] = {"next1"};
constexpr const char* kStaff[] = {"Image1"};
constexpr const char* kVersion[] = {"Command1"};
constexpr const char* kTown[] = {"Image4", "Image5", "image8", "Image2", "Image7"};
constexpr const char* kBattle[] = {"ボタン1",
                                   "ボタン2",
                                   "ボタン3",
                                   "ボタン説得1",
                                   "ボタン説得2",
                                   "ボタン説得3",
                                   "薬A",
                                   "薬B",
                                   "薬C",
                                   "魔法薬A",
                                   "魔法薬B",
                                   "魔法薬C",
                                   "アイテムキャンセル",
                                   "防御へ",
                                   "防御終了",
                                   "戦闘終了ボタン",
                                   "戦闘終了ボタン2",
                                   "全体攻撃",
                                   "逃げ成功",
                                   "説得終了",
                                   "アイテム終了",
                                   "終了",
                                   "普通攻撃",
                                   "スキル攻撃",
                                   "ボタンスキル発動"};
constexpr const char* kStatus[] = {"Image1", "Image2", "アイテムアイコン", "戻るアイコン"};
constexpr const char* kBack[] = {"戻るアイコン"};
constexpr const char* kScenarioEnd[] = {"Image2"};
constexpr const char* kPassword[] = {"終了ボタン"};

}  // namespace

std::span<const char* const> wantedControls(ScreenId id) {
  switch (id) {
    case ScreenId::Title:
      return kTitle;
    case ScreenId::Opening:
      return kOpening;
    case ScreenId::Staff:
      return kStaff;
    case ScreenId::Version:
      return kVersion;
    case ScreenId::Town:
      return kTown;
    case ScreenId::Dungeon:
      return {};
    case ScreenId::Battle:
      return kBattle;
    case ScreenId::Status:
      return kStatus;
    case ScreenId::Items:
    case ScreenId::SkillList:
    case ScreenId::Spirit:
      return kBack;
    case ScreenId::ScenarioEnd:
      return kScenarioEnd;
    case ScreenId::Password:
      return kPassword;
  }
  return {};
}

}  // namespace kaldren::ui
