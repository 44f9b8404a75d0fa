// From the start of the program to the title's first frame, beside a bare Qt window of the
// same size that paints once (and one that also sets a line of Japanese, paying for a font as
// the title does): each run spawns the program afresh (no settings, an empty save folder, a
// 1920x1080 display on the offscreen platform) and ends it after its first frame.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "read_to_end.h"

extern char** environ;

namespace kaldren::bench {
namespace {

struct Finished {
  bool ok = false;
  double firstFrame = 0;  // seconds from the start to the first frame
  double whole = 0;       // seconds from the start to the end of the program
  double peakMiB = 0;
};

// Runs the program through kaldren-measured-run and reads what it measured.
Finished measure(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment) {
  std::vector<char*> argv{const_cast<char*>(KALDREN_MEASURED_RUN)};
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& entry : environment)
    envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0)
    return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  const std::string printed = kaldren::bench::readToEnd(out[0]);
  close(out[0]);
  int status = 0;
  if (spawned != 0 || waitpid(child, &status, 0) != child)
    return {};
  long long micros = 0;
  long kib = 0;
  long long frame = -1;
  if (std::sscanf(printed.c_str(), "%lld %ld %lld", &micros, &kib, &frame) != 3 || frame < 0)
    return {};
  return {WIFEXITED(status) && WEXITSTATUS(status) == 0, frame / 1e6, micros / 1e6, kib / 1024.0};
}

// The environment both programs start in: this one's, with a display of 1920x1080, settings
// of their own and the request to end after the first frame.
struct Place {
  QTemporaryDir dir;
  std::vector<std::string> environment;

  Place() {
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    file.open(QIODevice::WriteOnly);
    file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920,
      "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    for (char** entry = environ; *entry; ++entry) {
      const std::string text = *entry;
      if (text.rfind("QT_QPA_PLATFORM=", 0) != 0 && text.rfind("XDG_CONFIG_HOME=", 0) != 0)
        environment.push_back(text);
    }
    environment.push_back("QT_QPA_PLATFORM=offscreen:configfile=" + config.toStdString());
    environment.push_back("XDG_CONFIG_HOME=" +
                          dir.filePath(QStringLiteral("config")).toStdString());
    environment.push_back("KALDREN_QUIT_AFTER_FIRST_FRAME=1");
  }
};

std::vector<std::string> gameArguments(const char* program, const Place& place) {
  // At 1.5x, its first size on a 1920x1080 display: 1350x870, as the bare windows.
  return {program, "--scale", "1.5", "--save-dir",
          place.dir.filePath(QStringLiteral("save")).toStdString()};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Every iteration starts the game and then each baseline once, so that a machine whose load
// changes during the run slows them alike; the time is the game's to its first frame, and the
// counters are the medians (to the first frame, and to the end of the program for reference),
// the ratios of the game's median to each baseline's and the peak memories.
// KALDREN_BENCH_OTHER_GAME names another build of the game to be started in the same turns
// (a before and after in one run).
void BM_StartToFirstFrame(benchmark::State& state) {
  Place place;
  struct Program {
    std::string name;
    std::vector<std::string> arguments;
    std::vector<double> times;
    std::vector<double> wholes;
    double peak = 0;
  };
  std::vector<Program> programs = {
      {"game", gameArguments(KALDREN_GAME_PROGRAM, place), {}, {}, 0},
      {"bare", {KALDREN_BARE_WINDOW, "1350", "870"}, {}, {}, 0},
      {"bare_text", {KALDREN_BARE_WINDOW, "1350", "870", "text"}, {}, {}, 0}};
  const QByteArray other = qgetenv("KALDREN_BENCH_OTHER_GAME");
  if (!other.isEmpty())
    programs.push_back({"other", gameArguments(other.constData(), place), {}, {}, 0});
  for (auto _ : state) {
    for (Program& program : programs) {
      const Finished run = measure(program.arguments, place.environment);
      if (!run.ok) {
        state.SkipWithError((program.name + " did not end cleanly after its first frame").c_str());
        return;
      }
      program.times.push_back(run.firstFrame);
      program.wholes.push_back(run.whole);
      program.peak = std::max(program.peak, run.peakMiB);
    }
    state.SetIterationTime(programs.front().times.back());
  }
  const double game = median(programs.front().times);
  for (const Program& program : programs) {
    const double time = median(program.times);
    state.counters[program.name + "_ms"] = time * 1000;
    state.counters[program.name + "_to_end_ms"] = median(program.wholes) * 1000;
    state.counters[program.name + "_MiB"] = program.peak;
    if (&program != &programs.front()) {
      state.counters["game_per_" + program.name] = time > 0 ? game / time : 0;
      state.counters["game_MiB_per_" + program.name] =
          program.peak > 0 ? programs.front().peak / program.peak : 0;
    }
  }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

}  // namespace
}  // namespace kaldren::bench
