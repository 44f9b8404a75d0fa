// kaldren-drive [--save-dir DIR] [--fullscreen] [--scale N | --first-start] [--seed N]
//               [--language ja|en] [--print-save] [--sound] [--mute] SCRIPT
// kaldren-drive --commands | --slot-names
// Plays a script against the real screens without a display and prints what `show` sees; or
// prints its script lines (as the documentation's table) or the record's slot names.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QTemporaryDir>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "drive/driver.h"
#include "screens/screen_list.h"
#include "ui/shell/application.h"
#include "ui/shell/command_line.h"
#include "ui/shell/game_window.h"
#include "ui/shell/recorder.h"

namespace {

// Errors go to standard output, like the script's own "error:" lines, so one stream tells all.
int usageError(const QString& problem) {
  std::cout << "error: " << problem.toStdString()
            << "\nusage: kaldren-drive [--save-dir DIR] [--fullscreen] [--scale N | --first-start] "
               "[--seed N] [--language ja|en] [--print-save] [--sound] [--mute] SCRIPT\n"
               "       kaldren-drive --commands | --slot-names\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  kaldren::ui::setUpApplication();

  // The game's own options (--save-dir, --fullscreen, --scale), then the driver's.
  QCommandLineParser parser;
  kaldren::ui::addSharedOptions(parser);
  parser.addOption(QCommandLineOption(QStringLiteral("dir"),
                                      QStringLiteral("Same as --save-dir (older scripts)."),
                                      QStringLiteral("DIR")));
  parser.addOption(QCommandLineOption(QStringLiteral("seed"),
                                      QStringLiteral("Makes every clock reseed deterministic."),
                                      QStringLiteral("N")));
  parser.addOption(QCommandLineOption(
      QStringLiteral("first-start"),
      QStringLiteral("Starts the window at the scale the game's first start takes on this "
                     "display (instead of 1x).")));
  parser.addOption(QCommandLineOption(
      QStringLiteral("print-save"),
      QStringLiteral("After the script, prints the save file's character as `saved` does.")));
  parser.addOption(QCommandLineOption(
      QStringLiteral("commands"), QStringLiteral("Prints the script lines, as a Markdown table.")));
  parser.addOption(QCommandLineOption(
      QStringLiteral("slot-names"),
      QStringLiteral("Prints the record's slot names, one a line in the save file's order.")));
  parser.addOption(QCommandLineOption(
      QStringLiteral("sound"),
      QStringLiteral("Plays the sound through SDL's audio device (SDL_AUDIODRIVER=disk records "
                     "it), each effect whole, and prints a `sound:` line for each.")));
  parser.addPositionalArgument(QStringLiteral("SCRIPT"),
                               QStringLiteral("The script to play; - reads standard input."));
  if (!parser.parse(QCoreApplication::arguments()))
    return usageError(kaldren::ui::parseProblem(parser));
  if (parser.isSet(QStringLiteral("commands"))) {
    std::cout << kaldren::drive::Driver::commandsMarkdown();
    return 0;
  }
  if (parser.isSet(QStringLiteral("slot-names"))) {
    for (const char* name : kaldren::kSlotNames)
      std::cout << name << '\n';
    return 0;
  }
  if (parser.positionalArguments().size() != 1)
    return usageError(QStringLiteral("one script is needed"));
  kaldren::ui::GameOptions options;
  if (const QString mistake = kaldren::ui::readWindowOptions(parser, options); !mistake.isEmpty())
    return usageError(mistake);
  if (parser.isSet(QStringLiteral("first-start"))) {
    if (options.scale)
      return usageError(QStringLiteral("--first-start and --scale each set the scale"));
    // As a new player's game opens on this display: a real X server's, where the tests
    // measure what such a player sees.
    const QScreen* display = QGuiApplication::primaryScreen();
    options.scale = kaldren::ui::firstScale(
        display ? display->availableGeometry().size() : kaldren::screens::kStageSize,
        kaldren::screens::kStageSize);
  }

  std::filesystem::path folder = std::filesystem::current_path();
  for (const char* option : {"save-dir", "dir"}) {
    if (parser.isSet(QString::fromLatin1(option)))
      folder = parser.value(QString::fromLatin1(option)).toStdString();
  }
  std::optional<kaldren::ui::Language> language;
  if (parser.isSet(QStringLiteral("language"))) {
    language = kaldren::ui::languageFromCode(parser.value(QStringLiteral("language")));
    if (!language)
      return usageError(QStringLiteral("--language needs ja or en"));
  }
  std::optional<std::uint64_t> seed;
  if (parser.isSet(QStringLiteral("seed"))) {
    bool ok = false;
    seed = parser.value(QStringLiteral("seed")).toULongLong(&ok);
    if (!ok)
      return usageError(QStringLiteral("--seed needs a whole number"));
  }

  const std::string script = parser.positionalArguments().front().toStdString();
  std::ifstream file;
  std::istream* in = &std::cin;
  if (script != "-") {
    file.open(script);
    if (!file) {
      std::cout << "error: cannot read script " << script << "\n";
      return 2;
    }
    in = &file;
  }
  const auto play = [&](std::istream& lines) {
    kaldren::drive::Driver driver(folder, seed, language, {options.scale, options.fullscreen});
    if (parser.isSet(QStringLiteral("sound")) && !driver.recordSound(options.mute))
      std::cout << "note: no audio device; the effects are listed, not played\n";
    const bool played = driver.runScript(lines, std::cout);
    if (parser.isSet(QStringLiteral("print-save")))
      std::cout << driver.savedText() << '\n';
    return played ? 0 : 1;
  };
  // A script on a pipe is played as its lines come (a test drives the game live that way, and
  // waits for the window before it writes): only a file is read whole, to see whether it is a
  // player's recording.
  struct stat inInfo {};
  if (script == "-" && (::fstat(STDIN_FILENO, &inInfo) != 0 || !S_ISREG(inInfo.st_mode))) {
    return play(*in);
  }
  std::stringstream text;
  text << in->rdbuf();
  // A player's recording brings its own save file: played, unless told where, in a folder
  // of its own that goes afterwards, never over the save file of the folder it is run from.
  std::optional<QTemporaryDir> scratch;
  if (text.str().starts_with(kaldren::ui::kRecordingHeader) && !parser.isSet("save-dir") &&
      !parser.isSet("dir")) {
    scratch.emplace();
    if (!scratch->isValid()) {
      std::cout << "error: no temporary folder to replay in: "
                << scratch->errorString().toStdString() << "\n";
      return 2;
    }
    folder = scratch->path().toStdString();
  }
  // The title is on show before the first line runs: a recording's edition is taken at the
  // start, as the game took it.
  if (!language && text.str().starts_with(kaldren::ui::kRecordingHeader)) {
    for (std::string line; std::getline(text, line);) {
      if (line.starts_with("language ")) {
        language = kaldren::ui::languageFromCode(QString::fromStdString(line.substr(9)).trimmed());
        break;
      }
    }
    text.clear();
    text.seekg(0);
  }
  return play(text);
}
