#include "battle/battle_screen.h"

#include <QLabel>
#include <QPushButton>

#include "battle/attack_rules.h"
#include "battle/battle_end.h"
#include "character/character_panel.h"
#include "character/weapon.h"
#include "core/name_codec.h"
#include "ui/flow.h"
#include "ui/picture_box.h"

namespace kaldren::battle {

using character::fillCharacterPanel;
using character::refreshWeapon;
using ui::PictureBox;
using ui::ScreenId;
namespace {

QString text(const std::string& utf8) {
  return QString::fromStdString(utf8);
}
}  // namespace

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
  connectSkillHandlers();
}

QString BattleScreen::characterName() const {
  return text(characterNameText(record));
}

void BattleScreen::showMessage(int line, const QString& message) {
  QLabel* labels[] = {ui->メッセージ1, ui->メッセージ2, ui->メッセージ3, ui->メッセージ4};
  if (line >= 0 && line < 4)
    labels[line]->setText(message);
}

void BattleScreen::Form_Load() {
  battle::clearBattle(state);
  beatenLastBoss = false;
  openChoice = Choice::None;
  hitOnAllDue = false;
  monsterTurnDue = false;
  victoryPaid = false;
  if (!loadRecord())
    return;
  ui->武器表示->setText(text(refreshWeapon(record)));
  fillCharacterPanel(page(), record);

  game.random().reseedFromClock();
  state.Roll = static_cast<std::int16_t>(rollInt(game.random(), 10));
  int group = battle::chooseEncounterGroup(record[Floor], record[PosX], record[PosY], state.Roll);
  group = battle::applyBossOverride(group, record[BossBattle]);
  state.EncounterGroup = static_cast<std::int16_t>(group);

  battle::placeGroup(state, group);
  PictureBox* pictures[] = {ui->モンスター画像1, ui->モンスター画像2, ui->モンスター画像3};
  for (int p = 0; p < battle::kPositions; ++p) {
    if (state.MonsterPresent[p] != 1)
      continue;
    pictures[p]->setPicture(text(battle::monsterRoster()[state.MonsterId[p] - 1].RosterName));
    pictures[p]->show();
  }
  if (battle::isEscapeBarred(group))
    ui->逃げる->hide();

  LoadMonsterRoster();
  battle::copyMonsterStats(state);

  int line = 0;
  for (int p = 0; p < battle::kPositions; ++p) {
    if (state.MonsterPresent[p] == 1) {
      showMessage(line++, text(state.MonsterName[p]) + QStringLiteral("が現れた"));
    }
  }
  showMessage(line, QStringLiteral("どうしますか？"));
}

void BattleScreen::LoadMonsterRoster() {
  battle::loadMonsterRoster(state);
}

void BattleScreen::ClearBattleMessages() {
  for (int line = 0; line < 4; ++line)
    showMessage(line, QString());
  for (PictureBox* slot : {ui->Image1, ui->Image2, ui->Image3})
    slot->setPicture(QString());
  ui->ボタンスキル発動->hide();
}

void BattleScreen::DisableCommands() {
  for (PictureBox* icon :
       {ui->剣, ui->盾, ui->パンチ, ui->キック, ui->フェイント, ui->火, ui->水, ui->風, ui->土,
        ui->普通攻撃, ui->ためる, ui->アイテム, ui->逃げる, ui->説得}) {
    icon->setEnabled(false);
  }
}

void BattleScreen::EnableCommands() {
  for (PictureBox* icon :
       {ui->剣, ui->盾, ui->パンチ, ui->キック, ui->フェイント, ui->火, ui->水, ui->風, ui->土,
        ui->普通攻撃, ui->ためる, ui->アイテム, ui->逃げる, ui->説得}) {
    icon->setEnabled(true);
  }
}

void BattleScreen::ChooseTarget() {
  ClearBattleMessages();
  DisableCommands();
  QPushButton* targets[] = {ui->ボタン1, ui->ボタン2, ui->ボタン3};
  for (int p = 0; p < battle::kPositions; ++p) {
    if (state.MonsterPresent[p] != 1)
      continue;
    targets[p]->setText(text(state.MonsterName[p]));
    targets[p]->show();
  }
  ui->ボタンキャンセル->show();
  showMessage(0, QStringLiteral("攻撃対象を選択してください"));
  openChoice = Choice::Target;
}

void BattleScreen::HideDeadMonsters() {
  PictureBox* pictures[] = {ui->モンスター画像1, ui->モンスター画像2, ui->モンスター画像3};
  for (int p = 0; p < battle::kPositions; ++p) {
    if (state.MonsterPresent[p] == 0)
      pictures[p]->hide();
  }
}

void BattleScreen::OfferMonsterTurn() {
  monsterTurnDue = true;
  ui->防御へ->show();
}

void BattleScreen::LeaveBattle() {
  if (!saveRecord())
    return;
  const bool ending = record[Scene] == kSceneEnding || beatenLastBoss;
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
  if (openChoice != Choice::Target || state.MonsterPresent[p] != 1)
    return;
  openChoice = Choice::None;
  ClearBattleMessages();
  const QString monster = text(state.MonsterName[p]);
  showMessage(0, characterName() + QStringLiteral("は") + monster + QStringLiteral("に攻撃！"));
  const battle::SingleHit hit = battle::hitOne(state, record, p, game.random());
  showMessage(1, monster + QStringLiteral("に") + QString::number(hit.damage) +
                     QStringLiteral("ダメージを与えた"));
  if (hit.killed)
    showMessage(2, monster + QStringLiteral("は死んだ・・・"));
  ui->ボタンキャンセル->hide();
  HideDeadMonsters();
  for (QPushButton* button : {ui->スキル攻撃, ui->ボタン1, ui->ボタン2, ui->ボタン3})
    button->hide();
  if (state.anyPresent()) {
    ui->オーバーブレイク->setText(QString::number(state.Overbreak));
    OfferMonsterTurn();
  } else {
    ui->戦闘終了ボタン->show();
  }
}

void BattleScreen::ボタンキャンセル_Click() {
  openChoice = Choice::None;
  ClearBattleMessages();
  showMessage(0, QStringLiteral("どうしますか？"));
  EnableCommands();
  for (QPushButton* button : {ui->ボタン1, ui->ボタン2, ui->ボタン3, ui->ボタン説得1,
                              ui->ボタン説得2, ui->ボタン説得3, ui->ボタンキャンセル}) {
    button->hide();
  }
  // The persuasion choice held a pending skill attack back while it was open (it would have
  // opened a target choice beside it); cancelling the choice gives it back.
  ui->スキル攻撃->setEnabled(true);
}

void BattleScreen::全体攻撃_Click() {
  if (!hitOnAllDue)
    return;
  hitOnAllDue = false;
  ClearBattleMessages();
  for (QPushButton* button : {ui->スキル攻撃, ui->ボタン1, ui->ボタン2, ui->ボタン3})
    button->hide();
  const battle::AllHit hits = battle::hitAll(state, record, game.random());
  // Deliberate: this hit names the damage only; no line announces the dead.
  for (int p = 0; p < battle::kPositions; ++p) {
    if (!hits.hit[p])
      continue;
    showMessage(hits.line[p], text(state.MonsterName[p]) + QStringLiteral("に、") +
                                  QString::number(hits.damage[p]) + QStringLiteral("ダメージ！"));
  }
  ui->全体攻撃->hide();
  HideDeadMonsters();
  if (state.anyPresent()) {
    OfferMonsterTurn();
  } else {
    ui->戦闘終了ボタン->show();
  }
}

void BattleScreen::防御へ_Click() {
  if (!monsterTurnDue)
    return;
  monsterTurnDue = false;
  ClearBattleMessages();
  const auto attacks = battle::monsterTurn(state, record, game.random());
  for (int p = 0; p < battle::kPositions; ++p) {
    const battle::MonsterAttack& attack = attacks[p];
    if (!attack.attacked)
      continue;
    const QString monster = text(state.MonsterName[p]);
    if (attack.dodged) {
      showMessage(attack.line, characterName() + QStringLiteral("は") + monster +
                                   QStringLiteral("の攻撃をかわした"));
    } else {
      showMessage(attack.line, monster + QStringLiteral("の") + text(state.MonsterAttackName[p]) +
                                   QStringLiteral("で、") + QString::number(attack.damage) +
                                   QStringLiteral("のダメージ。"));
    }
  }
  ui->キャラクター->showHP(record[HP]);
  ui->防御へ->hide();
  ui->防御終了->show();
}

void BattleScreen::防御終了_Click() {
  ClearBattleMessages();
  if (record[HP] >= 1) {
    showMessage(0, QStringLiteral("どうしますか？"));
    EnableCommands();
    ui->防御終了->hide();
    return;
  }
  // The fallen character wakes up in town with 1 HP; the gains of this battle are lost.
  record[Scene] = kSceneTown;
  record[HP] = 1;
  // On a failed write 防御終了 stays, so the player can try again.
  if (!saveRecord())
    return;
  showMessage(0, characterName() + QStringLiteral("はこの世を去りました・・・"));
  ui->ゲームオーバー->show();
  DisableCommands();
  ui->防御終了->hide();
  ui->終了->show();
}

void BattleScreen::戦闘終了ボタン_Click() {
  if (victoryPaid || state.anyPresent())
    return;
  victoryPaid = true;
  ClearBattleMessages();
  const QString name = characterName();
  showMessage(0, QStringLiteral("モンスターは全滅した・・・"));
  showMessage(1, name + QStringLiteral("は") + QString::number(state.GoldGained) +
                     QStringLiteral("ゴールドを得た"));
  const battle::Victory victory = battle::claimVictory(state, record, game.random());
  if (victory.atTopLevel) {
    showMessage(2, name + QStringLiteral("は") + QStringLiteral("これ以上レベルが上がらない！"));
  } else {
    showMessage(2, name + QStringLiteral("は") + QString::number(state.ExpGained) +
                       QStringLiteral("経験値を得た"));
  }
  if (victory.leveledUp) {
    showMessage(3, name + QStringLiteral("はレベルが上がった！"));
    fillCharacterPanel(page(), record);
  }
  switch (victory.item) {
    case battle::BossItem::MealTicket:
      showMessage(0, QStringLiteral("お食事券を手に入れた！"));
      break;
    case battle::BossItem::SupremeArtifact:
      showMessage(0, QStringLiteral("至高の魔道具を手に入れた！"));
      break;
    case battle::BossItem::DivineSword:
      showMessage(0, QStringLiteral("神剣[闇の殺戮者]を手に入れた！"));
      beatenLastBoss = true;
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
  if (battle::escapeRoll(state, record, game.random()) == 1) {
    showMessage(0, characterName() + QStringLiteral("は逃げ出した！"));
    ui->逃げ成功->show();
  } else {
    showMessage(0, QStringLiteral("逃げられなかった・・・"));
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
