/*
 * Shows and uses the character's items outside battle. Loading fills the character panel, the six
 * potion counts and the event-item list from the loaded record. Each potion picture drinks its
 * potion, then refreshes that count and either the HP or the MP on the panel. Drinks change only
 * the in-memory record until the back icon saves it and returns to the status screen.
 */
#include "character/items_screen.h"

#include "character/character_panel.h"
#include "character/event_items.h"
#include "ui/kit/sound.h"

namespace kaldren::character {

using ui::PictureBox;
using ui::ScreenId;
void ItemsScreen::connectHandlers() {
  connect(ui->Image1, &PictureBox::clicked, this, &ItemsScreen::Image1_Click);
  connect(ui->Image2, &PictureBox::clicked, this, &ItemsScreen::Image2_Click);
  connect(ui->Image3, &PictureBox::clicked, this, &ItemsScreen::Image3_Click);
  connect(ui->Image4, &PictureBox::clicked, this, &ItemsScreen::Image4_Click);
  connect(ui->Image5, &PictureBox::clicked, this, &ItemsScreen::Image5_Click);
  connect(ui->Image6, &PictureBox::clicked, this, &ItemsScreen::Image6_Click);
  connect(ui->戻るアイコン, &PictureBox::clicked, this, &ItemsScreen::戻るアイコン_Click);
  addWayBack(ui->戻るアイコン);
}

// The labels are listed in Potion enum order, so the enum value indexes them directly. Reordering
// either one breaks the mapping.
QLabel* ItemsScreen::countLabel(Potion potion) const {
  QLabel* const labels[] = {ui->回復薬A, ui->回復薬B, ui->回復薬C,
                            ui->魔法薬A, ui->魔法薬B, ui->魔法薬C};
  return labels[static_cast<int>(potion)];
}

// If the record fails to load, the screen is left unfilled.
void ItemsScreen::Form_Load() {
  if (!loadRecord())
    return;
  fillCharacterPanel(page(), record);
  for (Potion potion : kAllPotions)
    countLabel(potion)->setNum(record[potionCountSlot(potion)]);
  ui->イベントアイテム->setText(QString::fromStdString(eventItemText(eventItemList(record))));
}

// The item screen asks for a clock reseed before the amount is drawn. That differs from battle,
// which continues its running sequence.
void ItemsScreen::drink(Potion potion) {
  // With none left the icon does nothing; no message either.
  if (!drinkPotion(record, potion, game.random(), PotionDraw::ReseedFirst).used)
    return;
  ui::playSound(ui::Sound::Potion);
  countLabel(potion)->setNum(record[potionCountSlot(potion)]);
  // The panel is found by type among the page's children. Without one, only the on-screen figures
  // are skipped; the record has already changed.
  auto* panel = page()->findChild<CharacterPanel*>();
  if (!panel)
    return;
  // Only the value the potion restored is redrawn on the panel.
  if (potionRestoresHP(potion)) {
    panel->showHP(record[HP]);
  } else {
    panel->showMP(record[MP]);
  }
}

void ItemsScreen::Image1_Click() {
  drink(Potion::HealA);
}
void ItemsScreen::Image2_Click() {
  drink(Potion::HealB);
}
void ItemsScreen::Image3_Click() {
  drink(Potion::HealC);
}
void ItemsScreen::Image4_Click() {
  drink(Potion::MagicA);
}
void ItemsScreen::Image5_Click() {
  drink(Potion::MagicB);
}
void ItemsScreen::Image6_Click() {
  drink(Potion::MagicC);
}

void ItemsScreen::戻るアイコン_Click() {
  // Only this write keeps the potions drunk here.
  saveAndSwitchTo(ScreenId::Status);
}

}  // namespace kaldren::character
