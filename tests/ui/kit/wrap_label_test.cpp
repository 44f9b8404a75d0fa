#include "ui/kit/wrap_label.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <ostream>
#include <string>

namespace kaldren::ui {
namespace {

struct WrapCase {
  const char* name;
  const char* text;
  int columns;  // the width, in full-width characters
  QStringList expected;
};

void PrintTo(const WrapCase& c, std::ostream* out) {
  *out << c.name;
}

class WrapLines : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapLines, LeavesNoScrapOnTheLastLine) {
  const WrapCase& c = GetParam();
  const QFont font(QStringLiteral("ＭＳ ゴシック"), 12);
  const QFontMetricsF metrics(font);
  const qreal width = metrics.horizontalAdvance(QChar(0x3000)) * c.columns + 0.5;
  const QStringList lines = wrapLines(QString::fromUtf8(c.text), font, width);
  EXPECT_EQ(lines, c.expected);
  for (const QString& line : lines)
    EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapLines,
    ::testing::Values(
        WrapCase{"FitsOnOneLine", "何を買っていかれますか？", 27, {"何を買っていかれますか？"}},
        // Qt alone leaves 「じゃよ。」's end alone; the break goes after the question.
        WrapCase{"BreaksAfterThePhrase",
                 "寺院に寄付をしてくれるのかのぉ？１回１００ＧＯＬＤじゃよ。",
                 27,
                 {"寺院に寄付をしてくれるのかのぉ？", "１回１００ＧＯＬＤじゃよ。"}},
        WrapCase{"NoPhraseNearTakesJustEnough",
                 "あいうえおかきくけこさしか？",
                 12,
                 {"あいうえおかきくけこ", "さしか？"}},
        WrapCase{"NoLineStartsWithASmallKana",
                 "あいうえおかきくけこっさか？",
                 12,
                 {"あいうえおかきくけ", "こっさか？"}},
        // The first start's boxes, 30 columns wide: Qt alone split 作成してく｜ださい and
        // キャ｜ラクター.
        WrapCase{"NoWordSplitInTheNewGameBox",
                 "キャラクターの新規作成は、シナリオ１「灰の旅人」で作成してください。",
                 30,
                 {"キャラクターの新規作成は、シナリオ１「灰の旅人」で", "作成してください。"}},
        WrapCase{"NoWordSplitInTheFirstStartBox",
                 "シナリオ３のクリアデータを別の場所から取り込むか、見本のキャラクターで"
                 "始めることができます。",
                 30,
                 {"シナリオ３のクリアデータを別の場所から取り込むか、見本の",
                  "キャラクターで始めることができます。"}},
        // A word never starts a line with the particle after a closing bracket, and a verb
        // with its okurigana (取り込む) stays whole.
        WrapCase{"ParticleStaysAfterTheBracket",
                 "あいうえおかきくけこ「灰の旅人」で取り込む。",
                 16,
                 {"あいうえおかきくけこ「灰の", "旅人」で取り込む。"}},
        WrapCase{"KeepsItsOwnLineBreaks", "短い。\n次の行です。", 27, {"短い。", "次の行です。"}},
        WrapCase{"EnglishBreaksAtSpaces",
                 "Will you donate to the temple? 100 GOLD.",
                 14,
                 {"Will you donate to the ", "temple? 100 GOLD."}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kaldren::ui
