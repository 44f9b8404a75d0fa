// Resizing the window on the battle, one step at a time along the sweep a player makes by
// dragging its corner (the stage's size to 1920x1080, or to a 4K display's 3840x2160, in 48
// steps and back), beside a bare
// widget that places and paints the same pictures at the same scale; and the memory the
// game holds after 100 such steps, against before them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "bench_support.h"
#include "ui/kit/scaling.h"

namespace kaldren::bench {
namespace {

constexpr int kSweepSteps = 48;

// Steps timed: four sweeps, or KALDREN_BENCH_SWEEPS of them (one is enough under an
// instruction-counting profiler, where a step takes a second).
int sweepIterations() {
  const int sweeps = qEnvironmentVariableIntValue("KALDREN_BENCH_SWEEPS");
  return (sweeps > 0 ? sweeps : 4) * 2 * kSweepSteps;
}

// Up from the stage to the largest size and back down, without repeating the ends.
std::vector<QSize> sweep(QSize from, QSize to) {
  std::vector<QSize> sizes;
  for (int i = 0; i <= kSweepSteps; ++i) {
    const double t = double(i) / kSweepSteps;
    sizes.emplace_back(
        static_cast<int>(std::lround(from.width() + t * (to.width() - from.width()))),
        static_cast<int>(std::lround(from.height() + t * (to.height() - from.height()))));
  }
  for (int i = kSweepSteps - 1; i > 0; --i)
    sizes.push_back(sizes[static_cast<size_t>(i)]);
  return sizes;
}

void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Times of the steps: the share of them longer than one 60 Hz frame, and the longest.
struct StepTimes {
  long over = 0;
  long steps = 0;
  double longest = 0;

  template <class Step>
  void time(Step&& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++steps;
    over += ms > 16.0 ? 1 : 0;
    longest = std::max(longest, ms);
  }
  void report(benchmark::State& state) const {
    state.counters["over_16ms"] = steps ? double(over) / steps : 0;
    state.counters["longest_ms"] = longest;
  }
};

void BM_ResizeStep(benchmark::State& state, QSize largest) {
  Stage stage(routeTo(ScreenId::Battle), QSize());
  Driver& driver = *stage.driver;
  if (driver.activeScreen() == nullptr || driver.activeScreen()->id() != ScreenId::Battle) {
    state.SkipWithError("the route did not reach the battle");
    return;
  }
  // As the game does: the steps of a drag are scaled quickly until the window is still.
  driver.window().setScalesQuicklyWhileDragged(true);
  const std::vector<QSize> sizes = sweep(driver.window().size(), largest);
  size_t next = 0;
  PaintCounter counter;
  StepTimes times;
  for (auto _ : state) {
    times.time([&] {
      driver.window().resize(sizes[next++ % sizes.size()]);
      settle();
    });
  }
  times.report(state);
  state.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_ResizeStep, 1920x1080, kFullHd)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(sweepIterations());
BENCHMARK_CAPTURE(BM_ResizeStep, 3840x2160, k4k)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(sweepIterations());

// Baseline: the same pictures as bare widgets drawn from their SVG at every paint, placed at
// the scale that fits at every step.
void BM_BareResizeStep(benchmark::State& state, QSize largest) {
  const PictureLayout layout = pictureLayout(ScreenId::Battle, QSize());
  const QSize design = layout.window;
  QWidget bare;
  bare.resize(design);
  auto* page = new QWidget(&bare);
  std::vector<std::pair<QWidget*, QRect>> pictures;
  for (const PicturePlace& place : layout.places)
    pictures.emplace_back(new BarePicture(place.name, page), place.geometry);
  bare.show();
  settle();
  const std::vector<QSize> sizes = sweep(design, largest);
  size_t next = 0;
  PaintCounter counter;
  StepTimes times;
  for (auto _ : state) {
    times.time([&] {
      const QSize size = sizes[next++ % sizes.size()];
      bare.resize(size);
      const double scale =
          std::min(double(size.width()) / design.width(), double(size.height()) / design.height());
      const QSize shown = (QSizeF(design) * scale).toSize();
      page->setGeometry(QRect(
          QPoint((size.width() - shown.width()) / 2, (size.height() - shown.height()) / 2), shown));
      for (const auto& [picture, geometry] : pictures)
        picture->setGeometry(ui::scaledRect(geometry, scale));
      settle();
    });
  }
  times.report(state);
  state.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_BareResizeStep, 1920x1080, kFullHd)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(sweepIterations());
BENCHMARK_CAPTURE(BM_BareResizeStep, 3840x2160, k4k)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(sweepIterations());

// One iteration: 100 resize steps of the sweep, ending back at the stage's size; the counters
// are the resident memory before and after, and the growth.
void BM_ResizeMemory(benchmark::State& state) {
  Stage stage(routeTo(ScreenId::Battle), QSize());
  Driver& driver = *stage.driver;
  const std::vector<QSize> sizes = sweep(driver.window().size(), kFullHd);
  settle();
  double before = 0;
  double after = 0;
  for (auto _ : state) {
    driver.window().resize(sizes.front());
    settle();
    before = residentMiB();
    for (size_t step = 1; step <= 100; ++step) {
      driver.window().resize(sizes[step % sizes.size()]);
      settle();
    }
    after = residentMiB();
  }
  state.counters["before_MiB"] = before;
  state.counters["after_MiB"] = after;
  state.counters["growth_MiB"] = after - before;
}
BENCHMARK(BM_ResizeMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace kaldren::bench
