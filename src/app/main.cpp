#include <QApplication>
#include <cstdio>
#include <filesystem>

#include "core/save_file.h"
#include "screens/screen_list.h"
#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/dialogs.h"
#include "ui/flow.h"
#include "ui/game.h"
#include "ui/language.h"
#include "ui/screen.h"

namespace {

void print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication::setApplicationName(QStringLiteral("KALDREN"));
  QApplication::setApplicationVersion(QStringLiteral(KALDREN_VERSION));

  // The command line is answered before the window system is opened, so that --help,
  // --version and mistakes work without a display.
  kaldren::ui::CommandLine line;
  {
    QCoreApplication reader(argc, argv);
    line = kaldren::ui::parseGameCommandLine(QCoreApplication::arguments());
  }
  if (line.outcome != kaldren::ui::CommandLine::Outcome::Play) {
    print(line.outcome == kaldren::ui::CommandLine::Outcome::Error ? stderr : stdout, line.text);
    return line.exitCode();
  }
  const kaldren::ui::SaveFolder folder = kaldren::ui::resolveSaveFolder(line.options);
  if (!folder) {
    print(stderr, QStringLiteral("kaldren: %1\n").arg(folder.error));
    return 1;
  }
  // Both are read and checked now but need the single game window to act on.
  if (line.options.fullscreen || line.options.scale) {
    print(stderr, QStringLiteral("kaldren: --fullscreen と --scale はまだ効きません。\n"
                                 "kaldren: --fullscreen and --scale have no effect yet.\n"));
  }

  QApplication app(argc, argv);
  kaldren::ui::setUpApplication();
  // The command line chooses for this run; otherwise the choice made in the version box.
  kaldren::ui::applyLanguage(line.options.language.value_or(kaldren::ui::rememberedLanguage()));

  kaldren::GameRandom random;
  kaldren::ui::MessageBoxDialogs dialogs;
  kaldren::ui::Game game(random, dialogs, folder.folder, kaldren::screens::makeScreen,
                         [] { QApplication::quit(); });
  // Offered by the title screen to a player who has no save file yet.
  if (const auto examples =
          kaldren::ui::examplesFolder(QCoreApplication::applicationDirPath().toStdString(),
                                      KALDREN_EXAMPLES_FROM_PROGRAM, KALDREN_SOURCE_EXAMPLES)) {
    game.setSampleCharacter(*examples / kaldren::kSaveFileName);
  }
  game.flow().open(kaldren::ui::ScreenId::Title);
  return app.exec();
}
