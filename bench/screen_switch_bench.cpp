// A screen switch as the player sees it: the old screen closed, the new one loaded and shown,
// and its first paint done; at 1x and with the window at 1920x1080, beside a bare widget
// painting the same pictures at the same places, so the ratio shows what the screen
// machinery costs over the drawing itself; the same at 3840x2160, a 4K display's full screen.
//
// As the game plays, the work it does while the player only looks (the next page built
// ahead, the old one deleted) runs between the timed switches, as the bare widget's old page
// is deleted between its own. "back_to_back" times that work too: switches with no pause
// between them. "cold" is a first visit: the picture cache emptied (a new size, a new run),
// the player on the dungeon for a while (the idle work done there), then into the battle.
// "cold_at_once" empties the cache and builds nothing ahead: a press that comes before any
// idle moment at all. The memory case is what the pages built ahead hold while the
// player goes round the town's screens, against the same round with nothing built ahead.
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

enum class Pace { Played, BackToBack, Cold, ColdAtOnce };

void BM_SwitchScreen(benchmark::State& state, ScreenId id, QSize window, Pace pace) {
  const Route route = routeTo(id);
  Stage stage(route, window);
  Driver& driver = *stage.driver;
  if (driver.activeScreen() == nullptr || driver.activeScreen()->id() != id) {
    state.SkipWithError("the route did not reach the screen");
    return;
  }
  ui::Flow& flow = driver.game().flow();
  flow.setBuildAhead(pace == Pace::Played || pace == Pace::Cold);
  switchAndPaint(driver, id);
  flow.buildAheadNow();
  PaintCounter counter;
  for (auto _ : state) {
    if (pace == Pace::Cold) {
      state.PauseTiming();
      flow.close(id);
      flow.open(ScreenId::Dungeon);
      QCoreApplication::processEvents();
      ui::forgetDrawnPictures();
      flow.buildAheadNow();
      flow.close(ScreenId::Dungeon);
      state.ResumeTiming();
    }
    if (pace == Pace::ColdAtOnce)
      ui::forgetDrawnPictures();  // the next paint draws every picture anew
    switchAndPaint(driver, id);
    if (pace == Pace::Played) {
      state.PauseTiming();
      flow.buildAheadNow();
      state.ResumeTiming();
    }
  }
  state.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
  state.counters["scale"] = driver.window().scale();
}
BENCHMARK_CAPTURE(BM_SwitchScreen, battle_1x, ScreenId::Battle, QSize(), Pace::Played)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchScreen, town_1x, ScreenId::Town, QSize(), Pace::Played)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchScreen, skill_list_1x, ScreenId::SkillList, QSize(), Pace::Played)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchScreen, battle_1920x1080, ScreenId::Battle, kFullHd, Pace::Played)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchScreen, town_1920x1080, ScreenId::Town, kFullHd, Pace::Played)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchScreen, skill_list_1920x1080, ScreenId::SkillList, kFullHd, Pace::Played)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchScreen, battle_1920x1080_back_to_back, ScreenId::Battle, kFullHd,
                  Pace::BackToBack)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchScreen, battle_1920x1080_cold, ScreenId::Battle, kFullHd, Pace::Cold)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchScreen, battle_1920x1080_cold_at_once, ScreenId::Battle, kFullHd,
                  Pace::ColdAtOnce)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchScreen, battle_3840x2160, ScreenId::Battle, k4k, Pace::Played)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchScreen, town_3840x2160, ScreenId::Town, k4k, Pace::Played)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchScreen, skill_list_3840x2160, ScreenId::SkillList, k4k, Pace::Played)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchScreen, battle_3840x2160_back_to_back, ScreenId::Battle, k4k,
                  Pace::BackToBack)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchScreen, battle_3840x2160_cold, ScreenId::Battle, k4k, Pace::Cold)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchScreen, battle_3840x2160_cold_at_once, ScreenId::Battle, k4k,
                  Pace::ColdAtOnce)
    ->Unit(benchmark::kMillisecond);

// One iteration: the town and the character's four screens visited in turn, twice, at the
// window's size as a player goes round them, the idle work done after each; the counters are
// the resident memory before the round and after it, and what the kept pictures weigh.
void BM_PagesHeldWhilePlaying(benchmark::State& state, bool ahead, QSize window) {
  Stage stage(routeTo(ScreenId::Town), window);
  Driver& driver = *stage.driver;
  ui::Flow& flow = driver.game().flow();
  flow.setBuildAhead(ahead);
  QCoreApplication::processEvents();
  const double before = residentMiB();
  const ScreenId round[] = {ScreenId::Status,    ScreenId::Town, ScreenId::Items,  ScreenId::Town,
                            ScreenId::SkillList, ScreenId::Town, ScreenId::Spirit, ScreenId::Town};
  for (auto _ : state) {
    for (int lap = 0; lap < 2; ++lap) {
      for (ScreenId id : round) {
        switchAndPaint(driver, id);
        if (ahead)
          flow.buildAheadNow();
      }
    }
  }
  const double after = residentMiB();
  state.counters["before_MiB"] = before;
  state.counters["after_MiB"] = after;
  state.counters["growth_MiB"] = after - before;
  state.counters["pictures_MiB"] = double(ui::drawnPictureBytes()) / (1024 * 1024);
}
BENCHMARK_CAPTURE(BM_PagesHeldWhilePlaying, built_ahead, true, kFullHd)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PagesHeldWhilePlaying, built_on_opening, false, kFullHd)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PagesHeldWhilePlaying, built_ahead_3840x2160, true, k4k)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PagesHeldWhilePlaying, built_on_opening_3840x2160, false, k4k)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The bare widget keeps nothing between its paints, so its `_cold` cases (the picture cache
// emptied before each, as the game's are) cost what its every page does: they stand beside the
// game's first visits so that each ratio reads from one pair of the same run.
void BM_BarePictures(benchmark::State& state, ScreenId id, QSize window, bool cold = false) {
  const PictureLayout layout = pictureLayout(id, window);
  const std::vector<PicturePlace>& places = layout.places;
  const QSize size = layout.window;
  QWidget bare;
  bare.resize(size);
  bare.show();
  QCoreApplication::processEvents();
  PaintCounter counter;
  for (auto _ : state) {
    if (cold)
      ui::forgetDrawnPictures();
    auto* page = new QWidget(&bare);
    page->setGeometry(bare.rect());
    for (const PicturePlace& place : places)
      (new BarePicture(place.name, page))->setGeometry(place.geometry);
    page->show();
    bare.repaint();
    state.PauseTiming();
    delete page;
    state.ResumeTiming();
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
BENCHMARK_CAPTURE(BM_BarePictures, battle_1920x1080_cold, ScreenId::Battle, kFullHd, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BarePictures, battle_3840x2160, ScreenId::Battle, k4k)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BarePictures, battle_3840x2160_cold, ScreenId::Battle, k4k, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BarePictures, town_3840x2160, ScreenId::Town, k4k)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BarePictures, skill_list_3840x2160, ScreenId::SkillList, k4k)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kaldren::bench
