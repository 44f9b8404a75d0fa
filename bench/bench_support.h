// What the window benchmarks share: the routes to the heaviest screens, a driver standing on
// one, and the bare baseline that paints the same pictures at the same places.
#pragma once

#include <malloc.h>

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "character/skill_table.h"
#include "core/save_file.h"
#include "drive/driver.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/pictures.h"
#include "ui/shell/flow.h"
#include "ui/shell/screen.h"

namespace kaldren::bench {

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

inline Route routeTo(ScreenId screen) {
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

inline const QSize kFullHd(1920, 1080);
inline const QSize k4k(3840, 2160);

// The process's resident memory in MiB, after handing freed memory back to the system.
inline double residentMiB() {
  malloc_trim(0);
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly))
    return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1024.0 * 1024.0) : 0;
}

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

// Where every picture on show sits in the window, with the window's size.
struct PictureLayout {
  QSize window;
  std::vector<PicturePlace> places;
};

inline PictureLayout pictureLayout(ScreenId id, QSize window) {
  PictureLayout layout;
  Stage stage(routeTo(id), window);
  QWidget* page = stage.driver->activeScreen()->page();
  layout.window = stage.driver->activeScreen()->window()->size();
  for (PictureBox* box : page->findChildren<PictureBox*>()) {
    if (box->isVisible())
      layout.places.push_back(
          {box->picture(), QRect(box->mapTo(page->window(), QPoint()), box->size())});
  }
  return layout;
}

}  // namespace kaldren::bench
