// A screen switch as the player sees it: the old screen closed, the new one
// built, loaded and shown, and its first paint done; beside a bare widget
// painting the same pictures, so the ratio shows what the screen machinery
// costs over the drawing itself.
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

// The heaviest screens, each reached from a sample save the way a player gets
// there.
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

// A driver standing on the route's screen, in a folder of its own.
struct Stage {
  QTemporaryDir dir;
  std::unique_ptr<Driver> driver;

  explicit Stage(const Route& route) {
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
    for (const std::string& line : route.lines)
      driver->run(line);
  }
};

void switchAndPaint(Driver& driver, ScreenId id) {
  driver.game().flow().close(id);
  driver.game().flow().open(id);
  // What the event loop does next: the old controls go, and what changed on the
  // screen is painted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

void BM_SwitchScreen(benchmark::State& state, ScreenId id) {
  const Route route = routeTo(id);
  Stage stage(route);
  Driver& driver = *stage.driver;
  if (driver.activeScreen() == nullptr || driver.activeScreen()->id() != id) {
    state.SkipWithError("the route did not reach the screen");
    return;
  }
  switchAndPaint(driver, id);
  PaintCounter counter;
  for (auto _ : state)
    switchAndPaint(driver, id);
  state.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_SwitchScreen, battle, ScreenId::Battle)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchScreen, town, ScreenId::Town)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchScreen, skill_list, ScreenId::SkillList)->Unit(benchmark::kMillisecond);

// Baseline: a bare widget holding the same pictures at the same places, drawn
// straight from their SVG at every paint.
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

void BM_BarePictures(benchmark::State& state, ScreenId id) {
  std::vector<PicturePlace> places;
  QSize size;
  {
    Stage stage(routeTo(id));
    QWidget* page = stage.driver->activeScreen()->page();
    size = stage.driver->activeScreen()->window()->size();
    for (PictureBox* box : page->findChildren<PictureBox*>()) {
      if (box->isVisible())
        places.push_back(
            {box->picture(), QRect(box->mapTo(page->window(), QPoint()), box->size())});
    }
  }
  QWidget window;
  window.resize(size);
  window.show();
  QCoreApplication::processEvents();
  PaintCounter counter;
  for (auto _ : state) {
    auto* page = new QWidget(&window);
    page->setGeometry(window.rect());
    for (const PicturePlace& place : places)
      (new BarePicture(place.name, page))->setGeometry(place.geometry);
    page->show();
    window.repaint();
    page->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  state.counters["pictures"] = static_cast<double>(places.size());
  state.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_BarePictures, battle, ScreenId::Battle)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BarePictures, town, ScreenId::Town)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BarePictures, skill_list, ScreenId::SkillList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kaldren
