/*
 * Maps a place code and a spirit number to a translated spirit name and a picture name, and a
 * place code to a place name. tablePlace folds every place code other than the hideout, fortress
 * and capital into the cave's group, so spiritPlaceName and findSpirit treat any unknown code the
 * same way. Names are kept as untranslated source text marked with QT_TRANSLATE_NOOP and are
 * translated only at lookup. spiritPictureNames builds, once, the list of every picture name in
 * table order.
 */
#include "character/spirit_table.h"

#include "core/text.h"

namespace kaldren::character {
namespace {

constexpr int kSpiritCave = 0;  // stands for every code other than 3, 4 and 5

// One table row: the place group as tablePlace returns it, the spirit number within that place,
// the untranslated name, and the picture name.
struct Row {
  int place;
  int number;
  const char* name;
  const char* picture;
};

// Numbers repeat across places (3 is under both the cave and the hideout), so a lookup must match
// place and number together; within one place each number appears once, so the first match is the
// only one.
constexpr Row kRows[] = {
    {kSpiritCave, 3, QT_TRANSLATE_NOOP("Spirit", "ウィルオーウィスプ"), "精神体3"},
    {kSpiritCave, 6, QT_TRANSLATE_NOOP("Spirit", "慈悲のあらわれ"), "精神体6"},
    {kSpiritCave, 7, QT_TRANSLATE_NOOP("Spirit", "情熱のあらわれ"), "精神体7"},
    {kSpiritCave, 8, QT_TRANSLATE_NOOP("Spirit", "精神のあらわれ"), "精神体8"},
    {kSpiritCave, 14, QT_TRANSLATE_NOOP("Spirit", "ニンフ"), "精神体14"},
    {kSpiritPlaceHideout, 2, QT_TRANSLATE_NOOP("Spirit", "盗賊"), "精神体15"},
    {kSpiritPlaceHideout, 3, QT_TRANSLATE_NOOP("Spirit", "殺戮者"), "精神体16"},
    {kSpiritPlaceHideout, 4, QT_TRANSLATE_NOOP("Spirit", "盾に隠れた盗賊"), "精神体17"},
    {kSpiritPlaceHideout, 5, QT_TRANSLATE_NOOP("Spirit", "堕落した剣士"), "精神体18"},
    {kSpiritPlaceHideout, 6, QT_TRANSLATE_NOOP("Spirit", "堕落した僧侶"), "精神体19"},
    {kSpiritPlaceHideout, 7, QT_TRANSLATE_NOOP("Spirit", "堕落した戦士"), "精神体20"},
    {kSpiritPlaceHideout, 8, QT_TRANSLATE_NOOP("Spirit", "堕落した魔術師"), "精神体21"},
    {kSpiritPlaceHideout, 9, QT_TRANSLATE_NOOP("Spirit", "用心棒"), "精神体22"},
    {kSpiritPlaceHideout, 10, QT_TRANSLATE_NOOP("Spirit", "闇に潜む盗賊"), "精神体23"},
    {kSpiritPlaceFortress, 10, QT_TRANSLATE_NOOP("Spirit", "ペンギンちゃん"), "精神体24"},
    {kSpiritPlaceFortress, 15, QT_TRANSLATE_NOOP("Spirit", "リザードマン"), "精神体25"},
    {kSpiritPlaceFortress, 17, QT_TRANSLATE_NOOP("Spirit", "魔水の岩の精"), "精神体26"},
    {kSpiritPlaceFortress, 18, QT_TRANSLATE_NOOP("Spirit", "魔水の精"), "精神体27"},
    {kSpiritPlaceCapital, 2, QT_TRANSLATE_NOOP("Spirit", "混乱した村人"), "精神体28"},
    {kSpiritPlaceCapital, 3, QT_TRANSLATE_NOOP("Spirit", "混乱した村娘"), "精神体29"},
    {kSpiritPlaceCapital, 4, QT_TRANSLATE_NOOP("Spirit", "混乱した巫女"), "精神体30"},
    {kSpiritPlaceCapital, 5, QT_TRANSLATE_NOOP("Spirit", "混乱したメイド"), "精神体31"},
    {kSpiritPlaceCapital, 6, QT_TRANSLATE_NOOP("Spirit", "混乱した女"), "精神体32"},
    {kSpiritPlaceCapital, 7, QT_TRANSLATE_NOOP("Spirit", "混乱した町娘"), "精神体33"},
    {kSpiritPlaceCapital, 8, QT_TRANSLATE_NOOP("Spirit", "混乱した格闘家"), "精神体34"},
    {kSpiritPlaceCapital, 9, QT_TRANSLATE_NOOP("Spirit", "混乱した格闘女"), "精神体35"},
    {kSpiritPlaceCapital, 10, QT_TRANSLATE_NOOP("Spirit", "混乱した戦士"), "精神体36"},
    {kSpiritPlaceCapital, 11, QT_TRANSLATE_NOOP("Spirit", "切れたメイド"), "精神体37"},
    {kSpiritPlaceCapital, 15, QT_TRANSLATE_NOOP("Spirit", "サッキュバス"), "精神体38"},
    {kSpiritPlaceCapital, 16, QT_TRANSLATE_NOOP("Spirit", "ソードダンサー"), "精神体39"},
    {kSpiritPlaceCapital, 17, QT_TRANSLATE_NOOP("Spirit", "下級悪魔"), "精神体40"},
    {kSpiritPlaceCapital, 18, QT_TRANSLATE_NOOP("Spirit", "火の悪魔"), "精神体41"},
    {kSpiritPlaceCapital, 19, QT_TRANSLATE_NOOP("Spirit", "岩に潜む悪魔"), "精神体42"},
    {kSpiritPlaceCapital, 20, QT_TRANSLATE_NOOP("Spirit", "堕落した下級天使"), "精神体43"},
    {kSpiritPlaceCapital, 22, QT_TRANSLATE_NOOP("Spirit", "魔女"), "精神体44"},
    {kSpiritPlaceCapital, 27, QT_TRANSLATE_NOOP("Spirit", "悪魔の植物"), "精神体45"},
    {kSpiritPlaceCapital, 28, QT_TRANSLATE_NOOP("Spirit", "闇の忍"), "精神体46"},
    {kSpiritPlaceCapital, 31, QT_TRANSLATE_NOOP("Spirit", "魔界の兵士"), "精神体47"},
    {kSpiritPlaceCapital, 32, QT_TRANSLATE_NOOP("Spirit", "デビルキメラ"), "精神体48"},
    {kSpiritPlaceCapital, 35, QT_TRANSLATE_NOOP("Spirit", "堕落した天使"), "精神体49"},
};

// Folds a place code into the groups kRows uses: the three named places stand for themselves, and
// anything else, including negative or out-of-range codes, becomes the cave.
int tablePlace(int placeCode) {
  switch (placeCode) {
    case kSpiritPlaceHideout:
    case kSpiritPlaceFortress:
    case kSpiritPlaceCapital:
      return placeCode;
    default:
      return kSpiritCave;
  }
}

}  // namespace

std::string spiritPlaceName(int placeCode) {
  // Switching on the folded code makes an unknown place read as the spirit cave, which is also the
  // group findSpirit searches for it.
  switch (tablePlace(placeCode)) {
    case kSpiritPlaceHideout:
      return translate("Place", "盗賊団のアジト");
    case kSpiritPlaceFortress:
      return translate("Place", "ブリンダル要塞");
    case kSpiritPlaceCapital:
      return translate("Place", "魔都");
    default:
      return translate("Place", "精霊の洞窟");
  }
}

// A linear scan of the table. For example, an unknown place code with number 3 folds to the cave
// and finds ウィルオーウィスプ with picture 精神体3, while number 2 there finds nothing.
std::optional<SpiritEntry> findSpirit(int placeCode, int spiritNumber) {
  const int place = tablePlace(placeCode);
  for (const Row& row : kRows) {
    if (row.place == place && row.number == spiritNumber)
      return SpiritEntry{translate("Spirit", row.name), row.picture};
  }
  // No row matches: the caller gets an empty optional, not a default name.
  return std::nullopt;
}

const std::array<const char*, kSpiritRows>& spiritPictureNames() {
  // The lambda runs only on the first call; later calls return the same array.
  static const std::array<const char*, kSpiritRows> names = [] {
    std::array<const char*, kSpiritRows> all{};
    // Stops the build if the table and kSpiritRows disagree in length, so the copy below never
    // reads past kRows.
    static_assert(std::size(kRows) == kSpiritRows);
    for (std::size_t i = 0; i < all.size(); ++i)
      all[i] = kRows[i].picture;
    return all;
  }();
  return names;
}

}  // namespace kaldren::character
