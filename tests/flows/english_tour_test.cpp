/*
 * Plays four legs of the game from example saves through the driver, once in the English edition
 * and once in the Japanese. Each leg reads its example save, optionally moves it to a dungeon
 * cell, writes it to a temporary folder, and runs its steps in order. A step that names a control
 * and a Japanese text compares that control's text with the current edition's string, after
 * putting the character's name in. In the English run, every step also checks two things: that no
 * visible caption, box or control shows Japanese apart from the name, and that each plain one-line
 * label is wide enough for its text.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>
#include <filesystem>
#include <string>
#include <vector>

#include "core/name_codec.h"
#include "core/save_file.h"
#include "drive/driver.h"
#include "support/test_folder.h"
#include "ui/kit/language.h"
#include "ui/kit/picture_box.h"
#include "ui/shell/screen.h"

namespace kaldren {

using drive::Driver;
using ui::Language;
namespace {

// Kana, kanji, Japanese punctuation and full-width letters and digits. The map's grid of
// symbols (■ □ † ▲ ▼ ☆ and the full-width space and dollar that keep it square) is drawn the
// same in both editions and is not text.
bool hasJapanese(const QString& text) {
  // Static, so the pattern is compiled once. U+3000, the full-width space, sits just below the
  // first range and U+FF04, the full-width dollar, falls in the gap between the last two, so
  // neither counts as Japanese.
  static const QRegularExpression japanese(
      QStringLiteral("[\\x{3001}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF01}-\\x{FF03}"
                     "\\x{FF05}-\\x{FF9F}]"));
  return japanese.match(text).hasMatch();
}

// One step of the tour: a driver line, then (when control is set) what that control shows in
// each edition. "{name}" stands for the character's name.
struct Step {
  const char* line;
  // play() compares texts only when both control and japanese are set; a step with only a line
  // just runs it, while the English checks still follow every step.
  const char* control = nullptr;
  const char* japanese = nullptr;
  const char* english = nullptr;
};

struct Leg {
  const char* name;
  const char* save;  // an example save file
  // floor, x and y are read only when moveTo is true.
  bool moveTo;       // then the save is placed on floor, x, y first
  int floor, x, y;
  std::vector<Step> steps;
};

// The master of the underground city falls to nine plain hits of the highest roll.
std::vector<Step> toTheEnd() {
  // Continue, one step right onto the boss's cell, then open the fight.
  std::vector<Step> steps = {{"click ボタンcontinue"}, {"key RIGHT"}, {"click ボス戦闘へ"}};
  for (int hit = 1; hit <= 9; ++hit) {
    // The roll is queued after the attack is chosen and before ボタン2, the click that lands the hit.
    steps.insert(steps.end(), {{"click 普通攻撃"}, {"rolls 0.99"}, {"click ボタン2"}});
    // No monsters' turn follows the ninth hit, so the list holds 3 + 9×3 + 8×2 = 46 steps before
    // the two closing ones.
    if (hit < 9)
      steps.insert(steps.end(), {{"click 防御へ"}, {"click 防御終了"}});
  }
  // A control with no texts: this step adds no comparison, and the English checks run after it as
  // after any other.
  steps.push_back({"click 戦闘終了ボタン", "Label2", nullptr, nullptr});
  steps.push_back({"click Image2", "パスワード表示", "パスワード「kaldrenstargate」",
                   "Password: “kaldrenstargate”"});
  return steps;
}

const std::vector<Leg>& tour() {
  // Built on the first call and kept for the program's life; ValuesIn reads it when the suite is
  // instantiated.
  static const std::vector<Leg> legs = {
      {"TitleTownAndCharacterScreens",
       "qz_data",
       false,
       0,
       0,
       0,
       {
           {"click ボタンabout", "Label4", "～ シナリオ４ ： 星砂の門 ～",
            "~ Scenario 4: The Star-Sand Gate ~"},
           {"click Command1"},
           {"click ボタンstaff", "Label12", "そして、シリーズを最後まで遊んでくださった皆様へ。",
            "And to everyone who played the series to the very end."},
           {"click Image1"},
           {"click ボタンnewgame"},
           {"click ボタンcontinue"},
           {"click next1", "町の名", "エルサーナ城下町", "Elsana Castle Town"},
           {"click Image5", "メッセージボックス", "いらっしゃいませ。何を買っていかれますか？",
            "Welcome! What would you like to buy?"},
           {"click 薬A", "お金表示", "ＧＯＬＤ:340", "GOLD:340"},
           {"click 戻るアイコン"},
           {"click Image4"},
           {"click 寝る", "メッセージボックス", "{name}のＨＰとＭＰは全回復した！",
            "{name}'s HP and MP are fully restored!"},
           {"click 戻るアイコン"},
           {"click image8"},
           {"rolls 0.5"},
           {"click 寄付", "メッセージボックス",
            "祈っておいてやったぞい。まだまだ寄付は受付中じゃよ。",
            "I've said a prayer for ye. Donations are still most welcome."},
           {"click 戻るアイコン"},
           {"click Image2", "腕力label", "腕   力", "Strength"},
           {"click 剣アイコン"},
           {"click アイテムアイコン", "イベントアイテム", nullptr, nullptr},
           {"click 戻るアイコン"},
           {"click Image1", "見出しスキル名1", "スキル名", "Skill"},
           {"click 戻るアイコン"},
           {"click Image2", "出現場所", "精霊の洞窟", "Cave of Spirits"},
           {"click 戻るアイコン"},
       }},
      {"DungeonSignAndBattle",
       "qz_data_battle_canteen_guard",
       false,
       0,
       0,
       0,
       {
           {"click ボタンcontinue", "階数label", "地下 1 階", "Floor B1"},
           {"key UP", "メッセージ1", "受付カウンターらしき所に、何者かが立っている。",
            "Someone stands at what looks like a reception counter."},
           {"click ボス戦闘へ", "メッセージ1", "食堂の番人が現れた", "Canteen Guard appeared!"},
           {"drag 剣 Image1"},
           {"drag 剣 Image2"},
           {"drag 剣 Image3"},
           {"click ボタンスキル発動", "メッセージ1", "{name}は、みだれ斬りを放った！",
            "{name} unleashed Flurry Slash!"},
           {"click スキル攻撃"},
           {"rolls 0.99"},
           {"click ボタン2"},
           {"rolls 0.5 0.9"},
           {"click 防御へ", "メッセージ1", "食堂の番人の大きな鎖鎌で、3のダメージ。",
            "Canteen Guard uses great chain sickle for 3 damage."},
           {"click 防御終了"},
           {"rolls 0.5 0.5"},
           {"click ためる", "メッセージ1", "{name}のオーバーブレイクは、41上昇した",
            "{name}'s Overbreak rose by 41."},
           {"click 防御へ"},
           {"click 防御終了"},
           {"click アイテム", "アイテムラベル", "使用アイテム", "Use which item?"},
           {"rolls 0.5"},
           {"click 薬A", "メッセージ1", "{name}のＨＰが10回復した", "{name} recovered 10 HP."},
           {"click 防御へ"},
           {"click 防御終了"},
           {"click 説得"},
           {"rolls 0.5"},
           {"click ボタン説得2", "メッセージ1", "食堂の番人は説得できません！",
            "Canteen Guard cannot be persuaded!"},
           {"click 防御へ"},
           {"click 防御終了"},
           {"click 普通攻撃"},
           {"rolls 0.99"},
           {"click ボタン2"},
           {"click 戦闘終了ボタン", "メッセージ4", "{name}はレベルが上がった！",
            "{name} went up a level!"},
           {"click 戦闘終了ボタン2"},
           {"rolls 0.5"},
           {"key UP", "メッセージ1", "扉を開けました。", "You opened the door."},
           {"key UP", "メッセージ2", "「レストラン」", "“Restaurant”"},
       }},
      {"Treasure",
       "qz_data_dungeon",
       true,
       1,
       11,
       13,
       {
           {"click ボタンcontinue"},
           {"rolls 0.5"},
           {"key LEFT", "メッセージ2", "「盗賊の指輪」を手に入れた！",
            "You got the “Thief's Ring”!"},
       }},
      {"ScenarioEndAndPassword", "qz_data_battle_zoma", false, 0, 0, 0, toTheEnd()},
  };
  return legs;
}

void PrintTo(const Leg& leg, std::ostream* out) {
  *out << leg.name;
}

QString withName(const char* text, const QString& name) {
  // Replaces every occurrence of the placeholder, so a text may use the name more than once.
  return QString::fromUtf8(text).replace(QStringLiteral("{name}"), name);
}

// Every label and button the player can see, the caption and every message box.
void expectNoJapanese(Driver& driver, const QString& name, const std::string& where) {
  // The driver's snapshot of the screen, read through its "title", "dialogs" and "controls" keys.
  const QJsonObject state = driver.show();
  EXPECT_FALSE(hasJapanese(state["title"].toString()))
      << where << ": caption " << state["title"].toString().toStdString();
  for (const auto& dialog : state["dialogs"].toArray()) {
    QString text = dialog.toString();
    // remove() takes every copy of the name out first, since a name made of kana would otherwise
    // always fail.
    EXPECT_FALSE(hasJapanese(text.remove(name))) << where << ": box " << text.toStdString();
  }
  const QJsonObject controls = state["controls"].toObject();
  for (auto it = controls.begin(); it != controls.end(); ++it) {
    const QJsonObject control = it.value().toObject();
    // Pictures report their catalogue name, which the player never reads; the language
    // choice names each language in its own words.
    if (!control["visible"].toBool() || it.key() == QStringLiteral("日本語選択"))
      continue;
    // A control counts as a picture when the active page has a PictureBox child with that object
    // name.
    if (driver.activeScreen()->page()->findChild<ui::PictureBox*>(it.key()))
      continue;
    QString text = control["text"].toString();
    EXPECT_FALSE(hasJapanese(text.remove(name)))
        << where << ": " << it.key().toStdString() << " shows "
        << control["text"].toString().toStdString();
  }
}

// A one-line label shows its whole text: English words are longer than the Japanese the
// boxes were laid out for ("Weapon" beside the weapon's name).
void expectWordsFit(Driver& driver, const std::string& where) {
  for (QLabel* label : driver.activeScreen()->page()->findChildren<QLabel*>()) {
    // Skips hidden labels, wrapping or multi-line ones, empty ones, and any QLabel subclass, since
    // the exact meta-object comparison lets only plain QLabel through.
    if (!label->isVisible() || label->wordWrap() || label->text().contains(QLatin1Char('\n')) ||
        label->metaObject() != &QLabel::staticMetaObject || label->text().isEmpty())
      continue;
    // The text's width in pixels in the label's own font, compared with the area inside its frame
    // and margins.
    const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
    EXPECT_LE(needed, label->contentsRect().width())
        << where << ": " << label->objectName().toStdString() << " cuts "
        << label->text().toStdString();
  }
}

class EnglishTour : public testing::TestWithParam<Leg> {};

// The ASSERTs here end only this helper, so a failed step stops the rest of the leg but not the
// test.
void play(const Leg& leg, Language language) {
  test_support::TempFolder folder;
  Record record;
  // readSaveFile returns false on success, as the dungeon tests' own helper also expects.
  ASSERT_FALSE(
      readSaveFile(std::filesystem::path(KALDREN_SOURCE_DIR) / "examples" / leg.save, record));
  if (leg.moveTo) {
    record[Floor] = leg.floor;
    record[PosX] = leg.x;
    record[PosY] = leg.y;
  }
  test_support::writeRecord(folder.path(), record);
  // Taken from the record before play starts, so every step checks against the name the save
  // holds.
  const QString name = QString::fromStdString(characterNameText(record));
  Driver driver(folder.path(), 1, language);
  for (const Step& step : leg.steps) {
    // Names the leg and the line just run in each failure message.
    const std::string where = std::string(leg.name) + " after " + step.line;
    ASSERT_NO_THROW(driver.run(step.line)) << where;
    if (step.control && step.japanese) {
      // A step gives both texts whenever it gives one, so the English run never reads a null here.
      const char* expected = language == Language::English ? step.english : step.japanese;
      EXPECT_EQ(driver.text(QString::fromUtf8(step.control)).toStdString(),
                withName(expected, name).toStdString())
          << where;
    }
    // The Japanese run checks only the listed texts; Japanese is its expected output.
    if (language == Language::English) {
      expectNoJapanese(driver, name, where);
      expectWordsFit(driver, where);
    }
  }
}

// Each leg runs twice, once under each of these two tests, each time from a fresh folder.
TEST_P(EnglishTour, ShowsNoJapaneseButTheName) {
  play(GetParam(), Language::English);
}

TEST_P(EnglishTour, TheJapaneseGameShowsItsOwnTexts) {
  play(GetParam(), Language::Japanese);
}

// Test names come from the legs' names, which therefore must be unique and valid in a test name.
INSTANTIATE_TEST_SUITE_P(Legs, EnglishTour, testing::ValuesIn(tour()),
                         [](const testing::TestParamInfo<Leg>& info) { return info.param.name; });

}  // namespace
}  // namespace kaldren
