// Pictures that carry words are named by those words, as a player reads them and a voice
// control user says them: the words drawn on the picture, or the caption printed under it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <string>

#include "drive/driver.h"
#include "support/test_folder.h"
#include "ui/kit/language.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/pictures.h"
#include "ui/shell/flow.h"
#include "ui/shell/game.h"
#include "ui/shell/screen.h"
#include "ui/shell/screen_id.h"

namespace kaldren::screens {
namespace {

using drive::Driver;
using test_support::exampleRecord;
using test_support::TempFolder;
using test_support::writeRecord;
using ui::Language;
using ui::PictureBox;
using ui::ScreenId;

QString nameOf(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(QAccessible::Name) : QString();
}

// The words drawn in a picture's file (its <text> elements), empty for a picture without.
QString drawnWords(const QString& picture) {
  QFile file(ui::pictureFile(picture));
  if (!file.open(QIODevice::ReadOnly))
    return {};
  static const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
  QStringList words;
  for (const auto& match : text.globalMatch(QString::fromUtf8(file.readAll())))
    words << match.captured(1).trimmed();
  return words.join(QLatin1Char(' '));
}

// Pictures whose words are the caption printed under them.
struct Captioned {
  ScreenId screen;
  const char* picture;
  const char* label;
};
const Captioned kCaptioned[] = {
    {ScreenId::Town, "Image4", "Label1"},              // 宿屋
    {ScreenId::Town, "Image5", "Label3"},              // 道具屋
    {ScreenId::Town, "image8", "Label7"},              // 寺院
    {ScreenId::Town, "Image2", "Label5"},              // ステータス
    {ScreenId::Town, "Image7", "Label6"},              // 魔都へ
    {ScreenId::Town, "Image3", "Label2"},              // 保存して終了
    {ScreenId::Town, "戻るアイコン", "出る"},          // the shop's and inn's door
    {ScreenId::Dungeon, "Image1", "Label1"},           // ステータス
    {ScreenId::Dungeon, "Image2", "Label2"},           // 保存終了
    {ScreenId::Status, "Image1", "Label4"},            // スキル
    {ScreenId::Status, "Image2", "Label5"},            // 精神体
    {ScreenId::Status, "アイテムアイコン", "Label3"},  // アイテム
    {ScreenId::Status, "戻るアイコン", "Label2"},      // 戻る
    {ScreenId::Items, "戻るアイコン", "Label12"},      // 戻る
    {ScreenId::Spirit, "戻るアイコン", "戻るラベル"},  // 戻る
};

class PictureWords : public testing::TestWithParam<Language> {};

TEST_P(PictureWords, DrawnWordsAreTheName) {
  TempFolder folder;
  writeRecord(folder.path(), exampleRecord());
  Driver driver(folder.path(), 5, GetParam(), {});
  int named = 0;
  for (ScreenId id : ui::kAllScreens) {
    driver.game().flow().open(id);
    ui::Screen* screen = driver.game().flow().find(id);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->page(), nullptr);
    for (PictureBox* box : screen->page()->findChildren<PictureBox*>()) {
      const QString words = drawnWords(box->picture());
      if (words.isEmpty())
        continue;
      ++named;
      EXPECT_EQ(nameOf(box), words)
          << ui::screenName(id).toStdString() << ' ' << box->objectName().toStdString();
    }
  }
  // The title's five, the story screens' 次へ and the staff screen's 戻る at least.
  EXPECT_GE(named, 8);
}

TEST_P(PictureWords, CaptionedPicturesAreNamedByTheirCaption) {
  TempFolder folder;
  writeRecord(folder.path(), exampleRecord());
  Driver driver(folder.path(), 5, GetParam(), {});
  for (const Captioned& c : kCaptioned) {
    SCOPED_TRACE(ui::screenName(c.screen).toStdString() + ' ' + c.picture);
    driver.game().flow().open(c.screen);
    ui::Screen* screen = driver.game().flow().find(c.screen);
    ASSERT_NE(screen, nullptr);
    auto* box = screen->page()->findChild<PictureBox*>(QString::fromUtf8(c.picture));
    auto* label = screen->page()->findChild<QLabel*>(QString::fromUtf8(c.label));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->text().isEmpty());
    EXPECT_EQ(nameOf(box), label->text());
    // What the picture does is still told, as its description, where it says more.
    if (!box->toolTip().isEmpty() && box->toolTip() != label->text()) {
      EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description),
                box->toolTip());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, PictureWords,
                         testing::Values(Language::Japanese, Language::English),
                         [](const testing::TestParamInfo<Language>& info) {
                           return info.param == Language::Japanese ? "Japanese" : "English";
                         });

}  // namespace
}  // namespace kaldren::screens
