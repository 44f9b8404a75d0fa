// Save-file round trip and opening the title screen, each beside a bare baseline doing the
// same amount of work, so the ratio shows what the game's own code costs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>

#include "core/name_codec.h"
#include "core/save_file.h"
#include "drive/driver.h"
#include "ui/shell/application.h"
#include "ui/shell/flow.h"
#include "ui/shell/screen.h"

namespace kaldren {

using ui::ScreenId;

using drive::Driver;
using ui::setUpApplication;
namespace {

Record benchRecord() {
  Record record;
  for (int i = 0; i < kSlotCount; ++i)
    record.CharacterData[i] = i * 37 - 500;
  setCharacterNameText(record, "星野　ユウ");
  return record;
}

void BM_SaveFileRoundTrip(benchmark::State& state) {
  QTemporaryDir dir;
  const std::filesystem::path path = dir.path().toStdString() + "/qz_data";
  Record record = benchRecord();
  GameRandom random(1);
  for (auto _ : state) {
    writeSaveFile(path, record, random);
    Record read;
    benchmark::DoNotOptimize(readSaveFile(path, read));
  }
}
BENCHMARK(BM_SaveFileRoundTrip);

// Baseline: the same bytes written with a plain stream (no noise, no fsync) and read back.
void BM_PlainFileRoundTrip(benchmark::State& state) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/plain";
  Record record = benchRecord();
  GameRandom random(1);
  const std::string bytes = encodeSaveFile(record, random).bytes;
  for (auto _ : state) {
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << bytes;
    }
    std::ifstream in(path, std::ios::binary);
    std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(BM_PlainFileRoundTrip);

void BM_OpenTitleScreen(benchmark::State& state) {
  QTemporaryDir dir;
  Driver driver(dir.path().toStdString(), 1);
  for (auto _ : state) {
    driver.game().flow().open(ScreenId::Title);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
BENCHMARK(BM_OpenTitleScreen);

// Baseline: a bare window with as many labels as the title has controls, built and shown.
void BM_OpenBareWidget(benchmark::State& state) {
  QWidget window;
  for (auto _ : state) {
    auto* page = new QWidget(&window);
    for (int i = 0; i < 9; ++i)
      new QLabel(QStringLiteral("ラベル"), page);
    page->resize(640, 480);
    window.show();
    page->show();
    page->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
BENCHMARK(BM_OpenBareWidget);

}  // namespace
}  // namespace kaldren

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  kaldren::ui::setUpApplication();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
