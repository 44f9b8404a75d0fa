/*
 * Tests the game's command-line parsing, the choice of save folder and the lookup of the examples
 * folder. Tables of ParseCase run argument lists through parseGameCommandLine and check the
 * outcome, the exit code, the options and a piece of the printed text. Tables of FolderCase build
 * a layout of temporary folders and check which folder resolveSaveFolder picks and makes. Tests
 * that change state for the whole process put the application version and the working directory
 * back before any assertion can end the test early.
 */
#include "ui/shell/command_line.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/guards.h"
#include "support/test_folder.h"
#include "ui/kit/language.h"

namespace kaldren::ui {
namespace {

using Outcome = CommandLine::Outcome;
using test_support::TempFolder;

// Puts "kaldren" in the program-name slot, so each case lists only the arguments after it; for
// example {"--scale", "1.5"} becomes kaldren --scale 1.5.
CommandLine parse(std::vector<QString> arguments) {
  QStringList line{QStringLiteral("kaldren")};
  for (const QString& argument : arguments)
    line << argument;
  return parseGameCommandLine(line);
}

// saveDir, fullscreen and scale are checked only for Play cases. textHas is matched as a
// substring, and an empty piece is held by any text, so Play cases pass "".
struct ParseCase {
  const char* name;
  std::vector<QString> arguments;
  Outcome outcome;
  std::optional<std::string> saveDir;
  bool fullscreen;
  std::optional<double> scale;
  const char* textHas;  // a piece the printed text must hold
};

// Test names and failures show the case's name, not its bytes.
void PrintTo(const ParseCase& c, std::ostream* out) {
  *out << c.name;
}

class ParseGameCommandLine : public ::testing::TestWithParam<ParseCase> {};

// Runs once for each ParseCase, under the name that PrintTo and the naming lambda give it.
TEST_P(ParseGameCommandLine, GivesOutcomeOptionsAndText) {
  const ParseCase& c = GetParam();
  const CommandLine line = parse(c.arguments);
  EXPECT_EQ(line.outcome, c.outcome) << line.text.toStdString();
  // Only Error gives exit code 2; Help and Version give 0, the same as Play.
  EXPECT_EQ(line.exitCode(), c.outcome == Outcome::Error ? 2 : 0);
  if (c.outcome == Outcome::Play) {
    // Maps a missing saveDir to nullopt and a present one to its string, so one optional
    // comparison covers both cases.
    EXPECT_EQ(line.options.saveDir ? std::optional(line.options.saveDir->string()) : std::nullopt,
              c.saveDir);
    EXPECT_EQ(line.options.fullscreen, c.fullscreen);
    EXPECT_EQ(line.options.scale, c.scale);
    // A line that starts play prints nothing; text is filled only for help, version and refusals.
    EXPECT_TRUE(line.text.isEmpty());
  }
  EXPECT_TRUE(line.text.contains(QString::fromUtf8(c.textHas))) << line.text.toStdString();
}

// The same "--help" line is checked against Japanese and English pieces in separate cases, so the
// help text must hold both languages. gtest needs each case name to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseGameCommandLine,
    ::testing::Values(
        ParseCase{"Nothing", {}, Outcome::Play, std::nullopt, false, std::nullopt, ""},
        ParseCase{
            "SaveDir", {"--save-dir", "play"}, Outcome::Play, "play", false, std::nullopt, ""},
        ParseCase{"SaveDirJoined",
                  {"--save-dir=ある/フォルダ"},
                  Outcome::Play,
                  "ある/フォルダ",
                  false,
                  std::nullopt,
                  ""},
        ParseCase{"FullscreenAndScale",
                  {"--fullscreen", "--scale", "1.5"},
                  Outcome::Play,
                  std::nullopt,
                  true,
                  1.5,
                  ""},
        ParseCase{"ScaleHighest", {"--scale=4"}, Outcome::Play, std::nullopt, false, 4.0, ""},
        ParseCase{"ScaleLowest", {"--scale", "0.5"}, Outcome::Play, std::nullopt, false, 0.5, ""},
        // Both languages, every option, and where the save file goes.
        ParseCase{
            "HelpInJapanese", {"--help"}, Outcome::Help, {}, false, {}, "この説明を表示します。"},
        ParseCase{"HelpInEnglish", {"--help"}, Outcome::Help, {}, false, {}, "Show this help."},
        ParseCase{"HelpShort", {"-h"}, Outcome::Help, {}, false, {}, "--scale <N>"},
        ParseCase{"HelpNamesTheCommand", {"--help"}, Outcome::Help, {}, false, {}, " kaldren ["},
        ParseCase{"HelpSaveDir", {"--help"}, Outcome::Help, {}, false, {}, "--save-dir <DIR>"},
        ParseCase{"HelpFullscreen", {"--help"}, Outcome::Help, {}, false, {}, "--fullscreen"},
        ParseCase{"HelpRecord", {"--help"}, Outcome::Help, {}, false, {}, "--record <FILE>"},
        ParseCase{"RecordNeedsAFile",
                  {"--record", ""},
                  Outcome::Error,
                  {},
                  false,
                  {},
                  "--record needs a file to record in."},
        ParseCase{
            "HelpKeysInJapanese", {"--help"}, Outcome::Help, {}, false, {}, "Esc, パッド B: 戻る"},
        ParseCase{"HelpPadInEnglish",
                  {"--help"},
                  Outcome::Help,
                  {},
                  false,
                  {},
                  "F1, pad Start: the list"},
        ParseCase{"HelpKeysInEnglish",
                  {"--help"},
                  Outcome::Help,
                  {},
                  false,
                  {},
                  "Backspace: in battle, empty the last filled skill slot"},
        ParseCase{"HelpSaveFolderOrder",
                  {"--help"},
                  Outcome::Help,
                  {},
                  false,
                  {},
                  "else in the current folder if it holds qz_data"},
        // Help wins over a mistake later on the line, as a reader of the line would expect.
        ParseCase{"HelpBeforeAMistake",
                  {"--help", "--scale", "9"},
                  Outcome::Help,
                  {},
                  false,
                  {},
                  "Show this help."},
        ParseCase{"Version", {"--version"}, Outcome::Version, {}, false, {}, "kaldren "},
        ParseCase{"VersionShort", {"-v"}, Outcome::Version, {}, false, {}, "kaldren "},
        ParseCase{"UnknownOption",
                  {"--no-such-option"},
                  Outcome::Error,
                  {},
                  false,
                  {},
                  "'no-such-option'"},
        ParseCase{"UnknownOptionPointsToHelp",
                  {"--no-such-option"},
                  Outcome::Error,
                  {},
                  false,
                  {},
                  "kaldren --help"},
        ParseCase{"UnknownShortOption", {"-x"}, Outcome::Error, {}, false, {}, "'x'"},
        // Qt's own refusals come in both languages too.
        ParseCase{"UnknownOptionInJapanese",
                  {"--no-such-option"},
                  Outcome::Error,
                  {},
                  false,
                  {},
                  "知らないオプションです: 'no-such-option'"},
        ParseCase{"SaveDirWithoutValueInJapanese",
                  {"--save-dir"},
                  Outcome::Error,
                  {},
                  false,
                  {},
                  "--save-dir のあとに値を指定します。"},
        ParseCase{"SaveDirWithoutValueInEnglish",
                  {"--save-dir"},
                  Outcome::Error,
                  {},
                  false,
                  {},
                  "--save-dir needs a value after it."},
        ParseCase{"SaveDirEmpty",
                  {"--save-dir="},
                  Outcome::Error,
                  {},
                  false,
                  {},
                  "--save-dir needs a folder"},
        ParseCase{"ScaleWithoutValue", {"--scale"}, Outcome::Error, {}, false, {}, "--scale"},
        ParseCase{"ScaleNotANumber",
                  {"--scale", "big"},
                  Outcome::Error,
                  {},
                  false,
                  {},
                  "--scale needs a number"},
        ParseCase{"ScaleTooSmall",
                  {"--scale", "0.4"},
                  Outcome::Error,
                  {},
                  false,
                  {},
                  "from 0.5 to 4: 0.4"},
        ParseCase{"ScaleTooLarge", {"--scale", "4.01"}, Outcome::Error, {}, false, {}, "4.01"},
        ParseCase{"ScaleNaN", {"--scale", "nan"}, Outcome::Error, {}, false, {}, "nan"},
        ParseCase{"ScaleNegative", {"--scale", "-2"}, Outcome::Error, {}, false, {}, "-2"},
        ParseCase{"FlagWithValueInJapanese",
                  {"--fullscreen=yes"},
                  Outcome::Error,
                  {},
                  false,
                  {},
                  "--fullscreen は値をとりません。"},
        ParseCase{"FlagWithValueInEnglish",
                  {"--fullscreen=yes"},
                  Outcome::Error,
                  {},
                  false,
                  {},
                  "--fullscreen takes no value."},
        ParseCase{"StrayArgument",
                  {"qz_data"},
                  Outcome::Error,
                  {},
                  false,
                  {},
                  "Unexpected argument: qz_data"}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

// The Japanese edition loads Qt's own Japanese catalogue, which words Qt's refusals in
// Japanese; they are still recognised and given in both languages.
TEST(ParseGameCommandLineQtInJapanese, RefusalsStayBilingual) {
  // The guard is declared before applyLanguage, so the language switch is tied to this test's
  // scope.
  const test_support::LanguageGuard restore;
  applyLanguage(Language::Japanese);
  // One missing-value refusal and one flag given a value: with Qt's catalogue in Japanese, each
  // refusal must still carry its English sentence.
  for (const auto& [argument, english] :
       {std::pair{"--scale", "--scale needs a value after it."},
        std::pair{"--fullscreen=1", "--fullscreen takes no value."}}) {
    // Each argument is parsed alone, so the refusal comes from that option and not from a later
    // one.
    const CommandLine line = parse({QString::fromUtf8(argument)});
    EXPECT_TRUE(line.text.contains(QString::fromUtf8(english))) << line.text.toStdString();
  }
}

TEST(ParseGameCommandLineVersion, PrintsTheApplicationVersion) {
  // The version is saved and set back before the EXPECT, so a failure cannot leave "7.8.9" behind
  // for later tests.
  const QString before = QCoreApplication::applicationVersion();
  QCoreApplication::setApplicationVersion(QStringLiteral("7.8.9"));
  const CommandLine line = parse({"--version"});
  QCoreApplication::setApplicationVersion(before);
  // The whole text is compared: the program name, a space, the version and a newline.
  EXPECT_EQ(line.text, QStringLiteral("kaldren 7.8.9\n"));
}

// Names which of the three candidate folders should win, or that the call must fail.
enum class Expect { SaveDir, Current, User, Error };

// Each flag adds one piece to the layout. saveDirIsFile puts a plain file where the given folder
// would be.
struct FolderCase {
  const char* name;
  bool giveSaveDir;
  bool saveDirExists;
  bool saveDirIsFile;
  bool currentHoldsSave;
  bool userFolderKnown;
  Expect expect;
};

void PrintTo(const FolderCase& c, std::ostream* out) {
  *out << c.name;
}

class ResolveSaveFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ResolveSaveFolder, FollowsTheOrderAndMakesTheChosenFolder) {
  const FolderCase& c = GetParam();
  TempFolder root;
  // The given folder sits two levels under root and is made only when saveDirExists is set, so
  // GivenFolderIsMadeWhenMissing checks that the whole chain is created.
  const auto saveDir = root.path() / "given" / "deeper";
  const auto current = root.path() / "current";
  // This folder is never made beforehand, so whether it exists after the call shows whether
  // resolveSaveFolder made it.
  const auto user = root.path() / "home" / ".local" / "share" / "KALDREN";
  std::filesystem::create_directories(current);
  if (c.currentHoldsSave)
    test_support::writeBytes(current / "qz_data", "x");
  if (c.saveDirExists)
    std::filesystem::create_directories(saveDir);
  if (c.saveDirIsFile) {
    std::filesystem::create_directories(saveDir.parent_path());
    test_support::writeBytes(saveDir, "not a folder");
  }

  const SaveFolder result =
      resolveSaveFolder(c.giveSaveDir ? std::optional(saveDir) : std::nullopt, current,
                        c.userFolderKnown ? user : std::filesystem::path());

  switch (c.expect) {
    case Expect::SaveDir:
      EXPECT_EQ(result.folder, saveDir);
      break;
    case Expect::Current:
      EXPECT_EQ(result.folder, current);
      break;
    case Expect::User:
      EXPECT_EQ(result.folder, user);
      break;
    case Expect::Error:
      EXPECT_FALSE(result);
      EXPECT_FALSE(result.error.isEmpty());
      // A refused result has no folder to check, so the test ends here once the error text is
      // confirmed non-empty.
      return;
  }
  // ASSERT stops the test here, so the directory checks never run on a failed result.
  ASSERT_TRUE(result) << result.error.toStdString();
  EXPECT_TRUE(std::filesystem::is_directory(result.folder));
  // Only the chosen folder is made.
  EXPECT_EQ(std::filesystem::exists(user), c.expect == Expect::User);
}

// The order checked: a given folder beats a save in the current folder, which beats the user
// folder. GivenFileIsRefused expects an error even though the current folder holds a save, so a
// bad --save-dir does not fall back.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveSaveFolder,
    ::testing::Values(
        FolderCase{"GivenFolderBeatsASaveInTheCurrentFolder", true, true, false, true, true,
                   Expect::SaveDir},
        FolderCase{"GivenFolderIsMadeWhenMissing", true, false, false, false, true,
                   Expect::SaveDir},
        FolderCase{"GivenFileIsRefused", true, false, true, true, true, Expect::Error},
        FolderCase{"CurrentFolderWithASave", false, false, false, true, true, Expect::Current},
        FolderCase{"CurrentFolderWithASaveNeedsNoUserFolder", false, false, false, true, false,
                   Expect::Current},
        FolderCase{"UserFolderIsMadeOnFirstUse", false, false, false, false, true, Expect::User},
        FolderCase{"NoFolderAtAll", false, false, false, false, false, Expect::Error}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

// A relative "play" must come back absolute, joined to the process's working directory.
TEST(ResolveSaveFolderRelative, GivenRelativeFolderIsMadeAbsolute) {
  TempFolder root;
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(root.path());
  // The expected path is read through current_path() after the change, so it has the same absolute
  // form the process reports.
  const auto expected = std::filesystem::current_path() / "play";
  const SaveFolder result = resolveSaveFolder(std::filesystem::path("play"), root.path(), {});
  // The working directory is restored before the ASSERT, which could otherwise return with the
  // process still inside the temporary folder.
  std::filesystem::current_path(before);
  ASSERT_TRUE(result) << result.error.toStdString();
  EXPECT_EQ(result.folder, expected);
  EXPECT_TRUE(std::filesystem::is_directory(expected));
}

// Started from a folder that was deleted: an absolute --save-dir and the per-user folder
// still work, a relative --save-dir is refused with a message; nothing throws.
TEST(ResolveSaveFolderRelative, AWorkingFolderThatWasDeletedStopsNothingButARelativeFolder) {
  TempFolder root;
  const auto before = std::filesystem::current_path();
  const auto gone = root.path() / "gone";
  std::filesystem::create_directory(gone);
  std::filesystem::current_path(gone);
  // Removing the folder while it is the working directory leaves the process in a directory that
  // no longer exists.
  std::filesystem::remove(gone);
  GameOptions options;
  options.saveDir = root.path() / "saves";
  // This is the GameOptions overload; the same options value is reused with only saveDir changed
  // between the two calls.
  const SaveFolder absolute = resolveSaveFolder(options);
  options.saveDir = std::filesystem::path("saves");
  const SaveFolder relative = resolveSaveFolder(options);
  // The working directory is restored before any assertion, for the same reason as above.
  std::filesystem::current_path(before);
  ASSERT_TRUE(absolute) << absolute.error.toStdString();
  EXPECT_EQ(absolute.folder, root.path() / "saves");
  EXPECT_FALSE(relative);
  // The refusal must name --save-dir, so the player knows which option failed.
  EXPECT_TRUE(relative.error.contains("--save-dir")) << relative.error.toStdString();
}

// A folder name that is not text in the locale (an old episode's folder in Shift_JIS, in a
// UTF-8 locale) is kept as the bytes given, whichever way the option is written.
TEST(ParseGameCommandLine, TheSaveFolderIsKeptAsTheBytesGiven) {
  const std::string sjis = "/tmp/\x83\x5a\x81\x5b\x83\x75";  // "セーブ" in Shift_JIS
  const std::string other = "/tmp/other";
  // In the last case, --record takes the first "--save-dir" as its file name. The next --save-dir
  // then counts, and so does the last one given.
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    std::string expected;
  } cases[] = {
      {"separate value", {"--save-dir", sjis}, sjis},
      {"joined value", {"--save-dir=" + sjis}, sjis},
      {"the last one counts", {"--save-dir", other, "--save-dir=" + sjis}, sjis},
      {"after another option's value", {"--language", "en", "--save-dir", sjis}, sjis},
      {"after a recording's odd name", {"--record", "--save-dir", "--save-dir", sjis}, sjis},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The pointers point into c.arguments, which outlives the parse call within this loop pass.
    std::vector<const char*> argv{"kaldren"};
    for (const std::string& argument : c.arguments)
      argv.push_back(argument.c_str());
    // The argc/argv overload receives the raw bytes, and native() compares them byte for byte,
    // with no round trip through QString.
    const CommandLine line = parseGameCommandLine(static_cast<int>(argv.size()), argv.data());
    ASSERT_EQ(line.outcome, Outcome::Play) << line.text.toStdString();
    ASSERT_TRUE(line.options.saveDir);
    EXPECT_EQ(line.options.saveDir->native(), c.expected);
  }
}

// The examples folder is looked up as bin joined with relative; with the layout here,
// usr/bin/../share/kaldren/examples.
TEST(ExamplesFolder, InstalledBesideTheProgramElseTheSourceTreeElseNone) {
  TempFolder root;
  const auto bin = root.path() / "usr" / "bin";
  const auto installed = root.path() / "usr" / "share" / "kaldren" / "examples";
  const auto source = root.path() / "src" / "examples";
  const std::filesystem::path relative = "../share/kaldren/examples";
  std::filesystem::create_directories(bin);

  // With neither folder present the result is nullopt. With only the source folder, that folder is
  // returned. Once the installed folder exists it wins, and it equals installed element by
  // element, so the ".." is resolved rather than kept as usr/bin/../share/...
  EXPECT_EQ(examplesFolder(bin, relative, source), std::nullopt);
  std::filesystem::create_directories(source);
  EXPECT_EQ(examplesFolder(bin, relative, source), source);
  std::filesystem::create_directories(installed);
  EXPECT_EQ(examplesFolder(bin, relative, source), installed);
}

}  // namespace
}  // namespace kaldren::ui
