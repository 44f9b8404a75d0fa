// Persuasion on the battle screen: choosing a monster and absorbing its spirit body.
#include <QCoreApplication>
#include <QPushButton>

#include "battle/battle_screen.h"
#include "battle/persuasion.h"

namespace kaldren::battle {

void BattleScreen::説得_Click() {
  takeCommand();
  ClearBattleMessages();
  DisableCommands();
  ui->スキル攻撃->setEnabled(false);
  showChoiceButtons({ui->ボタン説得1, ui->ボタン説得2, ui->ボタン説得3});
  showMessage(0, QCoreApplication::translate("Battle", "説得対象を選択してください"));
  openChoice_ = Choice::Persuasion;
}

void BattleScreen::persuadePosition(int k) {
  if (openChoice_ != Choice::Persuasion || state_.MonsterPresent[k] != 1)
    return;
  openChoice_ = Choice::None;
  ClearBattleMessages();
  // The attempt ends the turn: a skill attack left from a cancelled choice goes too.
  for (QPushButton* button :
       {ui->ボタン説得1, ui->ボタン説得2, ui->ボタン説得3, ui->ボタンキャンセル, ui->スキル攻撃}) {
    button->hide();
  }
  const PersuasionTarget target = battle::persuasionTargetAt(state_, k);
  const PersuasionResult result =
      persuade(record, target, game.random(), characterName().toStdString());
  state_.Roll = static_cast<std::int16_t>(result.roll);
  state_.PersuadeScore = result.score;

  showMessage(0, QString::fromStdString(result.message1));
  if (result.outcome == PersuasionOutcome::Absorbed) {
    showMessage(1, QString::fromStdString(result.message2));
    // The monster leaves without paying EXP or gold.
    state_.MonsterPresent[k] = 0;
    HideDeadMonsters();
    ui->説得終了->show();
  } else {
    OfferMonsterTurn();
  }
}

void BattleScreen::説得終了_Click() {
  ClearBattleMessages();
  ui->説得終了->hide();
  if (state_.anyPresent()) {
    showMessage(0, QCoreApplication::translate("Battle", "モンスターの攻撃！"));
    OfferMonsterTurn();
  } else {
    showMessage(0, QCoreApplication::translate("Battle", "モンスターは全滅した"));
    ui->戦闘終了ボタン->show();
  }
}

}  // namespace kaldren::battle
