#include "battle/battle_screen.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "battle/attack_rules.h"
#include "battle/battle_end.h"
#include "character/character_panel.h"
#include "character/weapon.h"
#include "core/name_codec.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/sound.h"
#include "ui/kit/text.h"

namespace kaldren::battle {

using character::fillCharacterPanel;
using character::refreshWeapon;
using ui::fromUtf8;
using ui::PictureBox;
using ui::ScreenId;

void BattleScreen::connectHandlers() {
  connect(ui->普通攻撃, &PictureBox::clicked, this, &BattleScreen::普通攻撃_Click);
  connect(ui->ボタン1, &QPushButton::clicked, this, &BattleScreen::ボタン1_Click);
  connect(ui->ボタン2, &QPushButton::clicked, this, &BattleScreen::ボタン2_Click);
  connect(ui->ボタン3, &QPushButton::clicked, this, &BattleScreen::ボタン3_Click);
  connect(ui->ボタンキャンセル, &QPushButton::clicked, this, &BattleScreen::ボタンキャンセル_Click);
  connect(ui->全体攻撃, &QPushButton::clicked, this, &BattleScreen::全体攻撃_Click);
  connect(ui->防御へ, &QPushButton::clicked, this, &BattleScreen::防御へ_Click);
  connect(ui->防御終了, &QPushButton::clicked, this, &BattleScreen::防御終了_Click);
  connect(ui->戦闘終了ボタン, &QPushButton::clicked, this, &BattleScreen::戦闘終了ボタン_Click);
  connect(ui->戦闘終了ボタン2, &QPushButton::clicked, this, &BattleScreen::戦闘終了ボタン2_Click);
  connect(ui->逃げる, &PictureBox::clicked, this, &BattleScreen::逃げる_Click);
  connect(ui->逃げ成功, &QPushButton::clicked, this, &BattleScreen::逃げ成功_Click);
  connect(ui->終了, &QPushButton::clicked, this, &BattleScreen::終了_Click);
  addWayBack(ui->ボタンキャンセル);
  addWayBack(ui->アイテムキャンセル);
  connectSkillHandlers();
}

QString BattleScreen::characterName() const {
  return fromUtf8(characterNameText(record));
}

QString BattleScreen::monsterName(int position) const {
  return ui::translatedName("Monster", state_.MonsterName[position]);
}

void BattleScreen::showMessage(int line, const QString& message) {
  QLabel* labels[] = {ui->メッセージ1, ui->メッセージ2, ui->メッセージ3, ui->メッセージ4};
  if (line < 0 || line >= 4)
    return;
  labels[line]->setText(message);
  // The first line opens a new turn: what was still being read of the last one can go.
  ui::announce(labels[line], message, line == 0);
}

void BattleScreen::Form_Load() {
  battle::clearBattle(state_);
  beatenLastBoss_ = false;
  openChoice_ = Choice::None;
  skillHeldByChoice_ = false;
  hitOnAllDue_ = false;
  monsterTurnDue_ = false;
  victoryPaid_ = false;
  if (!loadRecord() || !checkDungeonPosition())
    return;
  ui->武器表示->setText(fromUtf8(refreshWeapon(record)));
  fillCharacterPanel(page(), record);

  game.random().reseedFromClock();
  state_.Roll = static_cast<std::int16_t>(rollInt(game.random(), 10));
  int group = battle::chooseEncounterGroup(record[Floor], record[PosX], record[PosY], state_.Roll);
  group = battle::applyBossOverride(group, record[BossBattle]);
  state_.EncounterGroup = static_cast<std::int16_t>(group);

  battle::placeGroup(state_, group);
  PictureBox* pictures[] = {ui->モンスター画像1, ui->モンスター画像2, ui->モンスター画像3};
  for (int p = 0; p < battle::kPositions; ++p) {
    if (state_.MonsterPresent[p] != 1)
      continue;
    pictures[p]->setPicture(fromUtf8(battle::monsterRoster()[state_.MonsterId[p] - 1].RosterName));
    pictures[p]->show();
  }
  if (battle::isEscapeBarred(group))
    ui->逃げる->hide();

  LoadMonsterRoster();
  battle::copyMonsterStats(state_);

  int line = 0;
  for (int p = 0; p < battle::kPositions; ++p) {
    if (state_.MonsterPresent[p] == 1) {
      showMessage(line++, QCoreApplication::translate("Battle", "%1が現れた").arg(monsterName(p)));
    }
  }
  showMessage(line, QCoreApplication::translate("Battle", "どうしますか？"));
}

void BattleScreen::LoadMonsterRoster() {
  battle::loadMonsterRoster(state_);
}

void BattleScreen::ClearBattleMessages() {
  for (int line = 0; line < 4; ++line)
    showMessage(line, QString());
  for (PictureBox* slot : {ui->Image1, ui->Image2, ui->Image3})
    slot->setPicture(QString());
  ui->ボタンスキル発動->hide();
}

void BattleScreen::setCommandsEnabled(bool enabled) {
  // The nine technique icons and the five commands.
  for (PictureBox* icon :
       {ui->剣, ui->盾, ui->パンチ, ui->キック, ui->フェイント, ui->火, ui->水, ui->風, ui->土,
        ui->普通攻撃, ui->ためる, ui->アイテム, ui->逃げる, ui->説得}) {
    icon->setEnabled(enabled);
  }
}

void BattleScreen::DisableCommands() {
  setCommandsEnabled(false);
}

void BattleScreen::EnableCommands() {
  setCommandsEnabled(true);
}

void BattleScreen::showChoiceButtons(const std::array<QPushButton*, battle::kPositions>& buttons) {
  for (int p = 0; p < battle::kPositions; ++p) {
    if (state_.MonsterPresent[p] != 1)
      continue;
    buttons[p]->setText(monsterName(p));
    buttons[p]->show();
  }
  ui->ボタンキャンセル->show();
}

void BattleScreen::ChooseTarget() {
  ClearBattleMessages();
  DisableCommands();
  // Its 次へ would sit beside the targets and do nothing there.
  if (ui->スキル攻撃->isVisible()) {
    skillHeldByChoice_ = true;
    ui->スキル攻撃->hide();
  }
  showChoiceButtons({ui->ボタン1, ui->ボタン2, ui->ボタン3});
  showMessage(0, QCoreApplication::translate("Battle", "攻撃対象を選択してください"));
  openChoice_ = Choice::Target;
}

void BattleScreen::HideDeadMonsters() {
  PictureBox* pictures[] = {ui->モンスター画像1, ui->モンスター画像2, ui->モンスター画像3};
  for (int p = 0; p < battle::kPositions; ++p) {
    if (state_.MonsterPresent[p] == 0)
      pictures[p]->hide();
  }
}

void BattleScreen::OfferMonsterTurn() {
  monsterTurnDue_ = true;
  ui->防御へ->show();
}

void BattleScreen::LeaveBattle() {
  if (!saveRecord())
    return;
  const bool ending = record[Scene] == kSceneEnding || beatenLastBoss_;
  switchTo(ending ? ScreenId::ScenarioEnd : ScreenId::Dungeon);
}

void BattleScreen::普通攻撃_Click() {
  takeCommand();
  ChooseTarget();
}

void BattleScreen::takeCommand() {
  // After "アイテムがありません" the commands are free again while アイテム終了 still shows.
  // Left there it would sit on top of the next "次へ" and hand the commands back without the
  // monsters' turn, so taking any command clears it away.
  ui->アイテム終了->hide();
}

void BattleScreen::hitPosition(int p) {
  if (openChoice_ != Choice::Target || state_.MonsterPresent[p] != 1)
    return;
  openChoice_ = Choice::None;
  ClearBattleMessages();
  const QString monster = monsterName(p);
  showMessage(
      0, QCoreApplication::translate("Battle", "%1は%2に攻撃！").arg(characterName(), monster));
  const battle::SingleHit hit = battle::hitOne(state_, record, p, game.random());
  ui::playSound(ui::Sound::Hit);
  showMessage(1, QCoreApplication::translate("Battle", "%1に%2ダメージを与えた")
                     .arg(monster, QString::number(hit.damage)));
  if (hit.killed)
    showMessage(2, QCoreApplication::translate("Battle", "%1は死んだ・・・").arg(monster));
  ui->ボタンキャンセル->hide();
  HideDeadMonsters();
  for (QPushButton* button : {ui->スキル攻撃, ui->ボタン1, ui->ボタン2, ui->ボタン3})
    button->hide();
  skillHeldByChoice_ = false;
  if (state_.anyPresent()) {
    ui->オーバーブレイク->setText(QString::number(state_.Overbreak));
    OfferMonsterTurn();
  } else {
    ui->戦闘終了ボタン->show();
  }
}

void BattleScreen::ボタンキャンセル_Click() {
  openChoice_ = Choice::None;
  ClearBattleMessages();
  showMessage(0, QCoreApplication::translate("Battle", "どうしますか？"));
  EnableCommands();
  for (QPushButton* button : {ui->ボタン1, ui->ボタン2, ui->ボタン3, ui->ボタン説得1,
                              ui->ボタン説得2, ui->ボタン説得3, ui->ボタンキャンセル}) {
    button->hide();
  }
  // The persuasion choice held a pending skill attack back while it was open (it would have
  // opened a target choice beside it), the target choice put it away; cancelling the choice
  // gives it back.
  ui->スキル攻撃->setEnabled(true);
  if (skillHeldByChoice_)
    ui->スキル攻撃->show();
  skillHeldByChoice_ = false;
}

void BattleScreen::全体攻撃_Click() {
  if (!hitOnAllDue_)
    return;
  hitOnAllDue_ = false;
  ClearBattleMessages();
  for (QPushButton* button : {ui->スキル攻撃, ui->ボタン1, ui->ボタン2, ui->ボタン3})
    button->hide();
  const battle::AllHit hits = battle::hitAll(state_, record, game.random());
  ui::playSound(ui::Sound::Hit);
  // Deliberate: this hit names the damage only; no line announces the dead.
  for (int p = 0; p < battle::kPositions; ++p) {
    if (!hits.hit[p])
      continue;
    showMessage(hits.line[p], QCoreApplication::translate("Battle", "%1に、%2ダメージ！")
                                  .arg(monsterName(p), QString::number(hits.damage[p])));
  }
  ui->全体攻撃->hide();
  HideDeadMonsters();
  if (state_.anyPresent()) {
    OfferMonsterTurn();
  } else {
    ui->戦闘終了ボタン->show();
  }
}

void BattleScreen::防御へ_Click() {
  if (!monsterTurnDue_)
    return;
  monsterTurnDue_ = false;
  ClearBattleMessages();
  const auto attacks = battle::monsterTurn(state_, record, game.random());
  // One effect for the turn: a hit when any blow landed, a miss when all were dodged.
  bool landed = false;
  bool dodged = false;
  for (const battle::MonsterAttack& attack : attacks) {
    landed = landed || (attack.attacked && !attack.dodged);
    dodged = dodged || (attack.attacked && attack.dodged);
  }
  if (landed || dodged)
    ui::playSound(landed ? ui::Sound::Hit : ui::Sound::Miss);
  for (int p = 0; p < battle::kPositions; ++p) {
    const battle::MonsterAttack& attack = attacks[p];
    if (!attack.attacked)
      continue;
    const QString monster = monsterName(p);
    if (attack.dodged) {
      showMessage(attack.line, QCoreApplication::translate("Battle", "%1は%2の攻撃をかわした")
                                   .arg(characterName(), monster));
    } else {
      showMessage(
          attack.line,
          QCoreApplication::translate("Battle", "%1の%2で、%3のダメージ。")
              .arg(monster, ui::translatedName("MonsterAttack", state_.MonsterAttackName[p]),
                   QString::number(attack.damage)));
    }
  }
  ui->キャラクター->showHP(record[HP]);
  ui->防御へ->hide();
  ui->防御終了->show();
}

void BattleScreen::防御終了_Click() {
  ClearBattleMessages();
  if (record[HP] >= 1) {
    showMessage(0, QCoreApplication::translate("Battle", "どうしますか？"));
    EnableCommands();
    ui->防御終了->hide();
    return;
  }
  // The fallen character wakes up in town with 1 HP; the gains of this battle are lost.
  const Record fallen = record;
  record[Scene] = kSceneTown;
  record[HP] = 1;
  // On a failed write 防御終了 stays and the character is still down, so the next try
  // writes the fall again rather than fighting on with 1 HP.
  if (!saveRecord()) {
    record = fallen;
    return;
  }
  showMessage(
      0,
      QCoreApplication::translate("Battle", "%1はこの世を去りました・・・").arg(characterName()));
  ui->ゲームオーバー->show();
  DisableCommands();
  ui->防御終了->hide();
  ui->終了->show();
}

void BattleScreen::戦闘終了ボタン_Click() {
  if (victoryPaid_ || state_.anyPresent())
    return;
  victoryPaid_ = true;
  ClearBattleMessages();
  const QString name = characterName();
  showMessage(0, QCoreApplication::translate("Battle", "モンスターは全滅した・・・"));
  showMessage(1, QCoreApplication::translate("Battle", "%1は%2ゴールドを得た")
                     .arg(name, QString::number(state_.GoldGained)));
  const battle::Victory victory = battle::claimVictory(state_, record, game.random());
  ui::playSound(ui::Sound::Victory);
  if (victory.atTopLevel) {
    showMessage(
        2, QCoreApplication::translate("Battle", "%1はこれ以上レベルが上がらない！").arg(name));
  } else {
    showMessage(2, QCoreApplication::translate("Battle", "%1は%2経験値を得た")
                       .arg(name, QString::number(state_.ExpGained)));
  }
  if (victory.leveledUp) {
    showMessage(3, QCoreApplication::translate("Battle", "%1はレベルが上がった！").arg(name));
    ui::playSound(ui::Sound::LevelUp);
    fillCharacterPanel(page(), record);
  }
  switch (victory.item) {
    case battle::BossItem::MealTicket:
      showMessage(0, QCoreApplication::translate("Battle", "お食事券を手に入れた！"));
      break;
    case battle::BossItem::SupremeArtifact:
      showMessage(0, QCoreApplication::translate("Battle", "至高の魔道具を手に入れた！"));
      break;
    case battle::BossItem::DivineSword:
      showMessage(0, QCoreApplication::translate("Battle", "神剣[闇の殺戮者]を手に入れた！"));
      beatenLastBoss_ = true;
      if (saveRecord()) {
        switchTo(ScreenId::ScenarioEnd);
        return;
      }
      // The failed write has said so once; leaving tries again and goes on to the end.
      ui->戦闘終了ボタン->hide();
      ui->戦闘終了ボタン2->show();
      return;
    case battle::BossItem::None:
      break;
  }
  // The rewards are paid once; if this write fails, leaving writes again.
  saveRecord();
  ui->戦闘終了ボタン->hide();
  ui->戦闘終了ボタン2->show();
}

void BattleScreen::戦闘終了ボタン2_Click() {
  LeaveBattle();
}

void BattleScreen::逃げる_Click() {
  takeCommand();
  // A skill attack kept from a cancelled target choice shares the spot of every other "次へ"
  // and would lie on top of it, handing out a second action in the same turn. Fleeing ends
  // the turn another way, so it goes; the skill's power still waits for the next hit.
  ui->スキル攻撃->hide();
  ClearBattleMessages();
  DisableCommands();
  if (battle::escapeRoll(state_, record, game.random()) == 1) {
    showMessage(0, QCoreApplication::translate("Battle", "%1は逃げ出した！").arg(characterName()));
    ui->逃げ成功->show();
  } else {
    showMessage(0, QCoreApplication::translate("Battle", "逃げられなかった・・・"));
    OfferMonsterTurn();
  }
}

void BattleScreen::逃げ成功_Click() {
  LeaveBattle();
}

void BattleScreen::終了_Click() {
  switchTo(ScreenId::Title);
}

}  // namespace kaldren::battle
