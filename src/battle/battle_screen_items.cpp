// The battle's potion panel.
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "battle/battle_screen.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/sound.h"

namespace kaldren::battle {

using character::drinkPotion;
using character::kAllPotions;
using character::Potion;
using character::potionCountSlot;
using character::PotionDraw;
using character::potionRestoresHP;
using character::PotionUse;

QLabel* BattleScreen::potionCountLabel(Potion potion) const {
  QLabel* const labels[] = {ui->薬Aラベル,     ui->薬Bラベル,     ui->薬Cラベル,
                            ui->魔法薬Aラベル, ui->魔法薬Bラベル, ui->魔法薬Cラベル};
  return labels[static_cast<int>(potion)];
}

void BattleScreen::showItemPanel(bool shown) {
  // The panel lies over the command frame, whose commands wait while it is open, so that
  // no monster is hidden; it is raised above them, frame first.
  for (QWidget* control :
       {static_cast<QWidget*>(ui->アイテムシェイプ), static_cast<QWidget*>(ui->アイテムラベル),
        static_cast<QWidget*>(ui->薬A), static_cast<QWidget*>(ui->薬B),
        static_cast<QWidget*>(ui->薬C), static_cast<QWidget*>(ui->魔法薬A),
        static_cast<QWidget*>(ui->魔法薬B), static_cast<QWidget*>(ui->魔法薬C),
        static_cast<QWidget*>(ui->アイテムキャンセル)}) {
    control->setVisible(shown);
    control->raise();
  }
  for (Potion potion : kAllPotions) {
    potionCountLabel(potion)->setVisible(shown);
    potionCountLabel(potion)->raise();
  }
}

void BattleScreen::アイテム_Click() {
  takeCommand();
  ClearBattleMessages();
  DisableCommands();
  ui->スキル攻撃->setEnabled(false);
  for (Potion potion : kAllPotions)
    potionCountLabel(potion)->setNum(record[potionCountSlot(potion)]);
  showItemPanel(true);
  showMessage(0, QCoreApplication::translate("Battle", "どのアイテムを使用しますか？"));
}

void BattleScreen::CloseItemPanel() {
  ClearBattleMessages();
  ui->アイテム終了->hide();
  showMessage(0, QCoreApplication::translate("Battle", "どうしますか？"));
  showItemPanel(false);
  EnableCommands();
  ui->スキル攻撃->setEnabled(true);
}

void BattleScreen::drinkFromPanel(Potion potion) {
  CloseItemPanel();
  const PotionUse use = drinkPotion(record, potion, game.random(), PotionDraw::Continue);
  if (!use.used) {
    // Nothing was drunk, so the turn is not spent: the commands stay free.
    showMessage(0, QCoreApplication::translate("Battle", "アイテムがありません"));
    ui->アイテム終了->show();
    return;
  }
  ui::playSound(ui::Sound::Potion);
  const bool hp = potionRestoresHP(potion);
  const QString pattern =
      use.full ? (hp ? QCoreApplication::translate("Battle", "%1のＨＰが全回復した")
                     : QCoreApplication::translate("Battle", "%1のＭＰが全回復した"))
               : (hp ? QCoreApplication::translate("Battle", "%1のＨＰが%2回復した")
                     : QCoreApplication::translate("Battle", "%1のＭＰが%2回復した"));
  showMessage(0, use.full ? pattern.arg(characterName())
                          : pattern.arg(characterName(), QString::number(use.amount)));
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
