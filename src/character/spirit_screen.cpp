/*
 * Shows the spirit-body bonuses and place name held in the saved record and, when a spirit is
 * absorbed, its name and picture; the back icon saves and returns to the status screen.
 */
#include "character/spirit_screen.h"

#include "character/spirit_table.h"

namespace kaldren::character {

using ui::PictureBox;
using ui::ScreenId;
void SpiritScreen::connectHandlers() {
  connect(ui->戻るアイコン, &PictureBox::clicked, this, &SpiritScreen::戻るアイコン_Click);
  addWayBack(ui->戻るアイコン);
}

void SpiritScreen::Form_Load() {
  // A record that cannot be loaded leaves every label as the form built it.
  if (!loadRecord())
    return;
  ui->付加攻撃力->setNum(record[BonusAttack]);
  ui->付加防御力->setNum(record[BonusDefense]);
  ui->付加敏捷値->setNum(record[BonusAgility]);
  ui->付加精神力->setNum(record[BonusSpirit]);
  ui->付加魅力->setNum(record[BonusCharm]);
  ui->出現場所->setText(QString::fromStdString(spiritPlaceName(record[SpiritPlace])));
  // A SpiritBody of 0 means none is absorbed: dashes stand for the name, while the place name and
  // bonuses above still show.
  if (record[SpiritBody] == 0) {
    ui->精神体名前->setText(QStringLiteral("----------"));
    return;
  }
  // A number the table does not know leaves the name empty and shows no picture.
  const auto spirit = findSpirit(record[SpiritPlace], record[SpiritBody]);
  if (!spirit)
    return;
  ui->精神体名前->setText(QString::fromStdString(spirit->name));
  // The picture control is looked up by the row's picture name; when no control has that name,
  // nothing is shown.
  if (auto* picture = control<PictureBox>(spirit->picture.c_str()))
    picture->show();
}

void SpiritScreen::戻るアイコン_Click() {
  saveAndSwitchTo(ScreenId::Status);
}

}  // namespace kaldren::character
