/*
 * Checks findSpirit, which looks a spirit up by place code and number and returns an optional row
 * holding its name and picture. It also checks spiritPlaceName, which names the place. The same
 * number finds different spirits in different places. spiritPictureNames must hold one distinct
 * picture per row.
 */
#include "character/spirit_table.h"

#include <gtest/gtest.h>

#include <set>

namespace kaldren::character {
namespace {

struct Case {
  int place, number;
  const char* placeName;
  const char* name;  // nullptr: no row
  const char* picture;
};

TEST(SpiritTable, LookupsByPlaceAndNumber) {
  const Case cases[] = {
      // Number 3 names a different spirit in every place.
      {5, 3, "魔都", "混乱した村娘", "精神体29"},
      {3, 3, "盗賊団のアジト", "殺戮者", "精神体16"},
      {0, 3, "精霊の洞窟", "ウィルオーウィスプ", "精神体3"},
      {4, 10, "ブリンダル要塞", "ペンギンちゃん", "精神体24"},
      {3, 10, "盗賊団のアジト", "闇に潜む盗賊", "精神体23"},
      // Unknown place codes fall back on the spirit cave.
      {9, 14, "精霊の洞窟", "ニンフ", "精神体14"},
      {-1, 8, "精霊の洞窟", "精神のあらわれ", "精神体8"},
      {5, 35, "魔都", "堕落した天使", "精神体49"},
      // Numbers without a row.
      {5, 1, "魔都", nullptr, nullptr},
      {4, 2, "ブリンダル要塞", nullptr, nullptr},
      {0, 0, "精霊の洞窟", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "place " << c.place << " number " << c.number);
    EXPECT_EQ(spiritPlaceName(c.place), c.placeName);
    const auto spirit = findSpirit(c.place, c.number);
    // A nullptr name means no row is expected. The assertion makes the case skip ahead before any
    // field of an empty optional is read.
    ASSERT_EQ(spirit.has_value(), c.name != nullptr);
    if (!spirit)
      continue;
    EXPECT_EQ(spirit->name, c.name);
    EXPECT_EQ(spirit->picture, c.picture);
  }
}

TEST(SpiritTable, EveryRowHasItsOwnPicture) {
  // The set drops duplicates, so a size of kSpiritRows shows that no two rows share a picture.
  std::set<std::string> names(spiritPictureNames().begin(), spiritPictureNames().end());
  EXPECT_EQ(names.size(), kSpiritRows);
}

}  // namespace
}  // namespace kaldren::character
