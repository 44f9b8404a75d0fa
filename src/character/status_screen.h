#pragma once

#include <QString>

#include "ui/shell/screen.h"
#include "ui_status_screen.h"

namespace kaldren::character {

// The character sheet: stats, weapon, combat abilities, elements and gold, with the ways on
// to the skill list, the spirit body and the items, and back to the town or the dungeon.
class StatusScreen : public ui::FormScreen<Ui::StatusForm> {
  Q_OBJECT

 public:
  explicit StatusScreen(ui::ScreenHost& game) : FormScreen(game, ui::ScreenId::Status) {}

  // Loads the save file into this screen's record; false when the file could not be read.
  bool 初期化();

  void 剣アイコン_Click();
  void 盾アイコン_Click();
  void パンチアイコン_Click();
  void キックアイコン_Click();
  void 火属性アイコン_Click();
  void 水属性アイコン_Click();
  void 風属性アイコン_Click();
  void 土属性アイコン_Click();
  void Image1_Click();  // the skill list icon
  void Image2_Click();  // the spirit body icon
  void アイテムアイコン_Click();
  void 戻るアイコン_Click();

 protected:
  void connectHandlers() override;
  void Form_Load() override;

 private:
  void leaveFor(ui::ScreenId next);

  QString WeaponName;
};

}  // namespace kaldren::character
