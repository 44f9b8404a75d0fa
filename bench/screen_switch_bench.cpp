// A screen switch as the player sees it: the old screen closed, the new one built, loaded,
// scaled and shown, and its first paint done; at 1x and with the window at 1920x1080, beside
// a bare widget painting the same pictures at the same places, so the ratio shows what the
// screen machinery costs over the drawing itself. "cold" empties the picture cache before
// every switch: the first visit of a screen at a new size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "character/skill_table.h"
#include "core/save_file.h"
#include "drive/driver.h"
#include "ui/flow.h"
#include "ui/picture_box.h"
#include "ui/pictures.h"
#include "ui/screen.h"

namespace kaldren {
namespace {

using drive::Driver;
using ui::PictureBox;
using ui::ScreenId;

// Counts paint events, so a run that painted nothing shows up in the report.
class PaintCounter : public QObject {
 public:
  PaintCounter() { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      ++paints;
    return false;
  }
};

// The heaviest screens, each reached from a sample save the way a player gets there.
struct Route {
  ScreenId screen;
  const char* save;
  std::vector<std::string> lines;
  bool allSkills = false;
};

Route routeTo(ScreenId screen) {
  switch (screen) {
    case ScreenId::Battle:
      return {
          screen, "qz_data_battle_lich", {"click ボタンcontinue", "key RIGHT", "click ボス戦闘へ"}};
    case ScreenId::Town:
      return {screen, "qz_data", {"click ボタンcontinue", "click next1"}};
    default:  // the skill list with every skill learned: its longest form
      return {ScreenId::SkillList,
              "qz_data_dungeon",
              {"click ボタンcontinue", "click Image1", "click Image1"},
              true};
  }
}

const QSize kFullHd(1920, 1080);

// A driver standing on the route's screen, in a folder of its own, its window at `window`
// (empty: the window's first size, 1x).
struct Stage {
  QTemporaryDir dir;
  std::unique_ptr<Driver> driver;

  Stage(const Route& route, QSize window) {
    const std::filesystem::path folder = dir.path().toStdString();
    std::filesystem::copy_file(std::filesystem::path(KALDREN_SOURCE_DIR) / "examples" / route.save,
                               folder / kSaveFileName);
    if (route.allSkills) {
      Record record;
      readSaveFile(folder / kSaveFileName, record);
      for (const character::SkillRow& row : character::skillTable()) {
        if (row.learning == character::SkillLearning::ByUse)
          record[row.slot] = row.marker;
      }
      GameRandom random(1);
      writeSaveFile(folder / kSaveFileName, record, random);
    }
    driver = std::make_unique<Driver>(folder, 1);
    if (!window.isEmpty())
      driver->window().resize(window);
    for (const std::string& line : route.lines)
      driver->run(line);
  }
};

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
      QPixmapCache::clear();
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

// Baseline: a bare widget holding the same pictures at the same places, drawn straight from
// their SVG at every paint.
class BarePicture : public QWidget {
 public:
  BarePicture(const QString& name, QWidget* parent) : QWidget(parent), name_(name) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (QSvgRenderer* renderer = ui::pictureRenderer(name_)) {
      QPainter painter(this);
      renderer->render(&painter, rect());
    }
  }

 private:
  QString name_;
};

struct PicturePlace {
  QString name;
  QRect geometry;
};

void BM_BarePictures(benchmark::State& state, ScreenId id, QSize window) {
  std::vector<PicturePlace> places;
  QSize size;
  {
    Stage stage(routeTo(id), window);
    QWidget* page = stage.driver->activeScreen()->page();
    size = stage.driver->activeScreen()->window()->size();
    for (PictureBox* box : page->findChildren<PictureBox*>()) {
      if (box->isVisible())
        places.push_back(
            {box->picture(), QRect(box->mapTo(page->window(), QPoint()), box->size())});
    }
  }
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
}  // namespace kaldren
