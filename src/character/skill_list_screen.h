#pragma once

#include "ui/shell/screen.h"
#include "ui_skill_list_screen.h"

namespace kaldren::character {

// The skills the character can use, each with its three technique icons and MP cost. Opening
// it with every learnable skill learned unlocks ディメンショングラビティ.
class SkillListScreen : public ui::FormScreen<Ui::SkillListForm> {
  Q_OBJECT

 public:
  explicit SkillListScreen(ui::ScreenHost& game) : FormScreen(game, ui::ScreenId::SkillList) {}

  void 戻るアイコン_Click();

 protected:
  void connectHandlers() override;
  void Form_Load() override;
};

}  // namespace kaldren::character
