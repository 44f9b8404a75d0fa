/*
 * Turns the game's arguments into either options to play with or a text to print with its outcome,
 * and finds the folder that holds the save file. parseGameCommandLine fills a QCommandLineParser
 * with help, version, the shared options and --record, then checks the values one by one; the
 * first mistake returns through failure(), which adds the hint to --help. The argv overload runs
 * the text parse, then reads --save-dir again from the raw bytes. resolveSaveFolder picks the
 * folder and creates it through ensureFolder, and examplesFolder finds the sample saves. Every
 * message a player reads is built by bilingual, Japanese line first.
 */
#include "ui/shell/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <iterator>
#include <system_error>

#include "core/save_file.h"
#include "ui/shell/actions.h"

namespace kaldren::ui {
namespace {

// The option names, used both to declare the options and to look them up afterwards; "--save-dir"
// is also spelt out in the argv scan below, so a new name must change both.
const QString kSaveDir = QStringLiteral("save-dir");
const QString kFullscreen = QStringLiteral("fullscreen");
const QString kMute = QStringLiteral("mute");
const QString kSpeak = QStringLiteral("speak");
const QString kScale = QStringLiteral("scale");
const QString kLanguage = QStringLiteral("language");
const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");
const QString kRecord = QStringLiteral("record");

// Every line a player reads comes in Japanese first, then in English.
QString bilingual(const QString& japanese, const QString& english) {
  return japanese + QLatin1Char('\n') + english;
}

// A fresh CommandLine whose only contents are the Error outcome and the text, so exitCode() gives
// 2 and no option read before the mistake survives. The text is "kaldren: " and the problem, then
// the two hint lines and a final newline.
CommandLine failure(const QString& problem) {
  CommandLine line;
  line.outcome = CommandLine::Outcome::Error;
  line.text = QStringLiteral("kaldren: %1\n").arg(problem) +
              bilingual(QStringLiteral("使い方は kaldren --help で表示できます。"),
                        QStringLiteral("Try 'kaldren --help' for the options.")) +
              QLatin1Char('\n');
  return line;
}

// The name an option was given by, as Qt quotes it in its own error text.
QString quotedAfter(const char* qtTemplate, const QString& error) {
  // Qt's text in whatever language its translators made it, with the name in place of %1.
  const QString pattern = QCoreApplication::translate("QCommandLineParser", qtTemplate);
  // Escaping the whole template makes its literal parts (quotes, the final dot) match only
  // themselves; the escaped "%1" is then replaced by a capture group. For "Missing value after
  // '%1'." and the error "Missing value after '--scale'." the capture is "--scale"; any other text
  // gives an empty string.
  QString expression = QRegularExpression::escape(pattern);
  expression.replace(QRegularExpression::escape(QStringLiteral("%1")), QStringLiteral("(.*)"));
  const QRegularExpressionMatch match =
      QRegularExpression(QLatin1Char('^') + expression + QLatin1Char('$')).match(error);
  return match.hasMatch() ? match.captured(1) : QString();
}

QString pathText(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

// Makes folder exist; an empty text means it does.
QString ensureFolder(const std::filesystem::path& folder) {
  // The error_code overloads keep the filesystem calls from throwing; a failed test counts as
  // false.
  std::error_code error;
  if (std::filesystem::is_directory(folder, error))
    return {};
  if (std::filesystem::exists(folder, error)) {
    return bilingual(QStringLiteral("%1 はフォルダではありません。").arg(pathText(folder)),
                     QStringLiteral("%1 is not a folder.").arg(pathText(folder)));
  }
  // create_directories gives false both when it fails and when the folder appeared meanwhile; only
  // a set error is a failure.
  if (!std::filesystem::create_directories(folder, error) && error) {
    const QString reason = QString::fromLocal8Bit(error.message());
    return bilingual(
        QStringLiteral("セーブ用のフォルダ %1 を作れません: %2").arg(pathText(folder), reason),
        QStringLiteral("Cannot create the save folder %1: %2").arg(pathText(folder), reason));
  }
  return {};
}

// The folder is kept even when ensureFolder refused it, but the SaveFolder then converts to false.
SaveFolder chosen(const std::filesystem::path& folder) {
  return SaveFolder{folder, ensureFolder(folder)};
}

// The usage line names the command as it is typed ("kaldren"): Qt writes the path the program
// was started by, or a placeholder when the line is read before the application exists.
QString helpNamingTheCommand(QString help) {
  // Without an application there are no arguments to read, so the text Qt writes in their place is
  // searched for instead.
  const QString written = QCoreApplication::instance() ? QCoreApplication::arguments().value(0)
                                                       : QStringLiteral("<executable_name>");
  const qsizetype at = help.indexOf(written);
  // The name is replaced only when it is found before the first newline, that is on the usage
  // line. An empty name is skipped because indexOf finds it at 0, and a help text with no newline
  // gives -1, which no position is below.
  if (!written.isEmpty() && at >= 0 && at < help.indexOf(QLatin1Char('\n')))
    help.replace(at, written.size(), QStringLiteral("kaldren"));
  return help;
}

}  // namespace

// The checks run in a fixed order: unknown options, then a missing value, then an unexpected
// value, else Qt's own text is wrapped as it stands.
QString parseProblem(const QCommandLineParser& parser) {
  // Qt words these in English only; the player reads both languages like everywhere else.
  if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
    // Each unknown name in single quotes, separated by commas: {"x", "y"} becomes 'x', 'y'.
    const QString names =
        QLatin1Char('\'') + unknown.join(QStringLiteral("', '")) + QLatin1Char('\'');
    return bilingual(QStringLiteral("知らないオプションです: %1").arg(names),
                     QStringLiteral("Unknown option: %1").arg(names));
  }
  const QString error = parser.errorText();
  // Held in variables, so that the game's own catalogue does not take Qt's texts in.
  static const char* const kMissingValue = "Missing value after '%1'.";
  static const char* const kUnexpectedValue = "Unexpected value after '%1'.";
  // Matched against Qt's translation of the template, so the option name is still found when Qt's
  // message is not English.
  if (const QString option = quotedAfter(kMissingValue, error); !option.isEmpty()) {
    return bilingual(QStringLiteral("%1 のあとに値を指定します。").arg(option),
                     QStringLiteral("%1 needs a value after it.").arg(option));
  }
  if (const QString option = quotedAfter(kUnexpectedValue, error); !option.isEmpty()) {
    return bilingual(QStringLiteral("%1 は値をとりません。").arg(option),
                     QStringLiteral("%1 takes no value.").arg(option));
  }
  return bilingual(QStringLiteral("コマンドラインを読めません: %1").arg(error),
                   QStringLiteral("Cannot read the command line: %1").arg(error));
}

// The options given a value name (DIR, LANG, N) take a value; the others are flags that are only
// set or not set.
void addSharedOptions(QCommandLineParser& parser) {
  parser.addOption(QCommandLineOption(
      kSaveDir,
      bilingual(QStringLiteral("セーブファイル qz_data を DIR に置きます（なければ作ります）。"),
                QStringLiteral("Keep the save file qz_data in DIR (created when missing).")),
      QStringLiteral("DIR")));
  parser.addOption(QCommandLineOption(
      kLanguage,
      bilingual(QStringLiteral("言語を選びます: ja（日本語、既定）または en（英語）。"),
                QStringLiteral("Choose the language: ja (Japanese, the default) or en (English).")),
      QStringLiteral("LANG")));
  parser.addOption(QCommandLineOption(
      kFullscreen,
      bilingual(QStringLiteral("全画面で始めます。"), QStringLiteral("Start in full screen."))));
  parser.addOption(QCommandLineOption(
      kMute, bilingual(QStringLiteral("効果音を鳴らさずに始めます（この回だけ）。"),
                       QStringLiteral("Start with the sound effects off (for this run only)."))));
  parser.addOption(QCommandLineOption(
      kSpeak,
      bilingual(QStringLiteral(
                    "メッセージを読み上げて始めます（この回だけ。speech-dispatcher を使います）。"),
                QStringLiteral("Speak the messages aloud (for this run only; through "
                               "speech-dispatcher)."))));
  // The range in the help text comes from the same kMinScale and kMaxScale that readWindowOptions
  // checks against.
  parser.addOption(
      QCommandLineOption(kScale,
                         bilingual(QStringLiteral("画面を N 倍の大きさで表示します（%1〜%2）。")
                                       .arg(kMinScale)
                                       .arg(kMaxScale),
                                   QStringLiteral("Show the screens N times their size (%1 to %2).")
                                       .arg(kMinScale)
                                       .arg(kMaxScale)),
                         QStringLiteral("N")));
}

// The three flags are always written, set or not; options.scale is left as it was when --scale is
// absent.
QString readWindowOptions(const QCommandLineParser& parser, GameOptions& options) {
  options.fullscreen = parser.isSet(kFullscreen);
  options.mute = parser.isSet(kMute);
  options.speak = parser.isSet(kSpeak);
  if (!parser.isSet(kScale))
    return {};
  const QString text = parser.value(kScale);
  bool number = false;
  const double scale = text.toDouble(&number);
  // The negated test also refuses NaN.
  if (!number || !(scale >= kMinScale && scale <= kMaxScale)) {
    return bilingual(QStringLiteral("--scale には %1 から %2 までの数を指定します: %3")
                         .arg(kMinScale)
                         .arg(kMaxScale)
                         .arg(text),
                     QStringLiteral("--scale needs a number from %1 to %2: %3")
                         .arg(kMinScale)
                         .arg(kMaxScale)
                         .arg(text));
  }
  options.scale = scale;
  return {};
}

CommandLine parseGameCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(bilingual(
      QStringLiteral("KALDREN ～シナリオ４～ 星砂の門: シリーズ最終話のロールプレイングゲーム"),
      QStringLiteral("KALDREN Scenario 4, The Star-Sand Gate: the closing episode of a Japanese "
                     "role-playing series")));
  // Qt's own help and version options describe themselves in English only.
  parser.addOption(QCommandLineOption(
      {QStringLiteral("h"), kHelp},
      bilingual(QStringLiteral("この説明を表示します。"), QStringLiteral("Show this help."))));
  parser.addOption(QCommandLineOption(
      {QStringLiteral("v"), kVersion},
      bilingual(QStringLiteral("バージョンを表示します。"), QStringLiteral("Show the version."))));
  addSharedOptions(parser);
  parser.addOption(QCommandLineOption(
      kRecord,
      bilingual(QStringLiteral("遊んだ操作と最後のセーブを FILE に記録します（不具合の報告に添えて"
                               "ください。kaldren-drive FILE で再生できます）。"),
                QStringLiteral("Record what you do and the save at the end in FILE (attach it "
                               "to a bug report; kaldren-drive FILE plays it again).")),
      QStringLiteral("FILE")));

  // Parsing errors come before the help check, so "--help --bogus" is answered with a mistake and
  // exit code 2.
  if (!parser.parse(arguments))
    return failure(parseProblem(parser));

  CommandLine line;
  // Help is answered before version and before any value is checked, so a bad value given next to
  // --help does not stop the help.
  if (parser.isSet(kHelp)) {
    line.outcome = CommandLine::Outcome::Help;
    // The help lists the default keys in both languages; the player's settings are not read here,
    // so keys changed in the game do not show.
    line.text = helpNamingTheCommand(parser.helpText()) + QLatin1Char('\n') +
                bilingual(QStringLiteral("セーブファイルの場所: --save-dir のフォルダ、なければ "
                                         "qz_data のある現在のフォルダ、なければ %1"),
                          QStringLiteral("The save file lives in the --save-dir folder, else in "
                                         "the current folder if it holds qz_data, else in %1"))
                    .arg(pathText(userSaveFolder())) +
                QLatin1Char('\n') + QLatin1Char('\n') + QStringLiteral("キー:\n") +
                keyListText(false, KeyMap::defaults()) + QStringLiteral("Keys:\n") +
                keyListText(true, KeyMap::defaults()) +
                bilingual(QStringLiteral("キーはゲームの中で F1 から変更できます。"),
                          QStringLiteral("Keys can be changed in the game, from F1.")) +
                QLatin1Char('\n');
    return line;
  }
  if (parser.isSet(kVersion)) {
    line.outcome = CommandLine::Outcome::Version;
    line.text = QStringLiteral("kaldren %1\n").arg(QCoreApplication::applicationVersion());
    return line;
  }
  // The game takes no positional arguments; all of them are named in one message, joined by
  // spaces.
  if (!parser.positionalArguments().isEmpty()) {
    const QString extra = parser.positionalArguments().join(QLatin1Char(' '));
    return failure(bilingual(QStringLiteral("余分な引数があります: %1").arg(extra),
                             QStringLiteral("Unexpected argument: %1").arg(extra)));
  }
  if (parser.isSet(kSaveDir)) {
    const QString dir = parser.value(kSaveDir);
    // "--save-dir=" passes the parser with an empty value, which is refused here.
    if (dir.isEmpty()) {
      return failure(bilingual(QStringLiteral("--save-dir にはフォルダを指定します。"),
                               QStringLiteral("--save-dir needs a folder.")));
    }
    // Decoded as UTF-8 here; the argv overload puts the raw bytes in its place.
    line.options.saveDir = std::filesystem::path(dir.toStdString());
  }
  if (parser.isSet(kLanguage)) {
    const QString code = parser.value(kLanguage);
    // A code languageFromCode does not know gives no language, which is reported with the code as
    // typed.
    line.options.language = languageFromCode(code);
    if (!line.options.language) {
      return failure(
          bilingual(QStringLiteral("--language には ja か en を指定します: %1").arg(code),
                    QStringLiteral("--language needs ja or en: %1").arg(code)));
    }
  }
  if (parser.isSet(kRecord)) {
    const QString file = parser.value(kRecord);
    if (file.isEmpty()) {
      return failure(bilingual(QStringLiteral("--record には記録するファイルを指定します。"),
                               QStringLiteral("--record needs a file to record in.")));
    }
    line.options.record = std::filesystem::path(file.toStdString());
  }
  if (const QString mistake = readWindowOptions(parser, line.options); !mistake.isEmpty())
    return failure(mistake);
  return line;
}

// Each argument is decoded with the locale's 8-bit codec for the text parse.
CommandLine parseGameCommandLine(int argc, const char* const* argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments.append(QString::fromLocal8Bit(argv[i]));
  CommandLine line = parseGameCommandLine(arguments);
  // Without --save-dir, or after any mistake (failure() leaves saveDir empty), there is nothing to
  // read again.
  if (!line.options.saveDir)
    return line;
  // The folder is taken as the bytes given, not as text: an old Shift_JIS folder name is not
  // valid in a UTF-8 locale and would come back from the text as another name. Found the way
  // the parser finds it: the last --save-dir, options only before "--".
  const std::string option = "--save-dir";
  // The options that take their value as the next argument. Skipping that value keeps it from
  // being read as an option: in "--record --save-dir" the recording goes to a file named
  // --save-dir.
  const std::string withValue[] = {option, "--language", "--scale", "--record"};
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--")
      break;
    // The "=" form carries its value in the same argument: "--save-dir=/tmp/k" gives substr(11),
    // that is "/tmp/k".
    if (argument.starts_with(option + "=")) {
      line.options.saveDir = std::filesystem::path(argument.substr(option.size() + 1));
      continue;
    }
    if (std::find(std::begin(withValue), std::end(withValue), argument) != std::end(withValue) &&
        i + 1 < argc) {
      // Later occurrences overwrite earlier ones, so the last --save-dir wins, as in the parser.
      if (argument == option)
        line.options.saveDir = std::filesystem::path(std::string(argv[i + 1]));
      // The value argument is stepped over whichever of the four options took it.
      ++i;
    }
  }
  return line;
}

SaveFolder resolveSaveFolder(const std::optional<std::filesystem::path>& saveDir,
                             const std::filesystem::path& currentFolder,
                             const std::filesystem::path& userFolder) {
  std::error_code error;
  if (saveDir) {
    // absolute() needs the working folder only for a relative path; without one there is
    // nothing to take it from.
    const std::filesystem::path folder = std::filesystem::absolute(*saveDir, error);
    if (error) {
      return SaveFolder{
          {},
          bilingual(QStringLiteral("今いるフォルダが削除されているため、%1 の場所が分かりません。"
                                   "--save-dir には / から始まる場所を指定してください。")
                        .arg(pathText(*saveDir)),
                    QStringLiteral("The current folder was deleted, so %1 cannot be found; give "
                                   "--save-dir a path from /.")
                        .arg(pathText(*saveDir)))};
    }
    return chosen(folder);
  }
  // A current folder that holds a save file is used as it is and never created; an error from
  // exists() counts as no file.
  if (!currentFolder.empty() && std::filesystem::exists(currentFolder / kSaveFileName, error))
    return SaveFolder{currentFolder, {}};
  // An empty per-user folder means the platform named none; there is nothing to fall back to.
  if (userFolder.empty()) {
    return SaveFolder{{},
                      bilingual(QStringLiteral("利用者のデータフォルダが分かりません。"
                                               "--save-dir でフォルダを指定してください。"),
                                QStringLiteral("No per-user data folder is known; name one with "
                                               "--save-dir."))};
  }
  return chosen(userFolder);
}

SaveFolder resolveSaveFolder(const GameOptions& options) {
  // Empty when the folder the game was started from has been deleted.
  std::error_code error;
  // On failure current_path gives an empty path, which resolveSaveFolder never chooses.
  const std::filesystem::path current = std::filesystem::current_path(error);
  return resolveSaveFolder(options.saveDir, current, userSaveFolder());
}

std::filesystem::path userSaveFolder() {
  // Empty when Qt knows no writable location, which resolveSaveFolder reports as an error; the
  // path is taken from UTF-8 text.
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

std::optional<std::filesystem::path> examplesFolder(const std::filesystem::path& programFolder,
                                                    const std::filesystem::path& installedRelative,
                                                    const std::filesystem::path& sourceExamples) {
  std::error_code error;
  // lexically_normal collapses "..": "/opt/k/bin" joined with "../share/examples" gives
  // "/opt/k/share/examples".
  const std::filesystem::path installed = (programFolder / installedRelative).lexically_normal();
  if (std::filesystem::is_directory(installed, error))
    return installed;
  // An empty sourceExamples means no source tree to fall back to.
  if (!sourceExamples.empty() && std::filesystem::is_directory(sourceExamples, error))
    return sourceExamples;
  return std::nullopt;
}

}  // namespace kaldren::ui
