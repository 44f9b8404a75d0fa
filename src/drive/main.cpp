// kaldren-drive [--dir FOLDER] [--seed N] SCRIPT
// Plays a script against the real screens without a display and prints what `show` sees.
#include <QApplication>
#include <fstream>
#include <iostream>
#include <string>

#include "drive/driver.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  std::filesystem::path folder = std::filesystem::current_path();
  std::optional<std::uint64_t> seed;
  std::string script;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--dir" && i + 1 < argc) {
      folder = argv[++i];
    } else if (arg == "--seed" && i + 1 < argc) {
      try {
        seed = std::stoull(argv[++i]);
      } catch (const std::exception&) {
        std::cout << "error: --seed needs a whole number\n";
        return 2;
      }
    } else if (script.empty() && (arg == "-" || arg.rfind("--", 0) != 0)) {
      script = arg;
    } else {
      std::cout << "error: usage: kaldren-drive [--dir FOLDER] [--seed N] SCRIPT\n";
      return 2;
    }
  }
  if (script.empty()) {
    std::cout << "error: usage: kaldren-drive [--dir FOLDER] [--seed N] SCRIPT\n";
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  kaldren::ui::setUpApplication();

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
  kaldren::drive::Driver driver(folder, seed);
  return driver.runScript(*in, std::cout) ? 0 : 1;
}
