#pragma once

#include <QString>
#include <array>

#include "battle/battle_state.h"
#include "character/potions.h"
#include "ui/shell/screen.h"
#include "ui_battle_screen.h"

namespace kaldren::battle {

// The battle: one encounter of one to three monsters, fought command by command.
class BattleScreen : public ui::FormScreen<Ui::BattleForm> {
  Q_OBJECT

 public:
  explicit BattleScreen(ui::ScreenHost& game) : FormScreen(game, ui::ScreenId::Battle) {}

  // The fight as it stands, for the input storm's checks of what a victory pays.
  const battle::BattleState& battleState() const { return state_; }

  // Shared steps every command uses.
  void ClearBattleMessages();
  void DisableCommands();
  void EnableCommands();
  void ChooseTarget();
  void HideDeadMonsters();
  void LeaveBattle();
  void LoadMonsterRoster();
  // Shows 次へ (防御へ), which hands the turn to the monsters.
  void OfferMonsterTurn();

  // Attacks, the monster turn and the end of the battle (battle_screen.cpp).
  void 普通攻撃_Click();
  void ボタン1_Click() { hitPosition(0); }
  void ボタン2_Click() { hitPosition(1); }
  void ボタン3_Click() { hitPosition(2); }
  void ボタンキャンセル_Click();
  void 全体攻撃_Click();
  void 防御へ_Click();
  void 防御終了_Click();
  void 戦闘終了ボタン_Click();
  void 戦闘終了ボタン2_Click();
  void 逃げる_Click();
  void 逃げ成功_Click();
  void 終了_Click();

  // ---- Skill composition, charge, persuasion and battle items ----
  // Their handlers live in battle_screen_skills.cpp and the files beside it; they are
  // declared here and connected from connectSkillHandlers().
  // Drops on the three skill slots of the drop area.
  void Image1_DragDrop(ui::PictureBox* source) { dropOnSlot(0, source); }
  void Image2_DragDrop(ui::PictureBox* source) { dropOnSlot(1, source); }
  void Image3_DragDrop(ui::PictureBox* source) { dropOnSlot(2, source); }
  // Without dragging: a click on a technique icon drops it on the next empty slot; a click
  // on a slot (or Backspace) empties the last filled one.
  void placeInNextSlot(ui::PictureBox* source);
  void emptyLastSlot();
  void ボタンスキル発動_Click();
  void スキル攻撃_Click();
  void ためる_Click();
  void 説得_Click();
  void ボタン説得1_Click() { persuadePosition(0); }
  void ボタン説得2_Click() { persuadePosition(1); }
  void ボタン説得3_Click() { persuadePosition(2); }
  void 説得終了_Click();
  void アイテム_Click();
  void 薬A_Click() { drinkFromPanel(character::Potion::HealA); }
  void 薬B_Click() { drinkFromPanel(character::Potion::HealB); }
  void 薬C_Click() { drinkFromPanel(character::Potion::HealC); }
  void 魔法薬A_Click() { drinkFromPanel(character::Potion::MagicA); }
  void 魔法薬B_Click() { drinkFromPanel(character::Potion::MagicB); }
  void 魔法薬C_Click() { drinkFromPanel(character::Potion::MagicC); }
  void アイテムキャンセル_Click();
  void アイテム終了_Click();
  void CloseItemPanel();

 protected:
  void connectHandlers() override;
  void Form_Load() override;
  // The battle's own actions: a target by its position, the last slot emptied, the focus
  // stepped through the technique icons.
  bool act(ui::Action action) override;

 private:
  // The nine technique icons and the five commands take clicks and drags, or none do.
  void setCommandsEnabled(bool enabled);
  // One button per living monster, named after it, and キャンセル: a target or persuasion
  // choice.
  void showChoiceButtons(const std::array<QPushButton*, battle::kPositions>& buttons);
  QLabel* potionCountLabel(character::Potion potion) const;
  // Connects the handlers of the skill, charge, persuasion and item commands.
  void connectSkillHandlers();
  void takeCommand();
  void dropOnSlot(int k, ui::PictureBox* source);
  void persuadePosition(int k);
  void drinkFromPanel(character::Potion potion);
  void showItemPanel(bool shown);

  void hitPosition(int p);
  void showMessage(int line, const QString& text);
  QString characterName() const;
  // The monster at a position as the player reads it.
  QString monsterName(int position) const;

  battle::BattleState state_;
  // The last boss fell but the save file could not be written yet: leaving goes to the end.
  bool beatenLastBoss_ = false;

  // Guards against a handler running twice for one command (a button pressed again after it
  // hid itself): a hit or a persuasion needs its own choice open, the hit on all monsters
  // its own skill, the monsters act once per offer, and the victory pays once.
  enum class Choice { None, Target, Persuasion };
  Choice openChoice_ = Choice::None;
  bool hitOnAllDue_ = false;
  bool monsterTurnDue_ = false;
  bool victoryPaid_ = false;
  // A waiting skill attack (its 次へ) is put away while a choice of target is open and
  // comes back if the choice is cancelled.
  bool skillHeldByChoice_ = false;
};

}  // namespace kaldren::battle
