// A screen switch as the player sees it: the old screen closed, the new one built, loaded,
// scaled and shown, and its first paint done; at 1x and with the window at 1920x1080, beside
// a bare widget painting the same pictures at the same places, so the ratio shows what the
// screen machinery costs over the drawing itself. "cold" empties the picture cache before
// every switch: the first visit of a screen at a new size.
#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace kaldren::bench {
namespace {

void switchAndPaint(Driver& driver, ScreenId id) {
  driver.game().flow().close(id);
  driver.game().flow().open(id);
  // What the event loop does next: the old controls go, and what changed on the screen is
  // painted (a new window's expose, or the part of the one window that changed).
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

void BM_SwitchScreen(benchmark::State& state, ScreenId id, QSize window, bool cold) {
  const Route route = routeTo(id);
  Stage stage(route, window);
  Driver& driver = *stage.driver;
  if (driver.activeScreen() == nullptr || driver.activeScreen()->id() != id) {
    state.SkipWithError("the route did not reach the screen");
    return;
  }
  switchAndPaint(driver, id);
  PaintCounter counter;
  for (auto _ : state) {
    if (cold)
      forgetPictures();
    switchAndPaint(driver, id);
  }
  state.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
  state.counters["scale"] = driver.window().scale();
}
BENCHMARK_CAPTURE(BM_SwitchScreen, battle_1x, ScreenId::Battle, QSize(), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchScreen, town_1x, ScreenId::Town, QSize(), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchScreen, skill_list_1x, ScreenId::SkillList, QSize(), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchScreen, battle_1920x1080, ScreenId::Battle, kFullHd, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchScreen, town_1920x1080, ScreenId::Town, kFullHd, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchScreen, skill_list_1920x1080, ScreenId::SkillList, kFullHd, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchScreen, battle_1920x1080_cold, ScreenId::Battle, kFullHd, true)
    ->Unit(benchmark::kMillisecond);

void BM_BarePictures(benchmark::State& state, ScreenId id, QSize window) {
  const PictureLayout layout = pictureLayout(id, window);
  const std::vector<PicturePlace>& places = layout.places;
  const QSize size = layout.window;
  QWidget bare;
  bare.resize(size);
  bare.show();
  QCoreApplication::processEvents();
  PaintCounter counter;
  for (auto _ : state) {
    auto* page = new QWidget(&bare);
    page->setGeometry(bare.rect());
    for (const PicturePlace& place : places)
      (new BarePicture(place.name, page))->setGeometry(place.geometry);
    page->show();
    bare.repaint();
    page->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  state.counters["pictures"] = static_cast<double>(places.size());
  state.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_BarePictures, battle_1x, ScreenId::Battle, QSize())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BarePictures, town_1x, ScreenId::Town, QSize())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BarePictures, skill_list_1x, ScreenId::SkillList, QSize())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BarePictures, battle_1920x1080, ScreenId::Battle, kFullHd)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BarePictures, town_1920x1080, ScreenId::Town, kFullHd)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BarePictures, skill_list_1920x1080, ScreenId::SkillList, kFullHd)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kaldren::bench
