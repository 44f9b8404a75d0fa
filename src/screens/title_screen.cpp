#include "screens/title_screen.h"

#include "core/save_file.h"
#include "ui/flow.h"

namespace kaldren::screens {

using ui::PictureBox;
using ui::ScreenId;
void TitleScreen::connectHandlers() {
  connect(ui->ボタンcontinue, &PictureBox::clicked, this, &TitleScreen::ボタンcontinue_Click);
  connect(ui->ボタンnewgame, &PictureBox::clicked, this, &TitleScreen::ボタンnewgame_Click);
  connect(ui->ボタンstaff, &PictureBox::clicked, this, &TitleScreen::ボタンstaff_Click);
  connect(ui->ボタンabout, &PictureBox::clicked, this, &TitleScreen::ボタンabout_Click);
  connect(ui->ボタンexit, &PictureBox::clicked, this, &TitleScreen::ボタンexit_Click);
}

void TitleScreen::setButtonsEnabled(bool enabled) {
  for (PictureBox* button :
       {ui->ボタンnewgame, ui->ボタンcontinue, ui->ボタンstaff, ui->ボタンabout, ui->ボタンexit}) {
    button->setEnabled(enabled);
  }
}

void TitleScreen::ボタンcontinue_Click() {
  if (auto error = readSaveFile(game.savePath(), record)) {
    game.dialogs().inform(QString::fromStdString(error.message));
    return;
  }
  // A boss fight armed when the program last ended is dropped.
  record[BossBattle] = kBossNone;
  if (!saveRecord())
    return;
  ScreenId next;
  switch (record[Scene]) {
    case kSceneOpening:
      next = ScreenId::Opening;
      break;
    case kSceneTown:
      next = ScreenId::Town;
      break;
    case kSceneDungeon:
      next = ScreenId::Dungeon;
      break;
    case kSceneEnding:
      next = ScreenId::ScenarioEnd;
      break;
    default:
      game.dialogs().inform(
          QStringLiteral("保存データが一致しません！。シナリオ３のクリアデータを同一フォルダに移動"
                         "してください。"));
      return;
  }
  switchTo(next);
}

void TitleScreen::ボタンnewgame_Click() {
  game.dialogs().inform(
      QStringLiteral("キャラクターの新規作成は、シナリオ１「灰の旅人」で作成してください。"));
}

void TitleScreen::ボタンstaff_Click() {
  // The credits come up first, then the title goes away.
  game.flow().open(ScreenId::Staff);
  game.flow().close(ScreenId::Title);
}

void TitleScreen::ボタンabout_Click() {
  setButtonsEnabled(false);
  game.flow().open(ScreenId::Version);
}

void TitleScreen::ボタンexit_Click() {
  game.endProgram();
}

}  // namespace kaldren::screens
