/*
 * Drives the town screen on a continued save. Its six place icons open the shop, inn and temple
 * panels, which disable the places until the back icon. Image3 saves and quits, storing the weapon
 * attack and the town scene, and Image7 takes the dungeon road, which writes before it moves on.
 * `WriteBlock` makes that write fail, so the road's failure path can be checked. The gold label
 * uses a full-width colon when the town opens and a half-width one after a purchase, a night at
 * the inn or a donation.
 */
#include <gtest/gtest.h>

#include "character/weapon.h"
#include "core/name_codec.h"
#include "flows/character_flow_support.h"
#include "support/write_block.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/pictures.h"
#include "ui/kit/wrap_label.h"
#include "ui/shell/screen.h"

namespace kaldren {

using ui::missingPictureRequests;
namespace {

using test_support::continueInTown;
using test_support::TempFolder;
using test_support::WriteBlock;

// The six place icons, all enabled while no panel is open. The lower-case image8 is the temple's
// icon name as the screen has it.
const char* const kPlaces[] = {"Image2", "Image3", "Image4", "Image5", "Image7", "image8"};

TEST(TownFlow, OpensWithTheFullWidthGoldAndWritesNothing) {
  TempFolder folder;
  auto driver = continueInTown(folder, [](Record& r) { r[Gold] = 1234; });
  const QJsonObject state = driver->show();
  EXPECT_EQ(state["screen"].toString(), "エルサーナ城下町");
  EXPECT_EQ(state["title"].toString(), "エルサーナ城下町");
  EXPECT_EQ(driver->text("お金表示"), "ＧＯＬＤ：1234");
  for (const char* place : kPlaces)
    EXPECT_TRUE(driver->enabled(place)) << place;
  for (const char* hidden : {"場所ボックス", "メッセージボックス", "寝る", "寄付", "戻るアイコン",
                             "薬A", "金6", "エルサーナ宿屋", "道具屋", "寺院"}) {
    EXPECT_FALSE(driver->visible(hidden)) << hidden;
  }
  EXPECT_EQ(driver->text("Label2"), "保存して終了");
  EXPECT_TRUE(missingPictureRequests().isEmpty())
      << missingPictureRequests().join(" ").toStdString();
}

TEST(TownFlow, SaveAndQuitStoresTheWeaponAttackAndTheTown) {
  TempFolder folder;
  auto driver = continueInTown(folder, [](Record& r) {
    r[WeaponAura] = 0;
    r[WeaponFinish] = 0;
    r[WeaponPedigree] = 5;
    r[WeaponType] = 2;
    r[WeaponQuality] = 0;
    r[WeaponAttack] = 40;
  });
  // The seeded 40 is still in the file because opening the town writes nothing. Only the save at
  // Image3 stores the recomputed value.
  EXPECT_EQ(driver->record()[WeaponAttack], 40);  // opening the town writes nothing
  driver->run("click Image3");
  EXPECT_TRUE(driver->ended());
  const Record saved = driver->record();
  EXPECT_EQ(saved[WeaponAttack], 9);  // 1.2 x 5 + 1.5 x 2
  EXPECT_EQ(saved[Scene], kSceneTown);
}

// One shop item: the icon to click, the label counting how many are held, the save slot it fills
// and its price in gold.
struct Good {
  const char* icon;
  const char* countLabel;
  Slot slot;
  int price;
};

// Listed in shelf order, so the n-th entry's price is shown in label 金n, as the tooltip test
// relies on.
const Good kGoods[] = {
    {"薬A", "薬A個数", HealPotionA, 10},           {"薬B", "薬B個数", HealPotionB, 100},
    {"薬C", "薬C個数", HealPotionC, 300},          {"魔法薬A", "魔法薬A個数", MagicPotionA, 20},
    {"魔法薬B", "魔法薬B個数", MagicPotionB, 150}, {"魔法薬C", "魔法薬C個数", MagicPotionC, 450},
};

TEST(TownFlow, ShopSellsAtTheExactPriceAndIgnoresOneGoldLess) {
  for (const Good& good : kGoods) {
    SCOPED_TRACE(good.icon);
    // Exactly the price buys and leaves 0 gold, e.g. 10 for 薬A. One gold less, 9, changes nothing.
    for (int gold : {good.price, good.price - 1}) {
      TempFolder folder;
      auto driver = continueInTown(folder, [&](Record& r) {
        r[Gold] = gold;
        // Four held, so a sale shows 5 and the message names that count.
        r[good.slot] = 4;
      });
      driver->run("click Image5");
      EXPECT_EQ(driver->text("場所ボックス"), "道具屋");
      EXPECT_EQ(driver->text("メッセージボックス"), "いらっしゃいませ。何を買っていかれますか？");
      EXPECT_EQ(driver->text(good.countLabel), "4");
      driver->run(std::string("click ") + good.icon);
      const bool sold = gold == good.price;
      EXPECT_EQ(driver->text(good.countLabel), sold ? "5" : "4");
      // Deliberate half-width colon after a purchase.
      EXPECT_EQ(driver->text("お金表示"),
                sold ? QString("ＧＯＬＤ:0") : QString("ＧＯＬＤ：%1").arg(gold));
      // A sale is answered, with what the number beside the flask now counts; too little
      // gold is ignored.
      EXPECT_EQ(driver->text("メッセージボックス"),
                sold ? QString("まいどありがとうございます！　これで5個になりました。")
                     : QString("いらっしゃいませ。何を買っていかれますか？"));
      EXPECT_TRUE(driver->visible("所持数見出し1"));
      EXPECT_TRUE(driver->visible("所持数見出し2"));
      EXPECT_TRUE(driver->takeDialogs().isEmpty());
      // Back from the shop and then save and quit, so the record read next is what the town wrote.
      driver->run("click 戻るアイコン");
      driver->run("click Image3");
      const Record saved = driver->record();
      EXPECT_EQ(saved[good.slot], sold ? 5 : 4);
      EXPECT_EQ(saved[Gold], sold ? 0 : gold);
    }
  }
}

// A potion's tooltip gives its price as the label beside it does: full-width, like every
// number on the shop's shelf.
TEST(TownFlow, ShopTooltipsWriteThePriceLikeTheLabels) {
  TempFolder folder;
  auto driver = continueInTown(folder);
  driver->run("click Image5");
  int shelf = 0;
  for (const Good& good : kGoods) {
    SCOPED_TRACE(good.icon);
    QString price;
    // Each ASCII digit is shifted onto its full-width form by offset from '０', e.g. 150 becomes
    // １５０, and Ｇ is appended: １５０Ｇ.
    for (QChar digit : QString::number(good.price))
      price += QChar(u'０' + digit.digitValue());
    price += u'Ｇ';
    // The counter is raised before use, so the first good is checked against 金1.
    EXPECT_EQ(driver->text(QString("金%1").arg(++shelf)), price);
    const QString tip =
        driver->activeScreen()->findChild<ui::PictureBox*>(QString::fromUtf8(good.icon))->toolTip();
    // The tooltip must hold the price between a full-width space and a full-width colon, as it is
    // written on the label.
    EXPECT_TRUE(tip.contains("　" + price + "：")) << tip.toStdString();
  }
}

// The temple's greeting is too long for one line of the message box: it breaks after the
// question, not before its last two characters.
TEST(TownFlow, TheTemplesGreetingBreaksAfterTheQuestion) {
  TempFolder folder;
  auto driver = continueInTown(folder);
  driver->run("click image8");
  auto* box = driver->activeScreen()->findChild<ui::WrapLabel*>("メッセージボックス");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "寺院に寄付をしてくれるのかのぉ？１回１００ＧＯＬＤじゃよ。");
  // `lines()` gives the wrapped lines, so the break is checked to fall right after ？.
  EXPECT_EQ(box->lines(),
            (QStringList{"寺院に寄付をしてくれるのかのぉ？", "１回１００ＧＯＬＤじゃよ。"}));
}

TEST(TownFlow, InnTakesFiftyGoldOrTurnsTheCharacterAway) {
  // 50 is exactly the inn's price; 49 is one short and gets the character turned away.
  for (int gold : {50, 49}) {
    SCOPED_TRACE(gold);
    TempFolder folder;
    auto driver = continueInTown(folder, [&](Record& r) {
      r[Gold] = gold;
      r[HP] = 3;
      r[MP] = 0;
    });
    driver->run("click Image4");
    EXPECT_EQ(driver->text("場所ボックス"), "宿屋");
    EXPECT_EQ(driver->text("メッセージボックス"), "５０GOLDになりますよ。");
    // While the inn panel is open every place icon is disabled.
    for (const char* place : kPlaces)
      EXPECT_FALSE(driver->enabled(place)) << place;
    driver->run("click 寝る");
    EXPECT_FALSE(driver->visible("寝る"));
    // Read from the file and used here only for the character's name and the maximum HP and MP.
    const Record before = driver->record();
    if (gold == 50) {
      EXPECT_EQ(driver->text("メッセージボックス"),
                QString::fromStdString(characterNameText(before)) + "のＨＰとＭＰは全回復した！");
      EXPECT_EQ(driver->text("お金表示"), "ＧＯＬＤ:0");
      EXPECT_EQ(driver->text("現在HP表示"), QString::number(before[MaxHP]));
      EXPECT_EQ(driver->text("現在MP表示"), QString::number(before[MaxMP]));
    } else {
      EXPECT_EQ(driver->text("メッセージボックス"), "お金ないのでおいだされた！");
      EXPECT_EQ(driver->text("お金表示"), "ＧＯＬＤ：49");
      EXPECT_EQ(driver->text("現在HP表示"), "3");
    }
    driver->run("click 戻るアイコン");
    for (const char* place : kPlaces)
      EXPECT_TRUE(driver->enabled(place)) << place;
    EXPECT_FALSE(driver->visible("メッセージボックス"));
    EXPECT_FALSE(driver->visible("エルサーナ宿屋"));
    // Back in the inn the bed is offered again.
    driver->run("click Image4");
    EXPECT_TRUE(driver->visible("寝る"));
    driver->run("click 戻るアイコン");
    driver->run("click Image3");
    const Record saved = driver->record();
    EXPECT_EQ(saved[Gold], gold == 50 ? 0 : 49);
    EXPECT_EQ(saved[HP], gold == 50 ? saved[MaxHP] : 3);
    EXPECT_EQ(saved[MP], gold == 50 ? saved[MaxMP] : 0);
  }
}

TEST(TownFlow, TempleRaisesTheDrawnBonusOrRefuses) {
  TempFolder folder;
  auto driver = continueInTown(folder, [](Record& r) {
    r[Gold] = 599;
    // Every bonus starts at 10, so each one raised once by a donation shows as 11.
    for (Slot bonus : {BonusAttack, BonusDefense, BonusAgility, BonusSpirit, BonusCharm})
      r[bonus] = 10;
  });
  driver->run("click image8");
  EXPECT_FALSE(driver->visible("場所ボックス"));  // the temple shows no place name
  EXPECT_EQ(driver->text("メッセージボックス"),
            "寺院に寄付をしてくれるのかのぉ？１回１００ＧＯＬＤじゃよ。");
  // Draws 1..5 in turn: attack, defense, agility, spirit, charm.
  driver->run("rolls 0.0 0.2 0.4 0.6 0.99");
  for (int i = 0; i < 5; ++i)
    driver->run("click 寄付");
  EXPECT_EQ(driver->text("メッセージボックス"),
            "祈っておいてやったぞい。まだまだ寄付は受付中じゃよ。");
  // Five donations of 100 take 599 down to 99, which is too little for a sixth.
  EXPECT_EQ(driver->text("お金表示"), "ＧＯＬＤ:99");
  driver->run("click 寄付");
  EXPECT_EQ(driver->text("メッセージボックス"), "寄付金がたりないようじゃのぉ");
  // Unlike the inn's bed, the donate button stays offered after a refusal.
  EXPECT_TRUE(driver->visible("寄付"));
  EXPECT_EQ(driver->text("お金表示"), "ＧＯＬＤ:99");
  driver->run("click 戻るアイコン");
  driver->run("click Image3");
  const Record saved = driver->record();
  EXPECT_EQ(saved[Gold], 99);
  for (Slot bonus : {BonusAttack, BonusDefense, BonusAgility, BonusSpirit, BonusCharm})
    EXPECT_EQ(saved[bonus], 11) << bonus;
}

TEST(TownFlow, TheDungeonRoadAlwaysStartsAtTheEntrance) {
  TempFolder folder;
  auto driver = continueInTown(folder, [](Record& r) {
    // A deep saved position that the road must replace with the entrance.
    r[Floor] = 4;
    r[PosX] = 7;
    r[PosY] = 30;
  });
  driver->run("click Image7");
  // The road writes before the dungeon opens: floor 1, position 0,0 and the dungeon scene replace
  // the seeded values.
  const Record saved = driver->record();
  EXPECT_EQ(saved[Floor], 1);
  EXPECT_EQ(saved[PosX], 0);
  EXPECT_EQ(saved[PosY], 0);
  EXPECT_EQ(saved[Scene], kSceneDungeon);
  EXPECT_EQ(driver->screen(), "魔都");
}

// The road to the dungeon writes first. A failed write tells the player and keeps them in
// town with the file as it was; once writes work, the road leads on.
TEST(TownFlow, AFailedWriteOnTheDungeonRoadKeepsTheCharacterInTown) {
  TempFolder folder;
  auto driver = continueInTown(folder);
  // While `block` is in force the road's write fails. `message()` is the dialog the player should
  // see, and `fileUnchanged()` checks the save kept its bytes.
  WriteBlock block(folder);
  driver->run("click Image7");
  EXPECT_EQ(driver->takeDialogs(), QStringList{block.message()});
  EXPECT_EQ(driver->screen(), "エルサーナ城下町");
  // The failed road leaves the town usable, with every place icon enabled again.
  for (const char* place : kPlaces)
    EXPECT_TRUE(driver->enabled(place)) << place;
  EXPECT_TRUE(block.fileUnchanged());

  // Writes work again, so the same click now reaches the dungeon with no dialog.
  block.lift();
  driver->run("click Image7");
  EXPECT_EQ(driver->screen(), "魔都");
  EXPECT_TRUE(driver->takeDialogs().isEmpty());
  EXPECT_EQ(driver->record()[Scene], kSceneDungeon);
}

// The trip that could not be written leaves nothing of itself behind: saving in town
// afterwards stores the old dungeon position and the town.
TEST(TownFlow, AFailedDungeonRoadLeavesTheRecordAsItWas) {
  TempFolder folder;
  auto driver = continueInTown(folder, [](Record& r) {
    r[Floor] = 4;
    r[PosX] = 7;
    r[PosY] = 30;
  });
  {
    WriteBlock block(folder);
    driver->run("click Image7");
    EXPECT_EQ(driver->takeDialogs(), QStringList{block.message()});
  }
  driver->run("click Image3");
  ASSERT_TRUE(driver->ended());
  const Record saved = driver->record();
  EXPECT_EQ(saved[Scene], kSceneTown);
  // The saved position is the one the record held before, not the entrance the failed road would
  // have set.
  EXPECT_EQ(saved[Floor], 4);
  EXPECT_EQ(saved[PosX], 7);
  EXPECT_EQ(saved[PosY], 30);
}

}  // namespace
}  // namespace kaldren
