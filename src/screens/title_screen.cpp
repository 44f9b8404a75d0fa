#include "screens/title_screen.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <iterator>
#include <utility>

#include "core/save_file.h"
#include "core/saved_position.h"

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
  continueGame(true);
}

SaveFileError TitleScreen::readToContinue(const std::filesystem::path& path, Record& into) const {
  SlotLines lines{};
  if (auto error = readSaveFile(path, into, &lines))
    return error;
  // The dungeon would refuse it only after this button's write; refused here, the file is
  // left exactly as it is.
  if (into[Scene] == kSceneDungeon) {
    if (const auto slot = untenableDungeonPosition(into))
      return damagedSlotError(path, lines[*slot], positionSlotName(*slot));
  }
  return {};
}

void TitleScreen::continueGame(bool mayRestore) {
  if (auto error = readToContinue(game.savePath(), record)) {
    if (mayRestore && offerBackup(error))
      return;
    // No file yet is the first start, not a fault.
    if (error.missing) {
      game.dialogs().inform(QString::fromStdString(error.message));
      offerFirstStart();
    } else {
      game.dialogs().warn(QString::fromStdString(error.message));
    }
    return;
  }
  // A boss fight armed when the program last ended is dropped.
  record[BossBattle] = kBossNone;
  if (!saveRecord())
    return;
  // Where each scene of the file goes on.
  static constexpr std::pair<int, ScreenId> kSceneScreens[] = {
      {kSceneOpening, ScreenId::Opening},
      {kSceneTown, ScreenId::Town},
      {kSceneDungeon, ScreenId::Dungeon},
      {kSceneEnding, ScreenId::ScenarioEnd}};
  const auto* next = std::find_if(std::begin(kSceneScreens), std::end(kSceneScreens),
                                  [&](const auto& entry) { return entry.first == record[Scene]; });
  if (next == std::end(kSceneScreens)) {
    game.dialogs().warn(QCoreApplication::translate(
        "Title",
        "保存データが一致しません！。シナリオ３のクリアデータを同一フォルダに移動"
        "してください。"));
    return;
  }
  switchTo(next->second);
}

bool TitleScreen::offerBackup(const SaveFileError& error) {
  const std::filesystem::path backup = backupPath(game.savePath());
  Record kept;
  if (readToContinue(backup, kept))
    return false;  // nothing usable kept: the usual message
  const QDateTime when = QFileInfo(QString::fromStdString(backup.string())).lastModified();
  const QString question =
      QCoreApplication::translate(
          "Title", "%1\n\n%2の時点の保存データの控えが残っています。この控えから続けますか？")
          .arg(QString::fromStdString(error.message),
               when.toString(QCoreApplication::translate("Title", "yyyy年M月d日 H時mm分")));
  if (!game.dialogs().askYesNo(question)) {
    // Declined: a player without any save file may still import one or take the sample.
    if (error.missing)
      offerFirstStart();
    return true;
  }
  if (auto failed = restoreBackup(game.savePath())) {
    game.dialogs().inform(QString::fromStdString(failed.message));
    return true;
  }
  continueGame(false);
  return true;
}

void TitleScreen::offerFirstStart() {
  QStringList buttons = {QCoreApplication::translate("Title", "ほかの場所から取り込む")};
  if (game.sampleCharacter())
    buttons.append(QCoreApplication::translate("Title", "見本のキャラクターで始める"));
  buttons.append(QCoreApplication::translate("Title", "やめる"));
  const int pressed = game.dialogs().choose(
      QCoreApplication::translate(
          "Title",
          "シナリオ３のクリアデータを別の場所から取り込むか、見本のキャラクターで"
          "始めることができます。"),
      buttons);
  if (pressed < 0 || pressed == buttons.size() - 1)
    return;  // Nothing written: the title stays as it was.
  std::filesystem::path from;
  if (pressed == 0) {
    const QString chosen = game.dialogs().chooseFile(
        QCoreApplication::translate("Title", "取り込む保存データ（qz_data）を選んでください"));
    if (chosen.isEmpty())
      return;
    from = chosen.toStdString();
  } else {
    from = *game.sampleCharacter();
  }
  if (auto error = importSaveFile(from, game.savePath())) {
    game.dialogs().warn(QString::fromStdString(error.message));
    return;
  }
  // In place now: go on exactly as a continue with that file.
  ボタンcontinue_Click();
}

void TitleScreen::ボタンnewgame_Click() {
  game.dialogs().inform(QCoreApplication::translate(
      "Title", "キャラクターの新規作成は、シナリオ１「灰の旅人」で作成してください。"));
}

void TitleScreen::ボタンstaff_Click() {
  // The credits come up first, then the title goes away.
  game.open(ScreenId::Staff);
  game.close(ScreenId::Title);
}

void TitleScreen::ボタンabout_Click() {
  notePlaceLeft(ui->ボタンabout);
  setButtonsEnabled(false);
  game.open(ScreenId::Version);
}

void TitleScreen::ボタンexit_Click() {
  game.endProgram();
}

}  // namespace kaldren::screens
