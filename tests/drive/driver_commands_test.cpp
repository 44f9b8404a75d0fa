// The driver's command table is the one source of its script language: lines are read by it,
// refused by it with the usage it knows, and docs/driver.md shows exactly the table
// (KALDREN_UPDATE_DOCS=1 rewrites it from it).
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <set>

#include "drive/driver.h"
#include "support/test_folder.h"

namespace kaldren::drive {
namespace {

using test_support::TempFolder;

TEST(DriverCommands, LinesAreReadByTheTable) {
  std::set<std::string> names;
  for (const DriverCommand& command : Driver::commands())
    EXPECT_TRUE(names.insert(command.name).second) << command.name;

  TempFolder folder;
  Driver driver(folder.path(), 1);
  struct Case {
    const char* line;
    const char* error;  // "" when the line runs
  };
  const Case cases[] = {
      {"", ""},
      {"   # only a comment", ""},
      {"show # the rest is a comment", ""},
      {"rolls 0.5 0.25", ""},
      {"wait 1", ""},
      {"jump", "unknown command jump"},
      {"click", "click takes NAME"},
      {"click A B", "click takes NAME"},
      {"show now", "show takes no arguments"},
      {"wait 0", "wait takes a time in milliseconds, 1 to 600000"},
      {"rolls", "rolls takes V1 V2 ..."},
      {"rolls 1", "rolls takes numbers in [0, 1), not 1"},
      {"answer maybe",
       "answer yes, answer no, answer N for the N-th button of a choice, or answer - for a "
       "choice closed without one"},
      {"language fr", "language takes ja or en, not fr"},
      {"scale 9", "scale takes a number from 0.5 to 8, not 9"},
      {"expect-save Level", "expect-save takes SLOT VALUE, none or unreadable"},
      {"expect-save Nothing 1", "no slot named Nothing (kaldren-drive --slot-names lists them)"},
      {"expect-save Level x", "expect-save Level takes a whole number, not x"},
      {"expect-save unreadable", "the save file differs: expected unreadable, found none"},
      {"expect-save Level 1", "the save file differs at Level: expected 1, found none"},
      {"expect-save none", ""},
      {"click at 5000 1", "click at takes a point of the screen on top, 0 to 4096"},
      // A two-word command met with a second word it does not know names every form.
      {"pad",
       "pad takes: pad attach [xbox|playstation|nintendo], pad press BUTTON, "
       "pad hold BUTTON MS, pad stick DIRECTION, pad detach"},
      {"pad jump",
       "pad takes: pad attach [xbox|playstation|nintendo], pad press BUTTON, "
       "pad hold BUTTON MS, pad stick DIRECTION, pad detach"},
      {"pad hold A 0", "pad hold takes a time in milliseconds, 1 to 10000"},
      {"pad detach", "no pad attached"},
      {"glyphs 0", "glyphs takes a height in pixels, 1 to 1000"},
      {"glyphs 9 10", "glyphs takes [PX]"},
  };
  for (const Case& c : cases) {
    std::string error;
    try {
      driver.run(c.line);
    } catch (const DriverError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, c.error) << c.line;
  }
  EXPECT_EQ(driver.run("show").rfind("== show ==\nscreen: タイトル\n", 0), 0u);

  // Once the game has ended only the save file can still be read.
  driver.run("close");
  ASSERT_TRUE(driver.ended());
  EXPECT_EQ(driver.run("saved"), "== saved ==\nnone: the folder holds no save file");
  EXPECT_THROW(driver.run("show"), DriverError);
}

// Numbers written 0,5 for the test's lifetime: the system's German locale, else one compiled
// into a temporary folder from the system's locale sources.
class CommaDecimals {
 public:
  CommaDecimals() : before_(std::setlocale(LC_NUMERIC, nullptr)) {
    if (use("de_DE.UTF-8") || !folder_.isValid())
      return;
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                     QStringLiteral("UTF-8"), folder_.filePath(QStringLiteral("de_DE.UTF-8"))});
    localedef.waitForFinished(60000);
    qputenv("LOCPATH", folder_.path().toLocal8Bit());
    use("de_DE.UTF-8");
    qunsetenv("LOCPATH");
  }
  ~CommaDecimals() { std::setlocale(LC_NUMERIC, before_.c_str()); }
  bool active() const { return *std::localeconv()->decimal_point == ','; }

 private:
  static bool use(const char* name) { return std::setlocale(LC_NUMERIC, name) != nullptr; }
  std::string before_;
  QTemporaryDir folder_;
};

// Recordings are written with a point whatever the player's locale, and read back the same way.
TEST(DriverCommands, RollsAreReadWithAPointInAnyLocale) {
  CommaDecimals comma;
  if (!comma.active())
    GTEST_SKIP() << "no comma-decimal locale here (localedef and the locales package make one)";
  ASSERT_EQ(std::strtod("0.5", nullptr), 0.0);  // the C library now stops at the point

  TempFolder folder;
  Driver driver(folder.path(), 1);
  driver.run("rolls 0.5 0.25 0 0.9999999999999999 1e-05");
  for (double roll : {0.5, 0.25, 0.0, 0.9999999999999999, 1e-05})
    EXPECT_EQ(driver.random().next(), roll);
  for (const char* line : {"rolls 0,5", "rolls 0.5x", "rolls -0.1", "rolls nan"}) {
    EXPECT_THROW(driver.run(line), DriverError) << line;
  }
  EXPECT_EQ(driver.random().queued(), 0u);
}

TEST(DriverCommands, TheDocumentationShowsTheTable) {
  const QString begin =
      QStringLiteral("<!-- commands: written from the driver's command table -->\n");
  const QString end = QStringLiteral("<!-- end of commands -->");
  QFile file(QStringLiteral(KALDREN_SOURCE_DIR "/docs/driver.md"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QString text = QString::fromUtf8(file.readAll());
  file.close();
  const qsizetype from = text.indexOf(begin);
  const qsizetype to = text.indexOf(end);
  ASSERT_TRUE(from >= 0 && to > from) << "docs/driver.md has no command table markers";
  const QString shown = text.mid(from + begin.size(), to - from - begin.size());
  const QString table = QString::fromStdString(Driver::commandsMarkdown());
  if (shown != table && qEnvironmentVariableIsSet("KALDREN_UPDATE_DOCS")) {
    text.replace(from + begin.size(), shown.size(), table);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    return;
  }
  EXPECT_EQ(shown.toStdString(), table.toStdString())
      << "docs/driver.md: run the tests with KALDREN_UPDATE_DOCS=1 to rewrite it";
}

}  // namespace
}  // namespace kaldren::drive
