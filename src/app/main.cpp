#include <QApplication>
#include <filesystem>

#include "screens/screen_list.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/flow.h"
#include "ui/game.h"
#include "ui/screen.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kaldren::setUpApplication();

  kaldren::GameRandom random;
  kaldren::MessageBoxDialogs dialogs;
  kaldren::Game game(random, dialogs, std::filesystem::current_path(), kaldren::makeScreen,
                     [] { QApplication::quit(); });
  game.flow().open(kaldren::ScreenId::Title);
  return app.exec();
}
