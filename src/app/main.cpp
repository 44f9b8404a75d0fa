#include <QApplication>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/first_frame.h"
#include "core/durable_file.h"
#include "core/save_file.h"
#include "screens/screen_list.h"
#include "ui/kit/language.h"
#include "ui/kit/settings.h"
#include "ui/shell/application.h"
#include "ui/shell/command_line.h"
#include "ui/shell/dialogs.h"
#include "ui/shell/flow.h"
#include "ui/shell/game.h"
#include "ui/shell/game_window.h"
#include "ui/shell/recorder.h"
#include "ui/shell/screen.h"

namespace {

void print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

// Checks the window a moment after every paint and prints what it found on the standard
// error: one line with the scale and language, then one line per fault (KALDREN_CHECK_WINDOW=1,
// used by the real-window tests, where only the game itself can see which file a picture was
// drawn from and at what size).
class WindowCheck : public QObject {
 public:
  explicit WindowCheck(kaldren::ui::GameWindow* window) : QObject(window), window_(window) {
    timer_.setSingleShot(true);
    timer_.setInterval(250);
    connect(&timer_, &QTimer::timeout, this, &WindowCheck::report);
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_)
      timer_.start();
    return false;
  }

 private:
  void report() {
    const QStringList faults = kaldren::ui::windowFaults(*window_);
    QString text = QStringLiteral("window check: scale %1, language %2, %3 faults\n")
                       .arg(window_->scale())
                       .arg(kaldren::ui::languageCode(kaldren::ui::currentLanguage()))
                       .arg(faults.size());
    for (const QString& fault : faults)
      text += QStringLiteral("window fault: ") + fault + QLatin1Char('\n');
    print(stderr, text);
    std::fflush(stderr);
  }

  kaldren::ui::GameWindow* window_;
  QTimer timer_;
};

// Whether a recording may be made at path: a new file in a folder that exists. Asked before
// the game starts, so a player never plays for a recording that cannot be kept.
QString recordingProblem(const std::filesystem::path& path) {
  std::error_code error;
  const QString name = QString::fromStdString(path.string());
  if (std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
    return QStringLiteral(
               "%1 はすでにあります。記録には新しいファイル名を指定してください。\n"
               "%1 already exists; record in a new file.\n")
        .arg(name);
  }
  if (!std::filesystem::is_directory(kaldren::folderOf(path), error)) {
    return QStringLiteral("%1 のフォルダがありません。\nThe folder of %1 does not exist.\n")
        .arg(name);
  }
  return {};
}

// Writes the recording as a new file: at path, or, when another program made a file of that
// name meanwhile, beside it as path.2, path.3, ... Never over anything. Returns where.
std::optional<std::filesystem::path> keepRecording(const std::filesystem::path& path,
                                                   const std::string& text) {
  for (int n = 1; n <= 9; ++n) {
    std::filesystem::path where = path;
    if (n > 1)
      where += "." + std::to_string(n);
    const kaldren::FileError error = kaldren::createFile(where, where.string(), text, 0644);
    if (!error)
      return where;
    if (!error.taken) {
      print(stderr, QStringLiteral("kaldren: %1\n").arg(QString::fromStdString(error.message)));
      return std::nullopt;
    }
  }
  print(stderr, QStringLiteral("kaldren: %1: the name is taken\n")
                    .arg(QString::fromStdString(path.string())));
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication::setApplicationName(QStringLiteral("KALDREN"));
  QApplication::setApplicationVersion(QStringLiteral(KALDREN_VERSION));

  // The command line is answered before the window system is opened, so that --help,
  // --version and mistakes work without a display.
  // Read without an application object of its own, which would cost the start a second
  // set-up of the toolkit; the locale is the one the application would take.
  std::setlocale(LC_ALL, "");
  const kaldren::ui::CommandLine line = kaldren::ui::parseGameCommandLine(argc, argv);
  if (line.outcome != kaldren::ui::CommandLine::Outcome::Play) {
    print(line.outcome == kaldren::ui::CommandLine::Outcome::Error ? stderr : stdout, line.text);
    return line.exitCode();
  }
  const kaldren::ui::SaveFolder folder = kaldren::ui::resolveSaveFolder(line.options);
  if (!folder) {
    print(stderr, QStringLiteral("kaldren: %1\n").arg(folder.error));
    return 1;
  }
  if (line.options.record) {
    if (const QString problem = recordingProblem(*line.options.record); !problem.isEmpty()) {
      print(stderr, QStringLiteral("kaldren: ") + problem);
      return 1;
    }
  }
  QApplication app(argc, argv);
  kaldren::ui::setUpApplication();
  // The player's settings file: the language, the window, the keys.
  auto settings = std::make_unique<kaldren::ui::Settings>();
  // The command line chooses for this run; otherwise the choice made in the version box.
  kaldren::ui::applyLanguage(
      line.options.language.value_or(kaldren::ui::languageFromCode(settings->language())
                                         .value_or(kaldren::ui::Language::Japanese)));

  kaldren::GameRandom random;
  kaldren::ui::MessageBoxDialogs dialogs;
  kaldren::ui::Game game(random, dialogs, folder.folder, kaldren::screens::makeScreen,
                         kaldren::screens::kStageSize, std::move(settings),
                         [] { QApplication::quit(); });
  dialogs.setWindow(&game.window(), [&game] { return game.window().scale(); });
  // The window's place, size, scale mode and full screen, in the same file as the language.
  game.window().setSettings(&game.settings());
  game.window().start({line.options.scale, line.options.fullscreen});
  // Offered by the title screen to a player who has no save file yet.
  if (const auto examples =
          kaldren::ui::examplesFolder(QCoreApplication::applicationDirPath().toStdString(),
                                      KALDREN_EXAMPLES_FROM_PROGRAM, KALDREN_SOURCE_EXAMPLES)) {
    game.setSampleCharacter(*examples / kaldren::kSaveFileName);
  }
  if (!game.claimSaveFolder())
    return 1;
  game.startSpeech(line.options.speak);
  // The work the title does not show (the pages built ahead; SDL's pads and sound, whose
  // loading is a good part of a start) waits for its first frame.
  kaldren::ui::afterFirstPaint(&game.window(), [&game, mute = line.options.mute] {
    // The next visit of a screen is built while the player looks at this one.
    game.flow().setBuildAhead(true);
    game.startSound(mute);
  });
  game.flow().open(kaldren::ui::ScreenId::Title);
  // Kept from the title on, where a replay starts too (whatever the title draws as it opens,
  // the replay draws for itself). Let go by the game before it goes.
  std::unique_ptr<kaldren::ui::Recorder> recorder;
  if (line.options.record) {
    recorder = std::make_unique<kaldren::ui::Recorder>(game.flow(),
                                                       [&game] { return game.window().scale(); });
    std::string bytes;
    const bool saved = !kaldren::readSmallFile(game.savePath(), "qz_data", bytes) && !bytes.empty();
    recorder->setStart(kaldren::ui::currentLanguage(), game.window().scale(),
                       game.window().isFullScreen(), saved ? std::optional(bytes) : std::nullopt);
    game.setRecorder(recorder.get());
  }
  // Ends the program once the first frame is drawn: how the start is timed.
  if (qEnvironmentVariableIsSet("KALDREN_QUIT_AFTER_FIRST_FRAME"))
    kaldren::ui::afterFirstPaint(&game.window(), kaldren::app::endAfterThisFrame);
  if (qEnvironmentVariableIsSet("KALDREN_CHECK_WINDOW"))
    new WindowCheck(&game.window());
  const int status = app.exec();
  if (recorder) {
    game.setRecorder(nullptr);
    const auto where = keepRecording(*line.options.record, recorder->script(game.savePath()));
    if (!where)
      return 1;
    print(stderr,
          QStringLiteral("kaldren: recorded in %1\n").arg(QString::fromStdString(where->string())));
  }
  return status;
}
