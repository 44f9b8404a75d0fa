#include "character/character_sheet.h"

#include <QLabel>
#include <QWidget>

#include "character/combat_abilities.h"
#include "character/weapon.h"

namespace kaldren::character {
namespace {

void setLabel(QWidget* page, const char* name, const QString& text) {
  if (auto* label = page->findChild<QLabel*>(QString::fromUtf8(name)))
    label->setText(text);
}

}  // namespace

QString statText(int value) {
  return QStringLiteral("：　%1").arg(value);
}

QString goldText(int gold) {
  return QStringLiteral("ＧＯＬＤ：%1").arg(gold);
}

QString fillCharacterSheet(QWidget* page, Record& record) {
  setLabel(page, "経験値現在", QString::number(record[Exp]));
  setLabel(page, "経験値最大", QString::number(record[ExpNext]));
  static constexpr std::pair<const char*, Slot> kStats[] = {
      {"腕力", Strength}, {"知力", Intellect}, {"敏捷値", Agility},
      {"体力", Vitality}, {"魔力", Magic},     {"洞察力", Insight},
      {"精神力", Spirit}, {"集中力", Focus},   {"魅力", Charm},
  };
  for (const auto& [name, slot] : kStats)
    setLabel(page, name, statText(record[slot]));

  const QString weaponName = QString::fromStdString(refreshWeapon(record));
  setLabel(page, "武器表示", weaponName);
  setLabel(page, "武器攻撃力表示", QString::number(record[WeaponAttack]));

  const CombatAbilities<int> shown = flooredCombatAbilities(record);
  setLabel(page, "剣", QString::number(shown.sword));
  setLabel(page, "盾", QString::number(shown.shield));
  setLabel(page, "パンチ", QString::number(shown.punch));
  setLabel(page, "キック", QString::number(shown.kick));
  setLabel(page, "火", QString::number(record[Fire]));
  setLabel(page, "水", QString::number(record[Water]));
  setLabel(page, "風", QString::number(record[Wind]));
  setLabel(page, "土", QString::number(record[Earth]));
  setLabel(page, "お金表示", goldText(record[Gold]));
  return weaponName;
}

}  // namespace kaldren::character
