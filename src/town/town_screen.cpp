/*
 * Drives the town screen over the character's record. Form_Load loads the record, marks the scene
 * as town, refreshes the weapon's attack and fills the character panel. Clicking the inn, shop or
 * temple sign locks the map, records the open place and shows that place's widgets; the back icon
 * hides them and unlocks the map. Payments go through the town_rules functions, which change the
 * record only on success; the screen then redraws gold or counts and speaks a message. Status, the
 * dungeon gate and save-and-quit each save before leaving.
 */
#include "town/town_screen.h"

#include <QCoreApplication>
#include <QLabel>
#include <tuple>
#include <utility>

#include "character/character_panel.h"
#include "character/character_sheet.h"
#include "character/weapon.h"
#include "core/name_codec.h"
#include "town/town_rules.h"
#include "ui/kit/accessibility.h"

namespace kaldren::town {

using character::CharacterPanel;
using character::fillCharacterPanel;
using character::goldText;
using character::Potion;
using character::potionCountSlot;
using ui::PictureBox;
using ui::ScreenId;
// Each clicked signal goes to the handler of the same name. The tooltip pass afterwards rewrites
// the six potion tooltips in place, keeping the form's own tooltip text as the part after the
// colon.
void TownScreen::connectHandlers() {
  connect(ui->Image4, &PictureBox::clicked, this, &TownScreen::Image4_Click);
  connect(ui->寝る, &QPushButton::clicked, this, &TownScreen::寝る_Click);
  connect(ui->Image5, &PictureBox::clicked, this, &TownScreen::Image5_Click);
  connect(ui->薬A, &PictureBox::clicked, this, &TownScreen::薬A_Click);
  connect(ui->薬B, &PictureBox::clicked, this, &TownScreen::薬B_Click);
  connect(ui->薬C, &PictureBox::clicked, this, &TownScreen::薬C_Click);
  connect(ui->魔法薬A, &PictureBox::clicked, this, &TownScreen::魔法薬A_Click);
  connect(ui->魔法薬B, &PictureBox::clicked, this, &TownScreen::魔法薬B_Click);
  connect(ui->魔法薬C, &PictureBox::clicked, this, &TownScreen::魔法薬C_Click);
  connect(ui->image8, &PictureBox::clicked, this, &TownScreen::image8_Click);
  connect(ui->寄付, &QPushButton::clicked, this, &TownScreen::寄付_Click);
  connect(ui->戻るアイコン, &PictureBox::clicked, this, &TownScreen::戻るアイコン_Click);
  addWayBack(ui->戻るアイコン);
  connect(ui->Image2, &PictureBox::clicked, this, &TownScreen::Image2_Click);
  connect(ui->Image7, &PictureBox::clicked, this, &TownScreen::Image7_Click);
  connect(ui->Image3, &PictureBox::clicked, this, &TownScreen::Image3_Click);
  // The shop's potions name themselves and their price before what they do; the price is
  // written as on the label beside the potion (full-width in Japanese).
  const std::tuple<PictureBox*, QLabel*, Potion> shelf[] = {
      {ui->薬A, ui->金1, Potion::HealA},      {ui->薬B, ui->金2, Potion::HealB},
      {ui->薬C, ui->金3, Potion::HealC},      {ui->魔法薬A, ui->金4, Potion::MagicA},
      {ui->魔法薬B, ui->金5, Potion::MagicB}, {ui->魔法薬C, ui->金6, Potion::MagicC}};
  // Indexed by the potion's enum value, so the order must follow Potion, as kPrices in town_rules
  // does. QT_TRANSLATE_NOOP only marks the strings; the lookup happens below under the same Town
  // context.
  static const char* const kNames[] = {
      QT_TRANSLATE_NOOP("Town", "回復薬（小）"), QT_TRANSLATE_NOOP("Town", "回復薬（中）"),
      QT_TRANSLATE_NOOP("Town", "回復薬（大）"), QT_TRANSLATE_NOOP("Town", "魔法薬（小）"),
      QT_TRANSLATE_NOOP("Town", "魔法薬（中）"), QT_TRANSLATE_NOOP("Town", "魔法薬（大）")};
  for (const auto& [picture, price, potion] : shelf) {
    const char* name = kNames[static_cast<int>(potion)];
    // With name N, price label text P and form tooltip T, the tooltip becomes N, a full-width
    // space, P, a full-width colon, then T.
    picture->setToolTip(
        QCoreApplication::translate("Town", "%1　%2：%3")
            .arg(QCoreApplication::translate("Town", name), price->text(), picture->toolTip()));
  }
}

// Each opening starts back on the map. If the record cannot be loaded nothing else is filled in.
void TownScreen::Form_Load() {
  place = Place::Map;
  if (!loadRecord())
    return;
  record[Scene] = kSceneTown;
  // The town is the only place the weapon's attack power is brought up to date.
  record[WeaponAttack] = character::weaponAttack(record);
  fillCharacterPanel(page(), record);
  ui->お金表示->setText(goldText(record[Gold]));
}

void TownScreen::setTownMapEnabled(bool enabled) {
  // The six places: status, save and quit, inn, shop, the road to 魔都, temple.
  for (PictureBox* place :
       {ui->Image2, ui->Image3, ui->Image4, ui->Image5, ui->Image7, ui->image8}) {
    place->setEnabled(enabled);
  }
}

// Disables the six signs while a place is open, so a second place cannot be opened over it;
// UnlockTownMap also hides the message and place boxes.
void TownScreen::LockTownMap() {
  setTownMapEnabled(false);
}

void TownScreen::UnlockTownMap() {
  ui->メッセージボックス->hide();
  ui->場所ボックス->hide();
  setTownMapEnabled(true);
}

// Same enum order as kNames.
QLabel* TownScreen::potionCountLabel(Potion potion) const {
  QLabel* const labels[] = {ui->薬A個数,     ui->薬B個数,     ui->薬C個数,
                            ui->魔法薬A個数, ui->魔法薬B個数, ui->魔法薬C個数};
  return labels[static_cast<int>(potion)];
}

void TownScreen::showGoldAfterPayment() {
  // Deliberate: after a payment the gold line shows a half-width colon, unlike on opening.
  ui->お金表示->setText(QCoreApplication::translate("Town", "ＧＯＬＤ:%1").arg(record[Gold]));
  ui::announce(ui->お金表示, ui->お金表示->text(), false);
}

void TownScreen::tell(const QString& text) {
  ui->メッセージボックス->setText(text);
  ui::announce(ui->メッセージボックス, text, false);
}

// All six potions with their count and price labels, plus the two count headings, switch together.
void TownScreen::setGoodsVisible(bool visible) {
  for (QWidget* good :
       {static_cast<QWidget*>(ui->薬A),           static_cast<QWidget*>(ui->薬A個数),
        static_cast<QWidget*>(ui->金1),           static_cast<QWidget*>(ui->薬B),
        static_cast<QWidget*>(ui->薬B個数),       static_cast<QWidget*>(ui->金2),
        static_cast<QWidget*>(ui->薬C),           static_cast<QWidget*>(ui->薬C個数),
        static_cast<QWidget*>(ui->金3),           static_cast<QWidget*>(ui->魔法薬A),
        static_cast<QWidget*>(ui->魔法薬A個数),   static_cast<QWidget*>(ui->金4),
        static_cast<QWidget*>(ui->魔法薬B),       static_cast<QWidget*>(ui->魔法薬B個数),
        static_cast<QWidget*>(ui->金5),           static_cast<QWidget*>(ui->魔法薬C),
        static_cast<QWidget*>(ui->魔法薬C個数),   static_cast<QWidget*>(ui->金6),
        static_cast<QWidget*>(ui->所持数見出し1), static_cast<QWidget*>(ui->所持数見出し2)}) {
    good->setVisible(visible);
  }
}

// Clearing nightSpent on each visit allows one night per visit.
void TownScreen::Image4_Click() {
  place = Place::Inn;
  nightSpent = false;
  LockTownMap();
  ui->エルサーナ宿屋->show();
  ui->場所ボックス->setText(QCoreApplication::translate("Town", "宿屋"));
  ui::announce(ui->場所ボックス, ui->場所ボックス->text(), true);
  ui->場所ボックス->show();
  tell(QCoreApplication::translate("Town", "５０GOLDになりますよ。"));
  ui->メッセージボックス->show();
  ui->寝る->show();
  ui->出る->show();
  ui->戻るアイコン->show();
}

// nightSpent is set before the payment is tried, so even a refused night uses up this visit's bed.
// Example: with 30 gold, under the 50-gold price, stayAtInn returns false with the record
// untouched, the innkeeper turns the player out and the bed button hides.
void TownScreen::寝る_Click() {
  if (place != Place::Inn || nightSpent)
    return;
  nightSpent = true;
  if (!stayAtInn(record)) {
    tell(QCoreApplication::translate("Town", "お金ないのでおいだされた！"));
    ui->寝る->hide();
    return;
  }
  showGoldAfterPayment();
  tell(QCoreApplication::translate("Town", "%1のＨＰとＭＰは全回復した！")
           .arg(QString::fromStdString(characterNameText(record))));
  ui->寝る->hide();
  // Without a character panel on the page, only the record holds the restored HP and MP.
  if (auto* panel = page()->findChild<CharacterPanel*>()) {
    panel->showHP(record[HP]);
    panel->showMP(record[MP]);
  }
}

void TownScreen::Image5_Click() {
  place = Place::Shop;
  LockTownMap();
  ui->道具屋->show();
  ui->場所ボックス->setText(QCoreApplication::translate("Town", "道具屋"));
  ui::announce(ui->場所ボックス, ui->場所ボックス->text(), true);
  ui->場所ボックス->show();
  tell(QCoreApplication::translate("Town", "いらっしゃいませ。何を買っていかれますか？"));
  ui->メッセージボックス->show();
  setGoodsVisible(true);
  ui->出る->show();
  ui->戻るアイコン->show();
  for (Potion potion : character::kAllPotions)
    potionCountLabel(potion)->setNum(record[potionCountSlot(potion)]);
}

// Example: buying HealB (100 gold) with 250 gold and 2 owned leaves 150 gold and 3 owned, and the
// label, gold line and message show them. A refused purchase changes nothing on screen.
void TownScreen::buy(Potion potion) {
  if (place != Place::Shop)
    return;
  // Too little gold: the shopkeeper simply ignores the click.
  if (!buyPotion(record, potion))
    return;
  potionCountLabel(potion)->setNum(record[potionCountSlot(potion)]);
  showGoldAfterPayment();
  // The player hears the purchase went through, and what the number beside the flask is: the
  // gold left, then the count owned, in the shopkeeper's words.
  tell(QCoreApplication::translate("Town", "まいどありがとうございます！　これで%1個になりました。")
           .arg(record[potionCountSlot(potion)]));
}

void TownScreen::薬A_Click() {
  buy(Potion::HealA);
}
void TownScreen::薬B_Click() {
  buy(Potion::HealB);
}
void TownScreen::薬C_Click() {
  buy(Potion::HealC);
}
void TownScreen::魔法薬A_Click() {
  buy(Potion::MagicA);
}
void TownScreen::魔法薬B_Click() {
  buy(Potion::MagicB);
}
void TownScreen::魔法薬C_Click() {
  buy(Potion::MagicC);
}

void TownScreen::image8_Click() {
  place = Place::Temple;
  LockTownMap();
  ui->戻るアイコン->show();
  ui->出る->show();
  ui->寺院->show();
  tell(QCoreApplication::translate("Town",
                                   "寺院に寄付をしてくれるのかのぉ？１回１００ＧＯＬＤじゃよ。"));
  ui->メッセージボックス->show();
  ui->寄付->show();
}

void TownScreen::寄付_Click() {
  if (place != Place::Temple)
    return;
  // On success 100 gold is gone and one of the five bonuses has grown; the returned slot is not
  // used here.
  if (!donateToTemple(record, game.random())) {
    tell(QCoreApplication::translate("Town", "寄付金がたりないようじゃのぉ"));
    return;
  }
  showGoldAfterPayment();
  tell(QCoreApplication::translate("Town", "祈っておいてやったぞい。まだまだ寄付は受付中じゃよ。"));
}

// Hides the widgets of every place whatever was open, so it serves the inn, shop and temple alike.
void TownScreen::戻るアイコン_Click() {
  place = Place::Map;
  setGoodsVisible(false);
  ui->出る->hide();
  ui->戻るアイコン->hide();
  UnlockTownMap();
  ui->道具屋->hide();
  ui->寄付->hide();
  ui->寺院->hide();
  ui->エルサーナ宿屋->hide();
  ui->寝る->hide();
}

// The scene is set to town before saving, so the saved record names the town.
void TownScreen::Image2_Click() {
  record[Scene] = kSceneTown;
  saveAndSwitchTo(ScreenId::Status);
}

void TownScreen::Image7_Click() {
  const Record stay = record;
  // Every trip starts at the entrance of the first floor.
  record[Floor] = 1;
  record[Scene] = kSceneDungeon;
  record[PosX] = 0;
  record[PosY] = 0;
  // The screen switches only after the dungeon start is saved; on failure the copy puts floor,
  // scene and position back, so the in-memory record still matches the town.
  if (!saveRecord()) {
    record = stay;  // still in town
    return;
  }
  switchTo(ScreenId::Dungeon);
}

void TownScreen::Image3_Click() {
  record[Scene] = kSceneTown;
  saveAndEnd();
}

}  // namespace kaldren::town
