// The battle's potion panel.
#include <QLabel>
#include <QPushButton>

#include "battle/battle_screen.h"
#include "ui/picture_box.h"

namespace kaldren::battle {

using character::drinkPotion;
using character::kAllPotions;
using character::Potion;
using character::potionCountSlot;
using character::PotionDraw;
using character::potionRestoresHP;
using character::PotionUse;

void BattleScreen::showItemPanel(bool shown) {
  QWidget* panel[] = {ui->アイテムシェイプ,
                      ui->アイテムラベル,
                      ui->薬A,
                      ui->薬B,
                      ui->薬C,
                      ui->魔法薬A,
                      ui->魔法薬B,
                      ui->魔法薬C,
                      ui->薬Aラベル,
                      ui->薬Bラベル,
                      ui->薬Cラベル,
                      ui->魔法薬Aラベル,
                      ui->魔法薬Bラベル,
                      ui->魔法薬Cラベル,
                      ui->アイテムキャンセル};
  for (QWidget* control : panel)
    control->setVisible(shown);
}

void BattleScreen::アイテム_Click() {
  takeCommand();
  ClearBattleMessages();
  DisableCommands();
  ui->スキル攻撃->setEnabled(false);
  QLabel* counts[] = {ui->薬Aラベル,     ui->薬Bラベル,     ui->薬Cラベル,
                      ui->魔法薬Aラベル, ui->魔法薬Bラベル, ui->魔法薬Cラベル};
  for (Potion potion : kAllPotions) {
    counts[static_cast<int>(potion)]->setText(QString::number(record[potionCountSlot(potion)]));
  }
  showItemPanel(true);
  showMessage(0, QStringLiteral("どのアイテムを使用しますか？"));
}

void BattleScreen::CloseItemPanel() {
  ClearBattleMessages();
  ui->アイテム終了->hide();
  showMessage(0, QStringLiteral("どうしますか？"));
  showItemPanel(false);
  EnableCommands();
  ui->スキル攻撃->setEnabled(true);
}

void BattleScreen::drinkFromPanel(Potion potion) {
  CloseItemPanel();
  const PotionUse use = drinkPotion(record, potion, game.random(), PotionDraw::Continue);
  if (!use.used) {
    // Nothing was drunk, so the turn is not spent: the commands stay free.
    showMessage(0, QStringLiteral("アイテムがありません"));
    ui->アイテム終了->show();
    return;
  }
  const bool hp = potionRestoresHP(potion);
  const QString what =
      characterName() + (hp ? QStringLiteral("のＨＰが") : QStringLiteral("のＭＰが"));
  showMessage(0, use.full ? what + QStringLiteral("全回復した")
                          : what + QString::number(use.amount) + QStringLiteral("回復した"));
  DisableCommands();
  // The drink ends the turn: a skill attack left from a cancelled choice goes.
  ui->スキル攻撃->hide();
  if (hp)
    ui->キャラクター->showHP(record[HP]);
  else
    ui->キャラクター->showMP(record[MP]);
  OfferMonsterTurn();
}

void BattleScreen::アイテムキャンセル_Click() {
  CloseItemPanel();
}

void BattleScreen::アイテム終了_Click() {
  ClearBattleMessages();
  CloseItemPanel();
}

}  // namespace kaldren::battle
