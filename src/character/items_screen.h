#pragma once

#include "character/potions.h"
#include "ui/screen.h"
#include "ui_items_screen.h"

namespace kaldren::character {

// Potions drunk outside battle, and the list of event items the character holds.
class ItemsScreen : public ui::FormScreen<Ui::ItemsForm> {
  Q_OBJECT

 public:
  explicit ItemsScreen(ui::Game& game) : FormScreen(game, ui::ScreenId::Items) {}

  void Image1_Click();
  void Image2_Click();
  void Image3_Click();
  void Image4_Click();
  void Image5_Click();
  void Image6_Click();
  void 戻るアイコン_Click();

 protected:
  void connectHandlers() override;
  void Form_Load() override;

 private:
  void drink(Potion potion);
  QLabel* countLabel(Potion potion) const;
};

}  // namespace kaldren::character
