/*
 * Fills the character panel and sheet from the saved record, explains each combat-ability icon in
 * a dialog, and leads on to the skill list, the spirit body and the items, or back to the town or
 * the dungeon. Form_Load must load the record before anything is filled, and the sheet's fill
 * returns the weapon name kept in WeaponName. Every way out first writes the record, so what the
 * sheet changed reaches the file.
 */
#include "character/status_screen.h"

#include <QCoreApplication>

#include "character/character_panel.h"
#include "character/character_sheet.h"

namespace kaldren::character {

using ui::PictureBox;
using ui::ScreenId;
void StatusScreen::connectHandlers() {
  // The ability icons belong to the sheet widget and are reached through the stat slot each one
  // shows.
  const CharacterSheet* sheet = ui->キャラクターシート;
  connect(sheet->icon(SwordPower), &PictureBox::clicked, this, &StatusScreen::剣アイコン_Click);
  connect(sheet->icon(ShieldPower), &PictureBox::clicked, this, &StatusScreen::盾アイコン_Click);
  connect(sheet->icon(PunchPower), &PictureBox::clicked, this, &StatusScreen::パンチアイコン_Click);
  connect(sheet->icon(KickPower), &PictureBox::clicked, this, &StatusScreen::キックアイコン_Click);
  connect(sheet->icon(Fire), &PictureBox::clicked, this, &StatusScreen::火属性アイコン_Click);
  connect(sheet->icon(Water), &PictureBox::clicked, this, &StatusScreen::水属性アイコン_Click);
  connect(sheet->icon(Wind), &PictureBox::clicked, this, &StatusScreen::風属性アイコン_Click);
  connect(sheet->icon(Earth), &PictureBox::clicked, this, &StatusScreen::土属性アイコン_Click);
  connect(ui->Image1, &PictureBox::clicked, this, &StatusScreen::Image1_Click);
  connect(ui->Image2, &PictureBox::clicked, this, &StatusScreen::Image2_Click);
  connect(ui->アイテムアイコン, &PictureBox::clicked, this, &StatusScreen::アイテムアイコン_Click);
  connect(ui->戻るアイコン, &PictureBox::clicked, this, &StatusScreen::戻るアイコン_Click);
  addWayBack(ui->戻るアイコン);
}

bool StatusScreen::初期化() {
  // Only loads the record; nothing is displayed here.
  return loadRecord();
}

void StatusScreen::Form_Load() {
  // A failed load leaves the panel, the message and the sheet as the form built them.
  if (!初期化())
    return;
  fillCharacterPanel(page(), record);
  ui->メッセージ->setText(QCoreApplication::translate("Status",
                                                      "戦闘能力のアイコンをクリックすると"
                                                      "アイコンの意味が表示されます。"));
  // The tiers follow the stats now; the attack power catches up at the next town visit.
  WeaponName = ui->キャラクターシート->fill(record);
}

// Each ability handler only shows a translated one-line explanation; the record is not touched.
void StatusScreen::剣アイコン_Click() {
  game.dialogs().inform(QCoreApplication::translate("Status", "剣を使っての攻撃力です。"));
}
void StatusScreen::盾アイコン_Click() {
  game.dialogs().inform(QCoreApplication::translate("Status", "基本防御力です。"));
}
void StatusScreen::パンチアイコン_Click() {
  game.dialogs().inform(QCoreApplication::translate("Status", "体術・掌技の攻撃力です。"));
}
void StatusScreen::キックアイコン_Click() {
  game.dialogs().inform(QCoreApplication::translate("Status", "体術・蹴技の攻撃力です。"));
}
void StatusScreen::火属性アイコン_Click() {
  game.dialogs().inform(QCoreApplication::translate("Status", "火の精霊力です。"));
}
void StatusScreen::水属性アイコン_Click() {
  game.dialogs().inform(QCoreApplication::translate("Status", "水の精霊力です。"));
}
void StatusScreen::風属性アイコン_Click() {
  game.dialogs().inform(QCoreApplication::translate("Status", "風の精霊力です。"));
}
void StatusScreen::土属性アイコン_Click() {
  game.dialogs().inform(QCoreApplication::translate("Status", "土の精霊力です。"));
}

void StatusScreen::leaveFor(ScreenId next) {
  // The write carries the weapon tiers just recomputed.
  saveAndSwitchTo(next);
}

void StatusScreen::Image1_Click() {
  leaveFor(ScreenId::SkillList);
}
void StatusScreen::Image2_Click() {
  leaveFor(ScreenId::Spirit);
}
void StatusScreen::アイテムアイコン_Click() {
  leaveFor(ScreenId::Items);
}

void StatusScreen::戻るアイコン_Click() {
  // A failed save keeps the player on this screen instead of leaving with the changes unwritten.
  if (!saveRecord())
    return;
  // Unlike leaveFor, this saves and switches in two steps, because the destination depends on the
  // Scene slot of the record.
  switch (record[Scene]) {
    case kSceneTown:
      switchTo(ScreenId::Town);
      break;
    case kSceneDungeon:
      switchTo(ScreenId::Dungeon);
      break;
    default:
      // Deliberate: with no town or dungeon to return to, no window is left and the game
      // ends; the file has just been written, so nothing is lost.
      game.close(ScreenId::Status);
      game.endProgram();
      break;
  }
}

}  // namespace kaldren::character
