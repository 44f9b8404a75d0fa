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
  kaldren::ui::setUpApplication();

  kaldren::GameRandom random;
  kaldren::ui::MessageBoxDialogs dialogs;
  kaldren::ui::Game game(random, dialogs, std::filesystem::current_path(),
                         kaldren::screens::makeScreen, [] { QApplication::quit(); });
  game.flow().open(kaldren::ui::ScreenId::Title);
  return app.exec();
}
