#pragma once

#include "character/potions.h"
#include "ui/shell/screen.h"
#include "ui_town_screen.h"

namespace kaldren::town {

// The town of エルサーナ: inn, item shop and temple open over the town map; the status
// screen, the road into the dungeon and save-and-quit leave it.
class TownScreen : public ui::FormScreen<Ui::TownForm> {
  Q_OBJECT

 public:
  explicit TownScreen(ui::ScreenHost& game) : FormScreen(game, ui::ScreenId::Town) {}

  void Image4_Click();  // the inn sign
  void 寝る_Click();
  void Image5_Click();  // the item shop sign
  void 薬A_Click();
  void 薬B_Click();
  void 薬C_Click();
  void 魔法薬A_Click();
  void 魔法薬B_Click();
  void 魔法薬C_Click();
  void image8_Click();  // the temple
  void 寄付_Click();
  void 戻るアイコン_Click();
  void Image2_Click();  // the status icon
  void Image7_Click();  // the gate of 魔都: into the dungeon
  void Image3_Click();  // 保存して終了: save and quit

 protected:
  void connectHandlers() override;
  void Form_Load() override;

 private:
  void setTownMapEnabled(bool enabled);
  void LockTownMap();
  void UnlockTownMap();
  QLabel* potionCountLabel(character::Potion potion) const;
  void buy(character::Potion potion);
  void showGoldAfterPayment();
  // The shopkeeper's, innkeeper's or priest's words, in the box and to the screen reader.
  void tell(const QString& text);
  void setGoodsVisible(bool visible);

  // The place open over the town map. A payment is taken only in its own place, and the
  // inn's bed only once per stay there, so a handler run again cannot pay again.
  enum class Place { Map, Inn, Shop, Temple };
  Place place = Place::Map;
  bool nightSpent = false;
};

}  // namespace kaldren::town
