// Skill composition, charge, persuasion and potions played through the real battle screen.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/markers.h"
#include "drive/driver.h"
#include "support/open_battle.h"
#include "support/test_folder.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/pictures.h"
#include "ui/shell/flow.h"
#include "ui/shell/screen.h"

namespace kaldren {

using ui::ScreenId;

using drive::Driver;
using ui::missingPictureRequests;
using ui::PictureBox;
namespace {

using test_support::exampleRecord;
using test_support::TempFolder;
using test_support::writeRecord;

const char* const kTechniqueIcons[] = {"剣", "盾", "パンチ", "キック", "フェイント",
                                       "火", "水", "風",     "土"};

// A battle against the three confused villagers of the first floor (混乱した村人, 村娘, 巫女).
class BattleCommands : public ::testing::Test {
 protected:
  static Record villagerRecord() { return test_support::inTheDungeon(1, 10, 10); }

  Driver& open(const Record& r) {
    driver.reset();  // one game at a time plays from a folder
    writeRecord(folder.path(), r);
    driver = std::make_unique<Driver>(folder.path(), 1);
    driver->run("rolls 0");  // encounter roll 1: the villagers
    test_support::openBattle(*driver);
    EXPECT_EQ(driver->screen(), "戦闘");
    EXPECT_EQ(driver->text("メッセージ1"), "混乱した村人が現れた");
    return *driver;
  }

  void play(std::initializer_list<const char*> lines) {
    for (const char* line : lines)
      driver->run(line);
  }

  // Ends the monsters' turn and is back at the command choice.
  void monstersAct() {
    play({"click 防御へ", "click 防御終了"});
    ASSERT_EQ(driver->text("メッセージ1"), "どうしますか？");
  }

  // Flight from the villagers always works and writes the save file.
  Record leave() {
    play({"click 逃げる", "click 逃げ成功"});
    EXPECT_EQ(driver->screen(), "魔都");
    return driver->record();
  }

  QString picture(const char* name) const {
    auto* box = driver->activeScreen()->findChild<PictureBox*>(QString::fromUtf8(name));
    return box ? box->picture() : QStringLiteral("(none)");
  }

  // The name of the button a click on the shared "次へ" spot reaches.
  QString buttonAtNextSpot() const {
    QWidget* screen = driver->activeScreen();
    auto* spot = screen->findChild<QWidget*>(QStringLiteral("防御へ"));
    QWidget* top = screen->childAt(spot->mapTo(screen, spot->rect().center()));
    return top ? top->objectName() : QString();
  }

  TempFolder folder;
  std::unique_ptr<Driver> driver;
};

TEST_F(BattleCommands, ComposeFlurrySlashLearnItAndHit) {
  Record r = villagerRecord();
  r[LearnedFlurrySlash] = 0;
  r[MP] = 30;
  Driver& d = open(r);
  for (const char* icon : kTechniqueIcons) {
    EXPECT_TRUE(d.enabled(icon)) << icon;
  }

  play({"drag 剣 Image1", "drag 剣 Image2"});
  EXPECT_FALSE(d.visible("ボタンスキル発動"));
  play({"drag 剣 Image3"});
  EXPECT_TRUE(d.visible("ボタンスキル発動"));
  EXPECT_EQ(d.text("ボタンスキル発動"), "スキル発動");
  EXPECT_EQ(picture("Image3"), "剣");
  // A later drop replaces the slot's picture; the icon itself stays where it is.
  play({"drag 盾 Image3"});
  EXPECT_EQ(picture("Image3"), "盾");
  EXPECT_EQ(picture("盾"), "盾");
  play({"drag 剣 Image3"});

  play({"click ボタンスキル発動"});
  EXPECT_EQ(d.text("メッセージ1"), d.text("名前") + "は、みだれ斬りを会得した。");
  EXPECT_EQ(d.text("メッセージ2"), d.text("名前") + "は、みだれ斬りを試してみた！");
  EXPECT_EQ(d.text("現在MP表示"), "20");
  EXPECT_TRUE(d.visible("スキル攻撃"));
  EXPECT_FALSE(d.visible("ボタンスキル発動"));
  // The composition phase is over: icons can no longer be dragged.
  EXPECT_FALSE(d.enabled("剣"));
  play({"drag 剣 Image1"});
  EXPECT_EQ(picture("Image1"), "");

  play({"click スキル攻撃"});
  EXPECT_EQ(d.text("メッセージ1"), "攻撃対象を選択してください");
  EXPECT_EQ(d.text("ボタン1"), "混乱した村人");
  play({"click ボタン1"});
  EXPECT_EQ(d.text("メッセージ3"), "混乱した村人は死んだ・・・");
  EXPECT_FALSE(d.visible("スキル攻撃"));
  EXPECT_FALSE(d.visible("モンスター画像1"));
  monstersAct();

  // The second use only fires; the slots need three fresh drops first.
  play({"drag 剣 Image1", "drag 剣 Image2"});
  EXPECT_FALSE(d.visible("ボタンスキル発動"));
  play({"drag 剣 Image3", "click ボタンスキル発動"});
  EXPECT_EQ(d.text("メッセージ1"), d.text("名前") + "は、みだれ斬りを放った！");
  EXPECT_EQ(d.text("メッセージ2"), "");
  EXPECT_EQ(d.text("現在MP表示"), "10");
  play({"click スキル攻撃", "click ボタン2"});
  monstersAct();

  Record saved = leave();
  EXPECT_EQ(saved[LearnedFlurrySlash], markers::kFlurrySlash);
  EXPECT_EQ(saved[MP], 10);
  EXPECT_TRUE(missingPictureRequests().isEmpty());
}

// Without dragging: a click on an icon fills the next empty slot as a drop there would, a
// click on a filled slot or Backspace empties the last filled one.
TEST_F(BattleCommands, ComposeFlurrySlashByClicksAndEmptyASlot) {
  Record r = villagerRecord();
  r[LearnedFlurrySlash] = 0;
  r[MP] = 30;
  Driver& d = open(r);
  play({"click 盾", "click 剣"});
  EXPECT_EQ(picture("Image1"), "盾");
  EXPECT_EQ(picture("Image2"), "剣");
  EXPECT_EQ(picture("Image3"), "");
  // A click on any filled slot takes back the last icon placed.
  play({"click Image1"});
  EXPECT_EQ(picture("Image1"), "盾");
  EXPECT_EQ(picture("Image2"), "");
  play({"key BACKSPACE"});
  EXPECT_EQ(picture("Image1"), "");
  play({"key BACKSPACE", "click Image1"});  // nothing left to empty
  EXPECT_EQ(picture("Image1"), "");

  play({"click 剣", "click 剣"});
  EXPECT_FALSE(d.visible("ボタンスキル発動"));
  play({"click 剣"});
  EXPECT_TRUE(d.visible("ボタンスキル発動"));
  // All three are full: another icon changes nothing; emptying one hides the activation.
  play({"click 盾"});
  EXPECT_EQ(picture("Image3"), "剣");
  play({"click Image3"});
  EXPECT_FALSE(d.visible("ボタンスキル発動"));
  // Clicks and drops mix: the drop fills the emptied slot as before.
  play({"drag 剣 Image3"});
  EXPECT_TRUE(d.visible("ボタンスキル発動"));
  EXPECT_EQ(d.text("現在MP表示"), "30");  // composing costs nothing yet

  play({"click ボタンスキル発動"});
  EXPECT_EQ(d.text("メッセージ1"), d.text("名前") + "は、みだれ斬りを会得した。");
  EXPECT_EQ(d.text("現在MP表示"), "20");
  // The composition phase is over: a click on an icon fills no slot.
  play({"click 剣"});
  EXPECT_EQ(picture("Image1"), "");
  play({"click スキル攻撃", "key 1"});
  EXPECT_EQ(d.text("メッセージ3"), "混乱した村人は死んだ・・・");
  monstersAct();
  EXPECT_EQ(leave()[LearnedFlurrySlash], markers::kFlurrySlash);
}

TEST_F(BattleCommands, NoMatchOrTooLittleMpWastesTheTurn) {
  Record r = villagerRecord();
  r[MP] = 2;
  Driver& d = open(r);
  // 剣技・霞 backwards matches nothing; forwards it costs 3.
  for (auto triple : {"剣 盾 フェイント", "フェイント 盾 剣"}) {
    SCOPED_TRACE(triple);
    std::istringstream icons(triple);
    std::string a, b, c;
    icons >> a >> b >> c;
    d.run("drag " + a + " Image1");
    d.run("drag " + b + " Image2");
    d.run("drag " + c + " Image3");
    d.run("click ボタンスキル発動");
    EXPECT_EQ(d.text("メッセージ1"), d.text("名前") + "は何もできなかった。");
    EXPECT_TRUE(d.visible("防御へ"));
    EXPECT_FALSE(d.visible("スキル攻撃"));
    EXPECT_EQ(d.text("現在MP表示"), "2");
    monstersAct();
  }
}

TEST_F(BattleCommands, AFoundSkillStandsForTheRestOfTheTurn) {
  Record r = villagerRecord();
  r[MP] = 100;
  Driver& d = open(r);
  play({"drag 剣 Image1", "drag 剣 Image2", "drag 剣 Image3", "click ボタンスキル発動",
        "click スキル攻撃", "click ボタンキャンセル"});
  EXPECT_EQ(d.text("メッセージ1"), "どうしますか？");
  EXPECT_TRUE(d.visible("スキル攻撃"));

  // A second composition that matches nothing says nothing and leaves スキル攻撃 in place.
  play({"drag 剣 Image1", "drag 盾 Image2", "drag フェイント Image3", "click ボタンスキル発動"});
  EXPECT_EQ(d.text("メッセージ1"), "");
  EXPECT_TRUE(d.visible("スキル攻撃"));
  EXPECT_FALSE(d.visible("防御へ"));
  EXPECT_EQ(d.text("現在MP表示"), "90");
  play({"click スキル攻撃", "click ボタン2"});
  EXPECT_EQ(d.text("メッセージ3"), "混乱した村娘は死んだ・・・");
  monstersAct();

  // The next turn starts afresh: a miss is announced again.
  play({"drag 剣 Image1", "drag 盾 Image2", "drag フェイント Image3", "click ボタンスキル発動"});
  EXPECT_EQ(d.text("メッセージ1"), d.text("名前") + "は何もできなかった。");
  EXPECT_TRUE(d.visible("防御へ"));
  monstersAct();

  // An all-monster skill leads to 全体攻撃, which leaves the charge and skill alone.
  play({"drag 土 Image1", "drag 土 Image2", "drag 土 Image3", "click ボタンスキル発動"});
  EXPECT_EQ(d.text("メッセージ1"), d.text("名前") + "は、アースシェイクを会得した。");
  EXPECT_TRUE(d.visible("全体攻撃"));
  EXPECT_FALSE(d.visible("スキル攻撃"));
  play({"click 全体攻撃"});
  EXPECT_TRUE(d.text("メッセージ1").endsWith("ダメージ！"));
}

// The follow-up buttons share one spot, so a skill attack left over from a cancelled target
// choice must not sit on top of the button that ends the turn another way.
TEST_F(BattleCommands, ALeftOverSkillAttackGoesWhenTheTurnEndsOtherwise) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* next;  // the button the player then finds at the shared spot
  };
  const std::vector<Case> cases = {
      {"charge", {"click ためる"}, "防御へ"},
      {"potion", {"click アイテム", "click 薬A"}, "防御へ"},
      {"failed persuasion", {"click 説得", "rolls 0", "click ボタン説得1"}, "防御へ"},
      {"persuasion", {"click 説得", "rolls 0.9", "click ボタン説得1", "click 説得終了"}, "防御へ"},
      {"flight", {"click 逃げる"}, "逃げ成功"},
      {"healing song",
       {"drag 土 Image1", "drag 水 Image2", "drag 盾 Image3", "click ボタンスキル発動"},
       "防御へ"},
      {"skill on all monsters",
       {"drag 火 Image1", "drag 火 Image2", "drag 火 Image3", "click ボタンスキル発動"},
       "全体攻撃"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Record r = villagerRecord();
    r[MP] = 100;
    r[Charm] = 10;
    Driver& d = open(r);
    play({"drag 剣 Image1", "drag 剣 Image2", "drag 剣 Image3", "click ボタンスキル発動",
          "click スキル攻撃", "click ボタンキャンセル"});
    ASSERT_TRUE(d.visible("スキル攻撃"));
    for (const std::string& line : c.lines)
      d.run(line);
    EXPECT_FALSE(d.visible("スキル攻撃"));
    EXPECT_EQ(buttonAtNextSpot(), QString::fromUtf8(c.next));
  }
}

// While the potion panel or the persuasion choice is open, the skill attack left from a
// cancelled choice waits: it cannot open a target choice beside them.
TEST_F(BattleCommands, ALeftOverSkillAttackWaitsWhileAPanelIsOpen) {
  Record r = villagerRecord();
  r[MP] = 100;
  Driver& d = open(r);
  play({"drag 剣 Image1", "drag 剣 Image2", "drag 剣 Image3", "click ボタンスキル発動",
        "click スキル攻撃", "click ボタンキャンセル"});
  for (const char* opens : {"アイテム", "説得"}) {
    SCOPED_TRACE(opens);
    d.run(std::string("click ") + opens);
    EXPECT_TRUE(d.visible("スキル攻撃"));
    EXPECT_FALSE(d.enabled("スキル攻撃"));
    play({"click スキル攻撃"});
    EXPECT_FALSE(d.visible("ボタン1"));
    d.run(std::string("click ") +
          (opens == std::string("アイテム") ? "アイテムキャンセル" : "ボタンキャンセル"));
    EXPECT_TRUE(d.enabled("スキル攻撃"));
  }
  // After a potion the turn is over; the next skill's attack button works again.
  play({"click アイテム", "click 薬A"});
  EXPECT_FALSE(d.visible("スキル攻撃"));
  monstersAct();
  play({"drag 剣 Image1", "drag 剣 Image2", "drag 剣 Image3", "click ボタンスキル発動"});
  EXPECT_TRUE(d.enabled("スキル攻撃"));
  play({"click スキル攻撃"});
  EXPECT_TRUE(d.visible("ボタン1"));
}

// The charge ends the turn but keeps the skill paid for: the next plain hit carries it.
TEST_F(BattleCommands, ACancelledSkillStillPowersTheHitAfterACharge) {
  Record r = villagerRecord();
  r[MP] = 100;
  r[SwordPower] = 5;
  r[BonusAttack] = 0;
  r[Focus] = 0;
  r[Spirit] = 0;
  r[BonusSpirit] = 0;
  Driver& d = open(r);
  play({"drag 剣 Image1", "drag 剣 Image2", "drag 剣 Image3", "click ボタンスキル発動",
        "click スキル攻撃", "click ボタンキャンセル", "rolls 0 0", "click ためる"});
  EXPECT_EQ(d.text("オーバーブレイク"), "1");
  monstersAct();
  // Roll 1 + sword 5 + みだれ斬り 10 - defense 1 + overbreak 1.
  play({"click 普通攻撃", "rolls 0", "click ボタン1"});
  EXPECT_EQ(d.text("メッセージ2"), "混乱した村人に16ダメージを与えた");
}

TEST_F(BattleCommands, SpiritSongHealsUpToMaxHp) {
  Record r = villagerRecord();
  r[HP] = 140;  // of 149; the song heals floor((10 + 12) * 1.2) = 26
  Driver& d = open(r);
  play({"drag 土 Image1", "drag 水 Image2", "drag 盾 Image3", "click ボタンスキル発動"});
  EXPECT_EQ(d.text("メッセージ1"), d.text("名前") + "は、精霊の歌を放った！");
  EXPECT_EQ(d.text("メッセージ2"), d.text("名前") + "は、ＨＰが26回復した。");
  EXPECT_TRUE(d.visible("防御へ"));
  EXPECT_FALSE(d.visible("スキル攻撃"));
  play({"click 防御へ"});
  const int hp = d.text("現在HP表示").toInt();
  EXPECT_LE(hp, 149);
  EXPECT_GE(hp, 149 - 15);  // three villagers hit for 0..5 each
  play({"click 防御終了"});
  EXPECT_EQ(leave()[HP], hp);
}

TEST_F(BattleCommands, ChargeRaisesOverbreakAndMp) {
  Record r = villagerRecord();
  r[MP] = 100;  // of 108
  Driver& d = open(r);
  // Focus 36 + Spirit 33 gives 13; rolls 3 and then 10 MP (capped at 108).
  play({"rolls 0.4 0.95", "click ためる"});
  EXPECT_EQ(d.text("メッセージ1"), d.text("名前") + "のオーバーブレイクは、16上昇した");
  EXPECT_EQ(d.text("メッセージ2"), d.text("名前") + "のＭＰは10回復した");
  EXPECT_EQ(d.text("オーバーブレイク"), "16");
  EXPECT_EQ(d.text("現在MP表示"), "108");
  EXPECT_FALSE(d.enabled("ためる"));
  EXPECT_TRUE(d.visible("防御へ"));
  monstersAct();
  play({"rolls 0 0", "click ためる"});
  EXPECT_EQ(d.text("オーバーブレイク"), "30");
}

TEST_F(BattleCommands, PersuadeAVillagerAndCarryItsSpirit) {
  Record r = villagerRecord();
  r[Charm] = 10;
  r[SpiritBody] = 7;
  r[SpiritPlace] = 3;
  r[BonusDefense] = 4;
  Driver& d = open(r);
  play({"click 説得"});
  EXPECT_EQ(d.text("メッセージ1"), "説得対象を選択してください");
  EXPECT_EQ(d.text("ボタン説得1"), "混乱した村人");
  EXPECT_EQ(d.text("ボタン説得3"), "混乱した巫女");
  EXPECT_TRUE(d.visible("ボタンキャンセル"));
  EXPECT_FALSE(d.enabled("説得"));

  // Roll 1: score 10 + 1 - 1 = 10 fails and the monsters act.
  play({"rolls 0", "click ボタン説得1"});
  EXPECT_EQ(d.text("メッセージ1"), "混乱した村人は説得されなかった・・・");
  EXPECT_FALSE(d.visible("ボタン説得1"));
  EXPECT_TRUE(d.visible("防御へ"));
  monstersAct();

  // Roll 2: score 11 succeeds.
  play({"click 説得", "rolls 0.06", "click ボタン説得1"});
  EXPECT_EQ(d.text("メッセージ1"), d.text("名前") + "は今までの精神体を解放し、");
  EXPECT_EQ(d.text("メッセージ2"), "混乱した村人の精神体をとりこんだ");
  EXPECT_FALSE(d.visible("モンスター画像1"));
  EXPECT_TRUE(d.visible("説得終了"));
  play({"click 説得終了"});
  EXPECT_EQ(d.text("メッセージ1"), "モンスターの攻撃！");
  monstersAct();

  // The persuaded monster is gone from the choice.
  play({"click 説得"});
  EXPECT_FALSE(d.visible("ボタン説得1"));
  play({"click ボタンキャンセル"});
  EXPECT_EQ(d.text("メッセージ1"), "どうしますか？");
  EXPECT_TRUE(d.enabled("説得"));

  Record saved = leave();
  EXPECT_EQ(saved[SpiritBody], 2);
  EXPECT_EQ(saved[SpiritPlace], 5);
  EXPECT_EQ(saved[BonusAttack], 1);
  EXPECT_EQ(saved[BonusDefense], 0);

  // The status screen's spirit page shows the new spirit body.
  play({"click Image1", "click Image2"});
  ASSERT_EQ(d.screen(), "精神体");
  EXPECT_EQ(d.text("精神体名前"), "混乱した村人");
  EXPECT_EQ(d.text("出現場所"), "魔都");
  EXPECT_EQ(d.text("付加攻撃力"), "1");
  EXPECT_EQ(d.text("付加防御力"), "0");
  EXPECT_TRUE(d.visible("精神体28"));
  EXPECT_FALSE(d.visible("精神体7"));
}

TEST_F(BattleCommands, PersuadingTheLastMonsterEndsTheBattle) {
  Record r = villagerRecord();
  r[Charm] = 200;
  Driver& d = open(r);
  for (const char* button : {"ボタン説得1", "ボタン説得2", "ボタン説得3"}) {
    play({"click 説得"});
    d.run(std::string("click ") + button);
    play({"click 説得終了"});
    if (std::string(button) != "ボタン説得3")
      monstersAct();
  }
  EXPECT_EQ(d.text("メッセージ1"), "モンスターは全滅した");
  play({"click 戦闘終了ボタン"});
  // Persuaded monsters pay nothing.
  EXPECT_EQ(d.text("メッセージ2"), d.text("名前") + "は0ゴールドを得た");
  EXPECT_EQ(d.text("メッセージ3"), d.text("名前") + "は0経験値を得た");
  EXPECT_EQ(driver->record()[SpiritBody], 4);
}

TEST_F(BattleCommands, PotionPanelShowsCountsAndDrinks) {
  Record r = villagerRecord();  // potions 2 1 0 2 1 0
  Driver& d = open(r);
  play({"click アイテム"});
  EXPECT_EQ(d.text("メッセージ1"), "どのアイテムを使用しますか？");
  EXPECT_TRUE(d.visible("アイテムシェイプ"));
  EXPECT_EQ(d.text("アイテムラベル"), "使用アイテム");
  const char* counts[][2] = {{"薬Aラベル", "2"},     {"薬Bラベル", "1"},
                             {"薬Cラベル", "0"},     {"魔法薬Aラベル", "2"},
                             {"魔法薬Bラベル", "1"}, {"魔法薬Cラベル", "0"}};
  for (auto [label, count] : counts)
    EXPECT_EQ(d.text(label), count) << label;
  EXPECT_FALSE(d.enabled("普通攻撃"));

  // A small healing potion at full HP is still used up and tells its roll.
  play({"rolls 0", "click 薬A"});
  EXPECT_EQ(d.text("メッセージ1"), d.text("名前") + "のＨＰが7回復した");
  EXPECT_EQ(d.text("現在HP表示"), "149");
  EXPECT_FALSE(d.visible("薬A"));
  EXPECT_FALSE(d.visible("アイテムシェイプ"));
  EXPECT_FALSE(d.enabled("普通攻撃"));
  monstersAct();

  play({"click アイテム"});
  EXPECT_EQ(d.text("薬Aラベル"), "1");
  play({"click アイテムキャンセル"});
  EXPECT_EQ(d.text("メッセージ1"), "どうしますか？");
  EXPECT_FALSE(d.visible("薬A"));
  EXPECT_TRUE(d.enabled("アイテム"));
  EXPECT_FALSE(d.visible("防御へ"));

  Record saved = leave();
  EXPECT_EQ(saved[HealPotionA], 1);
}

// The panel lies over the waiting commands, not over the monsters, and a click on each of
// its controls reaches that control, not a command beneath it.
TEST_F(BattleCommands, PotionPanelHidesNoMonsterAndTakesTheClicks) {
  Driver& d = open(villagerRecord());
  play({"click アイテム"});
  QWidget* page = d.activeScreen()->page();
  auto placeOf = [page](const char* name) {
    QWidget* control = page->findChild<QWidget*>(QString::fromUtf8(name));
    EXPECT_NE(control, nullptr) << name;
    return control ? QRect(control->mapTo(page, QPoint()), control->size()) : QRect();
  };
  const QRect panel = placeOf("アイテムシェイプ");
  for (const char* monster : {"モンスター画像1", "モンスター画像2", "モンスター画像3"}) {
    ASSERT_TRUE(d.visible(monster)) << monster;
    EXPECT_FALSE(placeOf(monster).intersects(panel)) << monster;
  }
  for (const char* control : {"薬A", "薬B", "薬C", "魔法薬A", "魔法薬B", "魔法薬C", "薬Aラベル",
                              "魔法薬Cラベル", "アイテムキャンセル", "アイテムラベル"}) {
    EXPECT_TRUE(panel.contains(placeOf(control))) << control;
    QWidget* met = page->childAt(placeOf(control).center());
    EXPECT_EQ(met ? met->objectName().toStdString() : std::string(), control);
  }
}

// Nothing of the command frame beneath shows through the panel: wherever the panel itself
// is the top control, the picture is its own colour.
TEST_F(BattleCommands, PotionPanelIsOpaque) {
  Driver& d = open(villagerRecord());
  play({"click アイテム"});
  QWidget* page = d.activeScreen()->page();
  QWidget* panel = page->findChild<QWidget*>(QStringLiteral("アイテムシェイプ"));
  ASSERT_NE(panel, nullptr);
  const QImage picture = page->grab().toImage();
  const QRect inside(panel->mapTo(page, QPoint()), panel->size());
  const QColor plate(0x10, 0x14, 0x28);
  int looked = 0;
  int differ = 0;
  // Clear of the rim and its rounded corners.
  for (int y = inside.top() + 8; y < inside.bottom() - 8; ++y) {
    for (int x = inside.left() + 8; x < inside.right() - 8; ++x) {
      if (page->childAt(x, y) != panel)
        continue;
      ++looked;
      if (picture.pixelColor(x, y) != plate)
        ++differ;
    }
  }
  EXPECT_GT(looked, 1000);
  EXPECT_EQ(differ, 0);
}

TEST_F(BattleCommands, LargeMagicPotionFillsMpAtOnce) {
  Record r = villagerRecord();
  r[MP] = 5;
  r[MagicPotionC] = 1;
  Driver& d = open(r);
  play({"click アイテム", "click 魔法薬C"});
  EXPECT_EQ(d.text("メッセージ1"), d.text("名前") + "のＭＰが全回復した");
  EXPECT_EQ(d.text("現在MP表示"), "108");
  monstersAct();
  EXPECT_EQ(leave()[MagicPotionC], 0);
}

TEST_F(BattleCommands, NoPotionLeftKeepsTheTurn) {
  Driver& d = open(villagerRecord());
  play({"click アイテム", "click 薬C"});
  EXPECT_EQ(d.text("メッセージ1"), "アイテムがありません");
  EXPECT_TRUE(d.visible("アイテム終了"));
  EXPECT_FALSE(d.visible("防御へ"));
  EXPECT_TRUE(d.enabled("ためる"));
  play({"click アイテム終了"});
  EXPECT_EQ(d.text("メッセージ1"), "どうしますか？");
  EXPECT_FALSE(d.visible("アイテム終了"));

  // Taking another command straight away clears the stale button, so the only way on is
  // the monsters' turn.
  play({"click アイテム", "click 薬C", "click ためる"});
  EXPECT_FALSE(d.visible("アイテム終了"));
  EXPECT_TRUE(d.visible("防御へ"));
}

TEST_F(BattleCommands, EveryBattleStartsWithEmptySlots) {
  Driver& d = open(villagerRecord());
  play({"drag 剣 Image1", "drag 剣 Image2"});
  leave();
  d.run("rolls 0");
  test_support::openBattle(d);
  play({"drag 剣 Image3"});
  EXPECT_FALSE(d.visible("ボタンスキル発動"));
  play({"drag 剣 Image1", "drag 剣 Image2", "click ボタンスキル発動"});
  EXPECT_EQ(d.text("メッセージ1"), d.text("名前") + "は、みだれ斬りを放った！");
}

// The whole round in one battle: a composed skill, a charge, a persuasion and a potion.
TEST_F(BattleCommands, OneBattleWithEveryCommand) {
  Record r = villagerRecord();
  r[LearnedFlurrySlash] = 0;
  r[Charm] = 10;
  Driver& d = open(r);
  play({"drag 剣 Image1", "drag 剣 Image2", "drag 剣 Image3", "click ボタンスキル発動",
        "click スキル攻撃", "click ボタン3"});
  EXPECT_EQ(d.text("メッセージ3"), "混乱した巫女は死んだ・・・");
  monstersAct();
  play({"click ためる"});
  monstersAct();
  play({"click 説得", "rolls 0.9", "click ボタン説得2", "click 説得終了"});
  monstersAct();
  play({"click アイテム", "click 魔法薬A"});
  monstersAct();

  Record saved = leave();
  EXPECT_EQ(saved[LearnedFlurrySlash], markers::kFlurrySlash);
  EXPECT_EQ(saved[SpiritBody], 3);
  EXPECT_EQ(saved[SpiritPlace], 5);
  EXPECT_EQ(saved[MagicPotionA], 1);
  EXPECT_EQ(saved[HealPotionA], 2);
  play({"click Image1", "click Image2"});
  ASSERT_EQ(d.screen(), "精神体");
  EXPECT_EQ(d.text("精神体名前"), "混乱した村娘");
  EXPECT_TRUE(d.visible("精神体29"));
}

}  // namespace
}  // namespace kaldren
