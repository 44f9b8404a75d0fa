// Skill composition and charge on the battle screen; the connections of every command
// that lives in the files beside this one.
#include <QApplication>
#include <QPushButton>

#include "battle/battle_screen.h"
#include "battle/charge.h"
#include "battle/skill_use.h"
#include "ui/kit/picture_box.h"

namespace kaldren::battle {

using character::SkillFollowUp;
using character::techniqueCode;
using ui::PictureBox;

void BattleScreen::connectSkillHandlers() {
  connect(ui->Image1, &PictureBox::dropped, this, &BattleScreen::Image1_DragDrop);
  connect(ui->Image2, &PictureBox::dropped, this, &BattleScreen::Image2_DragDrop);
  connect(ui->Image3, &PictureBox::dropped, this, &BattleScreen::Image3_DragDrop);
  for (PictureBox* icon :
       {ui->剣, ui->盾, ui->パンチ, ui->キック, ui->フェイント, ui->火, ui->水, ui->風, ui->土}) {
    connect(icon, &PictureBox::clicked, this, [this, icon] { placeInNextSlot(icon); });
  }
  for (PictureBox* slot : {ui->Image1, ui->Image2, ui->Image3})
    connect(slot, &PictureBox::clicked, this, &BattleScreen::emptyLastSlot);
  connect(ui->ボタンスキル発動, &QPushButton::clicked, this, &BattleScreen::ボタンスキル発動_Click);
  // Tab goes from the last technique on to スキル発動, not round every command first.
  QWidget::setTabOrder(ui->土, ui->ボタンスキル発動);
  connect(ui->スキル攻撃, &QPushButton::clicked, this, &BattleScreen::スキル攻撃_Click);
  connect(ui->ためる, &PictureBox::clicked, this, &BattleScreen::ためる_Click);
  connect(ui->説得, &PictureBox::clicked, this, &BattleScreen::説得_Click);
  connect(ui->ボタン説得1, &QPushButton::clicked, this, &BattleScreen::ボタン説得1_Click);
  connect(ui->ボタン説得2, &QPushButton::clicked, this, &BattleScreen::ボタン説得2_Click);
  connect(ui->ボタン説得3, &QPushButton::clicked, this, &BattleScreen::ボタン説得3_Click);
  connect(ui->説得終了, &QPushButton::clicked, this, &BattleScreen::説得終了_Click);
  connect(ui->アイテム, &PictureBox::clicked, this, &BattleScreen::アイテム_Click);
  connect(ui->薬A, &PictureBox::clicked, this, &BattleScreen::薬A_Click);
  connect(ui->薬B, &PictureBox::clicked, this, &BattleScreen::薬B_Click);
  connect(ui->薬C, &PictureBox::clicked, this, &BattleScreen::薬C_Click);
  connect(ui->魔法薬A, &PictureBox::clicked, this, &BattleScreen::魔法薬A_Click);
  connect(ui->魔法薬B, &PictureBox::clicked, this, &BattleScreen::魔法薬B_Click);
  connect(ui->魔法薬C, &PictureBox::clicked, this, &BattleScreen::魔法薬C_Click);
  connect(ui->アイテムキャンセル, &QPushButton::clicked, this,
          &BattleScreen::アイテムキャンセル_Click);
  connect(ui->アイテム終了, &QPushButton::clicked, this, &BattleScreen::アイテム終了_Click);
}

void BattleScreen::dropOnSlot(int k, PictureBox* source) {
  // The icon is known by its picture; only the nine technique icons carry a code.
  const int code = techniqueCode(source->picture().toStdString());
  if (code == 0)
    return;
  PictureBox* dropSlots[] = {ui->Image1, ui->Image2, ui->Image3};
  dropSlots[k]->setPicture(source->picture());
  state_.SlotCode[k] = static_cast<std::int16_t>(code);
  // Deliberate: a drop counts until the next activation even after another command has
  // emptied the slot's picture.
  state_.SlotFilled[k] = 1;
  if (state_.SlotFilled[0] == 1 && state_.SlotFilled[1] == 1 && state_.SlotFilled[2] == 1)
    ui->ボタンスキル発動->show();
}

void BattleScreen::placeInNextSlot(PictureBox* source) {
  PictureBox* dropSlots[] = {ui->Image1, ui->Image2, ui->Image3};
  for (int k = 0; k < 3; ++k) {
    if (state_.SlotFilled[k] == 1)
      continue;
    // The same way in as a drop: a slot that would refuse a drop refuses the click too.
    if (dropSlots[k]->isVisible() && dropSlots[k]->isEnabled())
      dropOnSlot(k, source);
    // The third technique chosen: what the player does next is activate it.
    if (ui->ボタンスキル発動->isVisible() && source->hasFocus())
      ui->ボタンスキル発動->setFocus(Qt::OtherFocusReason);
    return;
  }
}

void BattleScreen::emptyLastSlot() {
  // Slots change only while the technique icons take input, as drops do.
  if (!ui->剣->isVisible() || !ui->剣->isEnabled())
    return;
  PictureBox* dropSlots[] = {ui->Image1, ui->Image2, ui->Image3};
  for (int k = 2; k >= 0; --k) {
    if (state_.SlotFilled[k] != 1)
      continue;
    state_.SlotFilled[k] = 0;
    state_.SlotCode[k] = 0;
    dropSlots[k]->setPicture(QString());
    ui->ボタンスキル発動->hide();
    return;
  }
}

bool BattleScreen::act(ui::Action action) {
  using ui::Action;
  switch (action) {
    case Action::EmptySlot:
      emptyLastSlot();
      return true;
    case Action::Choose1:
    case Action::Choose2:
    case Action::Choose3: {
      // The first, second or third target on show, left to right: with one monster left in
      // the middle, 1 chooses it.
      const int n = action == Action::Choose1 ? 0 : action == Action::Choose2 ? 1 : 2;
      const std::array<std::array<QPushButton*, 3>, 2> rows = {
          {{ui->ボタン1, ui->ボタン2, ui->ボタン3},
           {ui->ボタン説得1, ui->ボタン説得2, ui->ボタン説得3}}};
      for (const auto& row : rows) {
        QList<QPushButton*> shown;
        for (QPushButton* button : row) {
          if (button->isVisible() && button->isEnabled())
            shown.append(button);
        }
        if (n < shown.size()) {
          pressControl(shown[n]);
          return true;
        }
      }
      return true;
    }
    case Action::PreviousTechnique:
    case Action::NextTechnique: {
      const QList<PictureBox*> icons = {ui->剣, ui->盾, ui->パンチ, ui->キック, ui->フェイント,
                                        ui->火, ui->水, ui->風,     ui->土};
      const int step = action == Action::NextTechnique ? 1 : -1;
      qsizetype at = icons.indexOf(qobject_cast<PictureBox*>(QApplication::focusWidget()));
      for (qsizetype n = 0; n < icons.size(); ++n) {
        at = at < 0 ? (step > 0 ? 0 : icons.size() - 1) : (at + step + icons.size()) % icons.size();
        if (icons[at]->isVisible() && icons[at]->isEnabled()) {
          icons[at]->setFocus(Qt::TabFocusReason);
          return true;
        }
      }
      return true;
    }
    default:
      return FormScreen::act(action);
  }
}

void BattleScreen::ボタンスキル発動_Click() {
  // The button shows only once all three slots are filled; the activation pays its MP once.
  if (state_.SlotFilled[0] != 1 || state_.SlotFilled[1] != 1 || state_.SlotFilled[2] != 1)
    return;
  takeCommand();
  ClearBattleMessages();
  DisableCommands();
  state_.SlotFilled = {0, 0, 0};
  const std::string name = characterName().toStdString();
  const SkillActivation skill =
      activateSkill(record, {state_.SlotCode[0], state_.SlotCode[1], state_.SlotCode[2]}, name);
  if (skill.row != nullptr) {
    state_.SkillMatched = 1;
    ui->キャラクター->showMP(record[MP]);
    state_.SkillPower = skill.power;
    state_.SkillElement = skill.element;
    showMessage(0, QString::fromStdString(skill.message1));
    // The new skill replaces the one a cancelled choice left pending: only its own
    // follow-up may lead on.
    if (skill.row->followUp != SkillFollowUp::SingleTarget)
      ui->スキル攻撃->hide();
    if (!skill.message2.empty())
      showMessage(1, QString::fromStdString(skill.message2));
    // Deliberate: the healing song's new HP shows when the monsters' turn redraws it.
    switch (skill.row->followUp) {
      case SkillFollowUp::SingleTarget:
        ui->スキル攻撃->setEnabled(true);
        ui->スキル攻撃->show();
        break;
      case SkillFollowUp::AllMonsters:
        hitOnAllDue_ = true;
        ui->全体攻撃->show();
        break;
      case SkillFollowUp::MonsterTurn:
        OfferMonsterTurn();
        break;
    }
  }
  // Deliberate: a skill already found this turn (the target choice was cancelled) still
  // stands, so a second, failed composition says nothing and changes no button.
  if (state_.SkillMatched == 0) {
    showMessage(0, QString::fromStdString(nothingHappenedMessage(name)));
    ui->スキル攻撃->hide();
    OfferMonsterTurn();
  }
}

void BattleScreen::スキル攻撃_Click() {
  state_.SlotCode = {0, 0, 0};
  ChooseTarget();
}

void BattleScreen::ためる_Click() {
  takeCommand();
  ClearBattleMessages();
  const ChargeResult charged =
      charge(record, state_.Overbreak, game.random(), characterName().toStdString());
  state_.Roll = static_cast<std::int16_t>(charged.mpRoll);
  showMessage(0, QString::fromStdString(charged.message1));
  showMessage(1, QString::fromStdString(charged.message2));
  ui->キャラクター->showMP(record[MP]);
  ui->オーバーブレイク->setText(QString::number(state_.Overbreak));
  DisableCommands();
  ui->スキル攻撃->hide();
  OfferMonsterTurn();
}

}  // namespace kaldren::battle
