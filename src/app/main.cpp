#include <QApplication>
#include <filesystem>

#include "state/dialogs.h"
#include "state/flow.h"
#include "state/game.h"
#include "state/random.h"
#include "ui/fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("KALDREN"));
  // Screens are hidden, not closed, when the game moves on; only endProgram() quits.
  QApplication::setQuitOnLastWindowClosed(false);
  kaldren::installFontSubstitutions();

  kaldren::GameRandom random;
  kaldren::MessageBoxDialogs dialogs;
  kaldren::Game game(random, dialogs, std::filesystem::current_path(),
                     [] { QApplication::quit(); });
  game.flow().open(kaldren::ScreenId::Title);
  return app.exec();
}
