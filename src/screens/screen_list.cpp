/*
 * Builds the screen object for each ScreenId and gives each one the same ScreenHost. The caller
 * owns the object returned.
 */
#include "screens/screen_list.h"

#include "battle/battle_screen.h"
#include "character/items_screen.h"
#include "character/password_screen.h"
#include "character/skill_list_screen.h"
#include "character/spirit_screen.h"
#include "character/status_screen.h"
#include "dungeon/dungeon_screen.h"
#include "screens/story_screens.h"
#include "screens/title_screen.h"
#include "town/town_screen.h"

namespace kaldren::screens {

using ui::ScreenId;

// Each call makes a new object, so a caller that keeps its screens must call this only once per
// id.
std::unique_ptr<ui::Screen> makeScreen(ScreenId id, ui::ScreenHost& game) {
  switch (id) {
    case ScreenId::Title:
      return std::make_unique<TitleScreen>(game);
    case ScreenId::Opening:
      return std::make_unique<OpeningScreen>(game);
    case ScreenId::Staff:
      return std::make_unique<StaffScreen>(game);
    case ScreenId::Version:
      return std::make_unique<VersionScreen>(game);
    case ScreenId::Town:
      return std::make_unique<town::TownScreen>(game);
    case ScreenId::Dungeon:
      // The dungeon's screen, with its walk and its encounter roll, lives as long as this object
      // does.
      return std::make_unique<dungeon::DungeonScreen>(game);
    case ScreenId::Battle:
      return std::make_unique<battle::BattleScreen>(game);
    case ScreenId::Status:
      return std::make_unique<character::StatusScreen>(game);
    case ScreenId::Items:
      return std::make_unique<character::ItemsScreen>(game);
    case ScreenId::SkillList:
      return std::make_unique<character::SkillListScreen>(game);
    case ScreenId::Spirit:
      return std::make_unique<character::SpiritScreen>(game);
    case ScreenId::ScenarioEnd:
      return std::make_unique<ScenarioEndScreen>(game);
    case ScreenId::Password:
      return std::make_unique<character::PasswordScreen>(game);
  }
  // A value cast into ScreenId from outside its enumerators falls past the switch and gets a null
  // pointer here.
  return nullptr;  // unreachable: every id has a case above
}

}  // namespace kaldren::screens
