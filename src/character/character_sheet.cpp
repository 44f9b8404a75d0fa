/*
 * Builds the fixed-size character sheet from two tables, kStats for the nine stat rows and
 * kFigures for the eight icon-and-figure pairs, plus fixed labels for experience, gold and weapon.
 * Each label gets an object name and a role property. fill later writes record values into the
 * value labels by name and returns the weapon name it got from refreshWeapon. Combat figures come
 * from flooredCombatAbilities, while element figures come straight from the record.
 */
#include "character/character_sheet.h"

#include <QCoreApplication>
#include <QLabel>

#include "character/combat_abilities.h"
#include "character/weapon.h"
#include "ui/kit/picture_box.h"

namespace kaldren::character {

using ui::PictureBox;
namespace {

// The nine stats, top to bottom: value label, caption label, caption and the slot shown.
struct Stat {
  // This is the object name of the value label that fill writes into.
  const char* name;
  const char* captionName;
  const char* caption;
  Slot slot;
};
// Table order is the on-screen order; the constructor places the rows 25 pixels apart, starting at
// y 152.
constexpr Stat kStats[] = {
    {"腕力", "腕力label", QT_TRANSLATE_NOOP("Sheet", "腕   力"), Strength},
    {"知力", "知力label", QT_TRANSLATE_NOOP("Sheet", "知   力"), Intellect},
    {"敏捷値", "敏捷値label", QT_TRANSLATE_NOOP("Sheet", "敏捷値"), Agility},
    {"体力", "体力label", QT_TRANSLATE_NOOP("Sheet", "体   力"), Vitality},
    {"魔力", "魔力label", QT_TRANSLATE_NOOP("Sheet", "魔   力"), Magic},
    {"洞察力", "洞察力label", QT_TRANSLATE_NOOP("Sheet", "洞察力"), Insight},
    {"精神力", "精神力label", QT_TRANSLATE_NOOP("Sheet", "精神力"), Spirit},
    {"集中力", "集中力label", QT_TRANSLATE_NOOP("Sheet", "集中力"), Focus},
    {"魅力", "魅力label", QT_TRANSLATE_NOOP("Sheet", "魅   力"), Charm},
};

// 剣 盾 パンチ キック in the left column, the elements in the right one. x, y place the icon;
// the figure's label sits to its right and shares its name with the icon's picture.
// tip: what the figure is, the icon's name for a mouse player's tooltip and a screen reader
// (the icon carries no word of its own).
struct Figure {
  Slot slot;
  const char* icon;
  const char* name;
  const char* tip;
  int x;
  int y;
};
// In each column the rows run 48 pixels apart from y 154, with x 218 for the combat figures and x
// 420 for the elements. fill sets each figure's text by its name, so that name must stay unique
// among the sheet's labels.
constexpr Figure kFigures[] = {
    {SwordPower, "剣アイコン", "剣", QT_TRANSLATE_NOOP("Sheet", "剣の攻撃力"), 218, 154},
    {ShieldPower, "盾アイコン", "盾", QT_TRANSLATE_NOOP("Sheet", "基本防御力"), 218, 202},
    {PunchPower, "パンチアイコン", "パンチ", QT_TRANSLATE_NOOP("Sheet", "掌技の攻撃力"), 218, 250},
    {KickPower, "キックアイコン", "キック", QT_TRANSLATE_NOOP("Sheet", "蹴技の攻撃力"), 218, 298},
    {Fire, "火属性アイコン", "火", QT_TRANSLATE_NOOP("Sheet", "火の精霊力"), 420, 154},
    {Water, "水属性アイコン", "水", QT_TRANSLATE_NOOP("Sheet", "水の精霊力"), 420, 202},
    {Wind, "風属性アイコン", "風", QT_TRANSLATE_NOOP("Sheet", "風の精霊力"), 420, 250},
    {Earth, "土属性アイコン", "土", QT_TRANSLATE_NOOP("Sheet", "土の精霊力"), 420, 298},
};

QLabel* addLabel(QWidget* parent, const char* name, const char* role, const char* text,
                 QRect geometry) {
  // The text goes through the Sheet context once at construction, and role is stored as a dynamic
  // Qt property of that name.
  auto* label = new QLabel(QCoreApplication::translate("Sheet", text), parent);
  label->setObjectName(QString::fromUtf8(name));
  label->setProperty("role", QString::fromUtf8(role));
  label->setGeometry(geometry);
  return label;
}

QFont boldFont(int pointSize = 0) {
  // Only the size and weight are set, so the face still comes from the page.
  QFont font;
  // A pointSize of 0 or less keeps the default size, so the font is only made bold.
  if (pointSize > 0)
    font.setPointSize(pointSize);
  font.setBold(true);
  return font;
}

}  // namespace

QString statText(int value) {
  // A value of 0 gives the same text as the placeholder the constructor puts in the stat rows.
  return QCoreApplication::translate("Sheet", "：　%1").arg(value);
}

QString goldText(int gold) {
  return QCoreApplication::translate("Sheet", "ＧＯＬＤ：%1").arg(gold);
}

CharacterSheet::CharacterSheet(QWidget* parent) : QWidget(parent) {
  setFixedSize(614, 374);
  addLabel(this, "経験値label", "caption", QT_TRANSLATE_NOOP("Sheet", "経験値："),
           QRect(314, 0, 76, 22));
  addLabel(this, "経験値現在", "value", "0", QRect(386, 0, 76, 22))
      ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  addLabel(this, "スラッシュ3", "caption", "/", QRect(464, 0, 14, 22))
      ->setAlignment(Qt::AlignCenter);
  addLabel(this, "経験値最大", "value", "0", QRect(480, 0, 84, 22));
  addLabel(this, "お金表示", "gold", QT_TRANSLATE_NOOP("Sheet", "ＧＯＬＤ：000"),
           QRect(314, 28, 262, 26))
      ->setFont(boldFont(13));
  addLabel(this, "武器label", "heading", QT_TRANSLATE_NOOP("Sheet", "武器"),
           QRect(314, 60, 262, 20));
  addLabel(this, "武器表示", "value", "", QRect(314, 82, 300, 22))->setFont(boldFont());
  addLabel(this, "武器攻撃力label", "caption", QT_TRANSLATE_NOOP("Sheet", "武器攻撃力　："),
           QRect(314, 106, 112, 22));
  addLabel(this, "武器攻撃力表示", "value", "0", QRect(426, 106, 60, 22));

  addLabel(this, "能力値label", "heading", QT_TRANSLATE_NOOP("Sheet", "能力値"),
           QRect(0, 126, 190, 20));
  // Nine rows from y 152 in 25-pixel steps put the last one at y 352. Its 22-pixel height ends at
  // 374, the sheet's full height.
  int y = 152;
  for (const Stat& stat : kStats) {
    addLabel(this, stat.captionName, "caption", stat.caption, QRect(8, y, 64, 22));
    addLabel(this, stat.name, "value", QT_TRANSLATE_NOOP("Sheet", "：　0"), QRect(72, y, 110, 22));
    y += 25;
  }

  addLabel(this, "戦闘能力label", "heading", QT_TRANSLATE_NOOP("Sheet", "戦闘能力"),
           QRect(214, 126, 190, 20));
  addLabel(this, "属性label", "heading", QT_TRANSLATE_NOOP("Sheet", "精霊力"),
           QRect(416, 126, 160, 20));
  for (const Figure& figure : kFigures) {
    auto* icon = new PictureBox(this);
    icon->setObjectName(QString::fromUtf8(figure.icon));
    icon->setGeometry(figure.x, figure.y, 40, 40);
    icon->setPicture(QString::fromUtf8(figure.name));
    icon->setToolTip(QCoreApplication::translate("Sheet", figure.tip));
    // The figure's label sits 48 pixels right of and 8 pixels below its icon, so the sword icon at
    // 218, 154 gets its label at 266, 162.
    addLabel(this, figure.name, "value", "0", QRect(figure.x + 48, figure.y + 8, 80, 24))
        ->setFont(boldFont(13));
  }
}

void CharacterSheet::setIconsClickable(bool on) {
  // Only the cursor over each icon changes here, and iconsClickable_ keeps the setting. icon()
  // finds every slot passed to it, since this loop walks the same table the constructor built
  // from.
  iconsClickable_ = on;
  for (const Figure& figure : kFigures) {
    if (on) {
      icon(figure.slot)->setCursor(Qt::PointingHandCursor);
    } else {
      icon(figure.slot)->unsetCursor();
    }
  }
}

PictureBox* CharacterSheet::icon(Slot figure) const {
  // This is a linear search over the eight figures; a slot not in kFigures gives nullptr.
  for (const Figure& candidate : kFigures) {
    if (candidate.slot == figure)
      return findChild<PictureBox*>(QString::fromUtf8(candidate.icon));
  }
  return nullptr;
}

void CharacterSheet::setText(const char* name, const QString& text) {
  // name must be one of the label names the constructor created.
  findChild<QLabel*>(QString::fromUtf8(name))->setText(text);
}

QString CharacterSheet::fill(Record& record) {
  setText("経験値現在", QString::number(record[Exp]));
  setText("経験値最大", QString::number(record[ExpNext]));
  for (const Stat& stat : kStats)
    setText(stat.name, statText(record[stat.slot]));

  // refreshWeapon receives the mutable record before WeaponAttack is read. The name it returns is
  // shown here and also returned to the caller.
  const QString weaponName = QString::fromStdString(refreshWeapon(record));
  setText("武器表示", weaponName);
  setText("武器攻撃力表示", QString::number(record[WeaponAttack]));

  // Combat figures are shown floored, while the four element values are shown as stored.
  const CombatAbilities<int> shown = flooredCombatAbilities(record);
  setText("剣", QString::number(shown.sword));
  setText("盾", QString::number(shown.shield));
  setText("パンチ", QString::number(shown.punch));
  setText("キック", QString::number(shown.kick));
  setText("火", QString::number(record[Fire]));
  setText("水", QString::number(record[Water]));
  setText("風", QString::number(record[Wind]));
  setText("土", QString::number(record[Earth]));
  setText("お金表示", goldText(record[Gold]));
  return weaponName;
}

}  // namespace kaldren::character
