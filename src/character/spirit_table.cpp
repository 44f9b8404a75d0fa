#include "character/spirit_table.h"

namespace kaldren::character {
namespace {

constexpr int kSpiritCave = 0;  // stands for every code other than 3, 4 and 5

struct Row {
  int place;
  int number;
  const char* name;
  const char* picture;
};

constexpr Row kRows[] = {
    {kSpiritCave, 3, "ウィルオーウィスプ", "精神体3"},
    {kSpiritCave, 6, "慈悲のあらわれ", "精神体6"},
    {kSpiritCave, 7, "情熱のあらわれ", "精神体7"},
    {kSpiritCave, 8, "精神のあらわれ", "精神体8"},
    {kSpiritCave, 14, "ニンフ", "精神体14"},
    {kSpiritPlaceHideout, 2, "盗賊", "精神体15"},
    {kSpiritPlaceHideout, 3, "殺戮者", "精神体16"},
    {kSpiritPlaceHideout, 4, "盾に隠れた盗賊", "精神体17"},
    {kSpiritPlaceHideout, 5, "堕落した剣士", "精神体18"},
    {kSpiritPlaceHideout, 6, "堕落した僧侶", "精神体19"},
    {kSpiritPlaceHideout, 7, "堕落した戦士", "精神体20"},
    {kSpiritPlaceHideout, 8, "堕落した魔術師", "精神体21"},
    {kSpiritPlaceHideout, 9, "用心棒", "精神体22"},
    {kSpiritPlaceHideout, 10, "闇に潜む盗賊", "精神体23"},
    {kSpiritPlaceFortress, 10, "ペンギンちゃん", "精神体24"},
    {kSpiritPlaceFortress, 15, "リザードマン", "精神体25"},
    {kSpiritPlaceFortress, 17, "魔水の岩の精", "精神体26"},
    {kSpiritPlaceFortress, 18, "魔水の精", "精神体27"},
    {kSpiritPlaceCapital, 2, "混乱した村人", "精神体28"},
    {kSpiritPlaceCapital, 3, "混乱した村娘", "精神体29"},
    {kSpiritPlaceCapital, 4, "混乱した巫女", "精神体30"},
    {kSpiritPlaceCapital, 5, "混乱したメイド", "精神体31"},
    {kSpiritPlaceCapital, 6, "混乱した女", "精神体32"},
    {kSpiritPlaceCapital, 7, "混乱した町娘", "精神体33"},
    {kSpiritPlaceCapital, 8, "混乱した格闘家", "精神体34"},
    {kSpiritPlaceCapital, 9, "混乱した格闘女", "精神体35"},
    {kSpiritPlaceCapital, 10, "混乱した戦士", "精神体36"},
    {kSpiritPlaceCapital, 11, "切れたメイド", "精神体37"},
    {kSpiritPlaceCapital, 15, "サッキュバス", "精神体38"},
    {kSpiritPlaceCapital, 16, "ソードダンサー", "精神体39"},
    {kSpiritPlaceCapital, 17, "下級悪魔", "精神体40"},
    {kSpiritPlaceCapital, 18, "火の悪魔", "精神体41"},
    {kSpiritPlaceCapital, 19, "岩に潜む悪魔", "精神体42"},
    {kSpiritPlaceCapital, 20, "堕落した下級天使", "精神体43"},
    {kSpiritPlaceCapital, 22, "魔女", "精神体44"},
    {kSpiritPlaceCapital, 27, "悪魔の植物", "精神体45"},
    {kSpiritPlaceCapital, 28, "闇の忍", "精神体46"},
    {kSpiritPlaceCapital, 31, "魔界の兵士", "精神体47"},
    {kSpiritPlaceCapital, 32, "デビルキメラ", "精神体48"},
    {kSpiritPlaceCapital, 35, "堕落した天使", "精神体49"},
};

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
  switch (tablePlace(placeCode)) {
    case kSpiritPlaceHideout:
      return "盗賊団のアジト";
    case kSpiritPlaceFortress:
      return "ブリンダル要塞";
    case kSpiritPlaceCapital:
      return "魔都";
    default:
      return "精霊の洞窟";
  }
}

std::optional<SpiritEntry> findSpirit(int placeCode, int spiritNumber) {
  const int place = tablePlace(placeCode);
  for (const Row& row : kRows) {
    if (row.place == place && row.number == spiritNumber)
      return SpiritEntry{row.name, row.picture};
  }
  return std::nullopt;
}

const std::array<const char*, kSpiritRows>& spiritPictureNames() {
  static const std::array<const char*, kSpiritRows> names = [] {
    std::array<const char*, kSpiritRows> all{};
    static_assert(std::size(kRows) == kSpiritRows);
    for (std::size_t i = 0; i < all.size(); ++i)
      all[i] = kRows[i].picture;
    return all;
  }();
  return names;
}

}  // namespace kaldren::character
