#include "character/password_screen.h"

#include <QPushButton>

#include "character/character_panel.h"
#include "character/character_sheet.h"
#include "character/event_items.h"
#include "character/ranks.h"
#include "ui/kit/accessibility.h"

namespace kaldren::character {

void PasswordScreen::connectHandlers() {
  connect(ui->終了ボタン, &QPushButton::clicked, this, [this] { game.endProgram(); });
}

bool PasswordScreen::act(ui::Action action) {
  if (action != ui::Action::Press && action != ui::Action::Back)
    return FormScreen::act(action);
  game.endProgram();
  return true;
}

void PasswordScreen::Form_Load() {
  if (!loadRecord())
    return;
  ItemCount = 0;
  SkillCount = 0;
  fillCharacterPanel(page(), record);
  // The tiers are refreshed in memory only: this screen never writes the file.
  WeaponName = ui->キャラクターシート->fill(record);

  const EventItemList items = eventItemList(record);
  ItemCount = static_cast<std::int16_t>(items.counted);
  ui->イベントアイテム->setText(QString::fromStdString(eventItemText(items)));
  ui->アイテム回収ランク->setText(QString::fromStdString(itemRank(ItemCount)));
  SkillCount = static_cast<std::int16_t>(skillSlotCount(record));
  ui->スキルランク->setText(QString::fromStdString(skillRank(SkillCount)));
  // パスワード表示 keeps its fixed caption: the password is the same for every character.
  // The password first, then the two ranks, each under its caption as the sheet shows them.
  ui::announce(ui->パスワード表示, ui->パスワード表示->text(), false);
  ui::announce(ui->アイテム回収ランク,
               ui->Label1->text() + ui->Label4->text() + u' ' + ui->アイテム回収ランク->text(),
               false);
  ui::announce(ui->スキルランク,
               ui->Label2->text() + ui->Label3->text() + u' ' + ui->スキルランク->text(), false);
}

}  // namespace kaldren::character
