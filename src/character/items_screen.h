#pragma once

#include "character/potions.h"
#include "ui/shell/screen.h"
#include "ui_items_screen.h"

namespace kaldren::character {

// Potions drunk outside battle, and the list of event items the character holds.
class ItemsScreen : public ui::FormScreen<Ui::ItemsForm> {
  Q_OBJECT

 public:
  explicit ItemsScreen(ui::ScreenHost& game) : FormScreen(game, ui::ScreenId::Items) {}

  void Image1_Click();  // drink a 回復薬A (the six potion pictures, A B C, then 魔法薬)
  void Image2_Click();  // 回復薬B
  void Image3_Click();  // 回復薬C
  void Image4_Click();  // 魔法薬A
  void Image5_Click();  // 魔法薬B
  void Image6_Click();  // 魔法薬C
  void 戻るアイコン_Click();

 protected:
  void connectHandlers() override;
  void Form_Load() override;

 private:
  void drink(Potion potion);
  QLabel* countLabel(Potion potion) const;
};

}  // namespace kaldren::character
