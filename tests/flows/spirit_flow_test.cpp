/*
 * Checks the spirit screen, reached by clicking Image2 twice from town. For each place and spirit
 * number in the save, it compares the name, place name, bonus labels and the single visible
 * picture from `spiritPictureNames`. It then returns by the back icon to the status sheet.
 */
#include <gtest/gtest.h>

#include "character/spirit_table.h"
#include "flows/character_flow_support.h"

namespace kaldren {

using character::spiritPictureNames;
namespace {

using test_support::continueInTown;
using test_support::TempFolder;

// One place and number pair with the texts it should show. `name` is an empty string when the
// number has no row.
struct Case {
  int place, number;
  const char* name;
  const char* placeName;
  const char* picture;  // the only one shown, or nullptr
};

TEST(SpiritFlow, ShowsTheSpiritOfThePlaceAndNumber) {
  const Case cases[] = {
      {0, 0, "----------", "精霊の洞窟", nullptr},
      {5, 3, "混乱した村娘", "魔都", "精神体29"},
      {4, 10, "ペンギンちゃん", "ブリンダル要塞", "精神体24"},
      {3, 10, "闇に潜む盗賊", "盗賊団のアジト", "精神体23"},
      {5, 1, "", "魔都", nullptr},  // a number without a row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture ? c.picture : c.name);
    TempFolder folder;
    auto driver = continueInTown(folder, [&](Record& r) {
      r[SpiritPlace] = c.place;
      r[SpiritBody] = c.number;
      // Bonus values differ from each other so each label is checked against its own slot.
      // `BonusSpirit` is set but not read back here.
      r[BonusAttack] = 3;
      r[BonusDefense] = 0;
      r[BonusAgility] = 5;
      r[BonusSpirit] = 0;
      r[BonusCharm] = 21;
    });
    driver->run("click Image2");
    driver->run("click Image2");
    ASSERT_EQ(driver->screen(), "精神体");
    EXPECT_EQ(driver->show()["title"].toString(), "精神体ステータス");
    EXPECT_EQ(driver->text("精神体名前"), c.name);
    EXPECT_EQ(driver->text("出現場所"), c.placeName);
    EXPECT_EQ(driver->text("付加攻撃力"), "3");
    EXPECT_EQ(driver->text("付加防御力"), "0");
    EXPECT_EQ(driver->text("付加敏捷値"), "5");
    EXPECT_EQ(driver->text("付加魅力"), "21");
    // Every known picture is checked, so at most the expected one is visible and all others are
    // hidden.
    for (const char* picture : spiritPictureNames()) {
      const bool shown = c.picture && std::string(picture) == c.picture;
      EXPECT_EQ(driver->visible(picture), shown) << picture;
    }
    driver->run("click 戻るアイコン");
    EXPECT_EQ(driver->screen(), "ステータス");
  }
}

}  // namespace
}  // namespace kaldren
