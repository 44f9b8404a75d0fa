/*
 * Tests CharacterSheet: fill copies each Record figure into its named label and refreshes the
 * weapon in the record it is given. The icons test loads a whole game through a Driver on a
 * temporary folder, opens a screen through the flow and checks the cursors of the sheet's ability
 * and element icons.
 */
#include "character/character_sheet.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSet>

#include "character/combat_abilities.h"
#include "character/weapon.h"
#include "drive/driver.h"
#include "support/test_folder.h"
#include "ui/kit/picture_box.h"
#include "ui/shell/flow.h"
#include "ui/shell/screen.h"

namespace kaldren::character {

using ui::ScreenId;
namespace {

// A missing label gives a placeholder instead of a null dereference, so the test reports a
// mismatch.
QString text(const CharacterSheet& sheet, const char* name) {
  auto* label = sheet.findChild<QLabel*>(QString::fromUtf8(name));
  return label ? label->text() : QStringLiteral("(no label)");
}

// Every figure has a value of its own, so a label filled from the wrong slot shows.
TEST(CharacterSheet, FillsEachFigureFromItsSlot) {
  Record record;
  // Values 11, 14, 17 and so on, three apart, so no two slots match.
  int value = 11;
  for (Slot slot : {Strength, Intellect, Agility, Vitality, Magic, Insight, Spirit, Focus, Charm,
                    Exp, ExpNext, Fire, Water, Wind, Earth, WeaponAttack, Gold}) {
    record[slot] = value;
    value += 3;
  }
  // fill refreshes the weapon inside the record. A copy refreshed the same way gives the expected
  // weapon text, abilities and record.
  Record refreshed = record;
  const QString weapon = QString::fromStdString(refreshWeapon(refreshed));
  // The abilities follow the refreshed weapon.
  const CombatAbilities<int> abilities = flooredCombatAbilities(refreshed);
  // The four abilities must differ too, or a swapped ability label would go unseen.
  ASSERT_EQ(QSet<int>({abilities.sword, abilities.shield, abilities.punch, abilities.kick}).size(),
            4);

  CharacterSheet sheet;
  EXPECT_EQ(sheet.fill(record), weapon);
  EXPECT_EQ(record.CharacterData, refreshed.CharacterData);

  const std::pair<const char*, QString> expected[] = {
      {"経験値現在", QString::number(record[Exp])},
      {"経験値最大", QString::number(record[ExpNext])},
      {"腕力", statText(record[Strength])},
      {"知力", statText(record[Intellect])},
      {"敏捷値", statText(record[Agility])},
      {"体力", statText(record[Vitality])},
      {"魔力", statText(record[Magic])},
      {"洞察力", statText(record[Insight])},
      {"精神力", statText(record[Spirit])},
      {"集中力", statText(record[Focus])},
      {"魅力", statText(record[Charm])},
      {"武器表示", weapon},
      {"武器攻撃力表示", QString::number(record[WeaponAttack])},
      {"剣", QString::number(abilities.sword)},
      {"盾", QString::number(abilities.shield)},
      {"パンチ", QString::number(abilities.punch)},
      {"キック", QString::number(abilities.kick)},
      {"火", QString::number(record[Fire])},
      {"水", QString::number(record[Water])},
      {"風", QString::number(record[Wind])},
      {"土", QString::number(record[Earth])},
      {"お金表示", goldText(record[Gold])},
  };
  for (const auto& [name, shown] : expected)
    EXPECT_EQ(text(sheet, name), shown) << name;
}

// Only the status screen explains its icons on a click, so only there do they point.
TEST(CharacterSheet, IconsPointOnlyOnTheStatusScreen) {
  // The record is written to the folder before the Driver starts, because the Driver reads it from
  // there. Each case uses a fresh folder and game.
  struct Case {
    ScreenId screen;
    Qt::CursorShape cursor;
  };
  for (const Case& c : {Case{ScreenId::Status, Qt::PointingHandCursor},
                        Case{ScreenId::Password, Qt::ArrowCursor}}) {
    SCOPED_TRACE(ui::screenName(c.screen).toStdString());
    test_support::TempFolder folder;
    test_support::writeRecord(folder.path(), test_support::exampleRecord());
    drive::Driver driver(folder.path(), 1);
    driver.game().flow().open(c.screen);
    ui::Screen* screen = driver.game().flow().find(c.screen);
    ASSERT_TRUE(screen && screen->page());
    auto* sheet = screen->page()->findChild<CharacterSheet*>();
    ASSERT_TRUE(sheet);
    for (Slot figure : {SwordPower, ShieldPower, PunchPower, KickPower, Fire, Water, Wind, Earth}) {
      ASSERT_TRUE(sheet->icon(figure)) << figure;
      EXPECT_EQ(sheet->icon(figure)->cursor().shape(), c.cursor) << figure;
    }
  }
}

}  // namespace
}  // namespace kaldren::character
