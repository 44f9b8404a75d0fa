// kaldren-storm [--events N] [--seed S] EXAMPLES_FOLDER
// Sends N random real inputs in all, shared among the example saves of the folder, each
// played in a fresh temporary folder, checks the game's invariants after every input and
// prints the figures. Exits 1 when an invariant broke.
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "drive/input_storm.h"
#include "ui/shell/application.h"

namespace {

// Prints the usage line and returns 2, the exit code for any wrong argument or missing folder.
int usage() {
  std::cout << "usage: kaldren-storm [--events N] [--seed S] EXAMPLES_FOLDER\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  long events = 100000;
  std::uint64_t seed = 1;
  std::filesystem::path examples;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    try {
      // A flag given as the last argument has no value, so it falls through to the usage branch;
      // std::stol and std::stoull throw on text that is not a number, and the catch below turns
      // that into usage too.
      if (arg == "--events" && i + 1 < argc) {
        events = std::stol(argv[++i]);
      } else if (arg == "--seed" && i + 1 < argc) {
        seed = std::stoull(argv[++i]);
      } else if (examples.empty() && arg.rfind("--", 0) != 0) {
        examples = arg;
      } else {
        return usage();
      }
    } catch (const std::exception&) {
      return usage();
    }
  }
  if (examples.empty() || events < 1)
    return usage();
  // The example saves are the regular files whose names begin with "qz_data"; sorting fixes their
  // order, so save n always gets seed + n for the same seed.
  std::vector<std::filesystem::path> saves;
  for (const auto& entry : std::filesystem::directory_iterator(examples)) {
    if (entry.is_regular_file() && entry.path().filename().string().rfind("qz_data", 0) == 0)
      saves.push_back(entry.path());
  }
  std::sort(saves.begin(), saves.end());
  if (saves.empty()) {
    std::cout << "error: no qz_data* files in " << examples << "\n";
    return 2;
  }

  // The arguments and the folder are checked before the application starts; it runs offscreen
  // unless the environment already names a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  kaldren::ui::setUpApplication();

  const auto started = std::chrono::steady_clock::now();
  kaldren::drive::StormFigures total;
  for (size_t n = 0; n < saves.size(); ++n) {
    // Each save plays in its own temporary folder, removed when the folder object goes out of
    // scope at the end of the iteration.
    QTemporaryDir folder;
    kaldren::drive::StormOptions options;
    options.save = saves[n];
    options.folder = folder.path().toStdString();
    options.seed = seed + n;
    // The events are split evenly and the remainder goes to the first saves: 10 events over 3
    // saves give 4, 3 and 3.
    options.events = events / static_cast<long>(saves.size()) +
                     (static_cast<long>(n) < events % static_cast<long>(saves.size()) ? 1 : 0);
    const kaldren::drive::StormFigures figures = kaldren::drive::runStorm(options);
    std::cout << saves[n].filename().string() << ": " << figures.events << " events, "
              << figures.checks << " checks, " << figures.failures.size() << " failures\n";
    total.add(figures);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  std::cout << "events " << total.events << " (clicks " << total.clicks << ", double clicks "
            << total.doubleClicks << ", keys " << total.keys << ", drags " << total.drags
            << ", window changes " << total.reshapes << ") in " << seconds << " s\n"
            << "invariant checks " << total.checks << "\n"
            << "program restarts " << total.restarts << "\n"
            << "battles " << total.battles << ", hits " << total.hits << ", monster turns "
            << total.monsterTurns << ", victories " << total.victories << "\n"
            << "priced actions in town " << total.payments << "\n"
            << "screens reached (steps ending there):";
  // The screen counts come from a std::map, so they print in name order.
  for (const auto& [name, steps] : total.screens)
    std::cout << " " << name << " " << steps;
  std::cout << "\nfailures " << total.failures.size() << "\n";
  for (const std::string& failure : total.failures)
    std::cout << failure << "\n";
  // Exit 0 only when no storm recorded a failure; otherwise 1, after every failure line is
  // printed.
  return total.failures.empty() ? 0 : 1;
}
