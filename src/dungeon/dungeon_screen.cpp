#include "dungeon/dungeon_screen.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <cstdlib>

#include "character/character_panel.h"
#include "dungeon/map_view_label.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/sound.h"
#include "ui/kit/text.h"

namespace kaldren::dungeon {

using character::fillCharacterPanel;
using ui::FormScreen;
using ui::fromUtf8;
using ui::PictureBox;
using ui::ScreenId;

DungeonScreen::DungeonScreen(ui::ScreenHost& game) : FormScreen(game, ScreenId::Dungeon) {}

void DungeonScreen::connectHandlers() {
  connect(ui->決定ボタン, &QPushButton::clicked, this, &DungeonScreen::決定ボタン_Click);
  connect(ui->ボス戦闘へ, &QPushButton::clicked, this, &DungeonScreen::ボス戦闘へ_Click);
  connect(ui->Image1, &PictureBox::clicked, this, &DungeonScreen::Image1_Click);
  connect(ui->Image2, &PictureBox::clicked, this, &DungeonScreen::Image2_Click);
  connect(ui->マップメイン画面, &MapViewLabel::cellClicked, this,
          &DungeonScreen::マップメイン画面_Click);
}

bool DungeonScreen::act(ui::Action action) {
  using dungeon::Direction;
  using ui::Action;
  switch (action) {
    case Action::Left:
      Form_KeyDown(Direction::West);
      return true;
    case Action::Up:
      Form_KeyDown(Direction::North);
      return true;
    case Action::Right:
      Form_KeyDown(Direction::East);
      return true;
    case Action::Down:
      Form_KeyDown(Direction::South);
      return true;
    case Action::FocusNext:
    case Action::FocusPrevious:
      return FormScreen::act(action);
    case Action::Press: {
      // Changed from the walk's old rule (every key is a walk key): keyboard play needs Tab
      // and Return to reach status, 保存終了 and the battle's button. With nothing chosen
      // Return does nothing: it is the key that ended the battle, pressed once more, and
      // the arrival line already says how to walk.
      QWidget* focus = QApplication::focusWidget();
      if (focus && page() && page()->isAncestorOf(focus) && focus != page())
        pressControl(focus);
      return true;
    }
    default:
      return false;
  }
}

void DungeonScreen::otherKey() {
  Form_KeyDown(std::nullopt);
}

void DungeonScreen::Form_Load() {
  if (!loadRecord() || !checkDungeonPosition())
    return;
  dungeon::repairSavedPosition(record);
  初期設定();
  // The ways out store the step target, so it starts on the cell just loaded: leaving before
  // the first step must keep this position, not one left over from an earlier visit.
  walk_.targetColumn = walk_.currentColumn;
  walk_.targetRow = walk_.currentRow;
  ui->横座標label->setText(fromUtf8(dungeon::xLabelText(record[PosX])));
  if (auto y = dungeon::floorY(static_cast<long long>(record[PosY]) + 2, walk_.floor)) {
    ui->縦座標label->setText(fromUtf8(dungeon::yLabelText(*y)));
  }
  ui->階数label->setText(fromUtf8(dungeon::floorLabelText(walk_.floor)));
  fillCharacterPanel(page(), record);
  showView();
  ui->メッセージ4->setText(QCoreApplication::translate("Dungeon", dungeon::kWalkHint));
  ui::announce(ui->メッセージ4, ui->メッセージ4->text(), false);
}

Record DungeonScreen::pendingRecord() const {
  Record pending = record;
  dungeon::storeStepTarget(walk_, pending);
  return pending;
}

void DungeonScreen::初期設定() {
  map_ = dungeon::DungeonMap::build();
  characters_ = dungeon::buildMapCharacters();
  record[Scene] = kSceneDungeon;
  dungeon::placeFromRecord(walk_, record);
}

QString DungeonScreen::マップ画面作成() const {
  return fromUtf8(dungeon::mapViewText(map_, characters_, walk_.currentColumn, walk_.currentRow));
}

void DungeonScreen::showView() {
  // The view keeps its form's square (five cells of the form's face each way) at every
  // scale; fitting it to the text would size it around the scale.
  ui->マップメイン画面->setText(マップ画面作成());
}

void DungeonScreen::showCoordinateLabels() {
  ui->横座標label->setText(fromUtf8(dungeon::xLabelText(walk_.targetColumn - 2)));
  if (auto y = dungeon::floorY(walk_.targetRow, walk_.floor)) {
    ui->縦座標label->setText(fromUtf8(dungeon::yLabelText(*y)));
  }
}

void DungeonScreen::showTargetLabels() {
  showCoordinateLabels();
  ui->階数label->setText(fromUtf8(dungeon::floorLabelText(walk_.floor)));
}

QLabel* DungeonScreen::messageLine(int number) const {
  switch (number) {
    case 1:
      return ui->メッセージ1;
    case 2:
      return ui->メッセージ2;
    case 3:
      return ui->メッセージ3;
    default:
      return ui->メッセージ4;
  }
}

void DungeonScreen::clearMessages() {
  for (int line = 1; line <= 4; ++line)
    messageLine(line)->clear();
}

void DungeonScreen::showMessages(const dungeon::Messages& lines) {
  for (int line = 1; line <= 4; ++line) {
    if (!lines[line - 1].empty()) {
      messageLine(line)->setText(fromUtf8(lines[line - 1]));
      ui::announce(messageLine(line), messageLine(line)->text(), false);
    }
  }
}

void DungeonScreen::Form_KeyDown(std::optional<dungeon::Direction> direction) {
  if (!page())
    return;
  walk_.targetColumn = walk_.currentColumn;
  walk_.targetRow = walk_.currentRow;
  showView();
  clearMessages();
  dungeon::repairTarget(walk_, record);
  if (direction) {
    dungeon::moveTarget(walk_, *direction);
  } else {
    // Deliberate: any other key is a step of length zero, so the event of the cell the
    // character stands on runs again after the hint.
    game.dialogs().inform(QCoreApplication::translate("Dungeon", dungeon::kCursorKeyHint));
  }
  showTargetLabels();
  if (dungeon::targetOffMap(walk_)) {
    dungeon::resetToEntrance(walk_);
    showView();
    return;
  }
  const int code = dungeon::targetCode(map_, walk_);
  switch (code) {
    case dungeon::kOpenFloor:
      dungeon::stepOnto(walk_);
      showView();
      checkEncounter(dungeon::kFloorEncounterOdds, ui->メッセージ1);
      break;
    case dungeon::kWall:
      // The view keeps showing the character where it stands; only the labels go back.
      dungeon::takeBack(walk_);
      showCoordinateLabels();
      checkEncounter(dungeon::kFloorEncounterOdds, ui->メッセージ1);
      break;
    case dungeon::kDoor:
      // Deliberate: the door stays open only until the screen is opened again.
      map_.setCell(walk_.targetColumn, walk_.targetRow, dungeon::kOpenFloor);
      dungeon::stepOnto(walk_);
      showView();
      ui->メッセージ1->setText(QCoreApplication::translate("Dungeon", dungeon::kDoorOpened));
      ui::announce(ui->メッセージ1, ui->メッセージ1->text(), false);
      checkEncounter(dungeon::kDoorEncounterOdds, ui->メッセージ2);
      break;
    case dungeon::kTreasureFirst:
    case dungeon::kTreasureSecond:
    case dungeon::kTreasureThird:
      dungeon::stepOnto(walk_);
      showView();
      showMessages(dungeon::treasureEvent(walk_.floor, code, record));
      break;
    case dungeon::kSign:
      dungeon::stepOnto(walk_);
      showView();
      showMessages(dungeon::signEvent(walk_.floor));
      break;
    case dungeon::kStairsUp:
      climbStairs();
      break;
    case dungeon::kStairsDown:
      descendStairs();
      break;
    case dungeon::kStorySpot: {
      dungeon::stepOnto(walk_);
      showView();
      const dungeon::StoryEvent story = dungeon::storyEvent(walk_.floor, record);
      showMessages(story.messages);
      if (story.boss != kBossNone) {
        record[BossBattle] = story.boss;
        ui->ボス戦闘へ->show();
        ui->ボス戦闘へ->setFocus(Qt::OtherFocusReason);
      }
      break;
    }
    default:
      break;
  }
}

void DungeonScreen::checkEncounter(int odds, QLabel* line) {
  if (!dungeon::encounterCheck(game.random(), odds, encounterRoll_))
    return;
  line->setText(QCoreApplication::translate("Dungeon", dungeon::kEncounterText));
  ui::announce(line, line->text(), false);
  ui::playSound(ui::Sound::Encounter);
  // The only way on is the battle: status and save-and-quit wait until it is fought.
  ui->Image1->setEnabled(false);
  ui->Image2->setEnabled(false);
  ui->マップメイン画面->setEnabled(false);
  ui->決定ボタン->show();
  ui->決定ボタン->setFocus(Qt::OtherFocusReason);
}

void DungeonScreen::climbStairs() {
  // The file is brought up to date before the question; a failed write has already told
  // the player, and the climb goes on. Deliberate: Floor, PosX and PosY are not refreshed
  // for this write; they keep what was read when the screen opened.
  saveRecord();
  dungeon::stepOnto(walk_);
  showView();
  if (!game.dialogs().askYesNo(QCoreApplication::translate("Dungeon", dungeon::kClimbQuestion)))
    return;
  dungeon::climb(walk_);
  ui->階数label->setText(fromUtf8(dungeon::floorLabelText(walk_.floor)));
  if (walk_.floor != 0)
    ui::announce(ui->階数label, ui->階数label->text(), true);
  showView();
  if (walk_.floor != 0)
    return;
  // The up stairs of the first floor lead out to the town.
  walk_.floor = 1;
  record[Floor] = 1;
  record[PosX] = 0;
  record[PosY] = 0;
  if (!saveRecord()) {
    // Nothing written: the character stays on the stairs and can try again.
    walk_.targetRow += dungeon::kFloorRows;
    dungeon::stepOnto(walk_);
    ui->階数label->setText(fromUtf8(dungeon::floorLabelText(walk_.floor)));
    showView();
    return;
  }
  switchTo(ScreenId::Town);
}

void DungeonScreen::descendStairs() {
  dungeon::stepOnto(walk_);
  showView();
  if (!game.dialogs().askYesNo(QCoreApplication::translate("Dungeon", dungeon::kDescendQuestion)))
    return;
  dungeon::descend(walk_);
  ui->階数label->setText(fromUtf8(dungeon::floorLabelText(walk_.floor)));
  ui::announce(ui->階数label, ui->階数label->text(), true);
  showView();
}

void DungeonScreen::決定ボタン_Click() {
  // Deliberate: BossBattle is left as it is, so a boss armed and walked away from is the
  // fight this button opens.
  dungeon::storeStepTarget(walk_, record);
  saveAndSwitchTo(ScreenId::Battle);
}

void DungeonScreen::ボス戦闘へ_Click() {
  clearMessages();
  ui->ボス戦闘へ->hide();
  dungeon::storeStepTarget(walk_, record);
  if (!saveRecord()) {
    // The fight is still armed; the button stays for another try.
    ui->ボス戦闘へ->show();
    return;
  }
  switchTo(ScreenId::Battle);
}

void DungeonScreen::マップメイン画面_Click(int column, int row) {
  // The character stands in the view's middle cell; the character's own cell and exact
  // diagonals are no direction.
  const int centre = dungeon::kViewCells / 2;
  const int dx = column - centre;
  const int dy = row - centre;
  if (std::abs(dx) == std::abs(dy))
    return;
  if (std::abs(dx) > std::abs(dy))
    Form_KeyDown(dx < 0 ? dungeon::Direction::West : dungeon::Direction::East);
  else
    Form_KeyDown(dy < 0 ? dungeon::Direction::North : dungeon::Direction::South);
}

void DungeonScreen::Image1_Click() {
  dungeon::storeStepTarget(walk_, record);
  saveAndSwitchTo(ScreenId::Status);
}

void DungeonScreen::Image2_Click() {
  dungeon::storeStepTarget(walk_, record);
  saveAndEnd();
}

}  // namespace kaldren::dungeon
