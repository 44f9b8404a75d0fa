#include "drive/input_storm.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

#include "battle/battle_screen.h"
#include "battle/roster.h"
#include "character/potions.h"
#include "core/numbers.h"
#include "core/save_file.h"
#include "drive/driver.h"
#include "town/town_rules.h"
#include "ui/kit/picture_box.h"
#include "ui/shell/flow.h"

namespace kaldren::drive {

using ui::PictureBox;
using ui::ScreenId;

void StormFigures::add(const StormFigures& other) {
  events += other.events;
  clicks += other.clicks;
  doubleClicks += other.doubleClicks;
  keys += other.keys;
  drags += other.drags;
  reshapes += other.reshapes;
  checks += other.checks;
  restarts += other.restarts;
  battles += other.battles;
  hits += other.hits;
  monsterTurns += other.monsterTurns;
  victories += other.victories;
  payments += other.payments;
  for (const auto& [name, steps] : other.screens)
    screens[name] += steps;
  failures.insert(failures.end(), other.failures.begin(), other.failures.end());
}

namespace {

constexpr Slot kCounts[] = {Gold,        Exp,         HP,           MP,           HealPotionA,
                            HealPotionB, HealPotionC, MagicPotionA, MagicPotionB, MagicPotionC};
constexpr Slot kBonuses[] = {BonusAttack, BonusDefense, BonusAgility, BonusSpirit, BonusCharm};

std::string name(ScreenId id) {
  return ui::screenName(id).toStdString();
}

const battle::BattleState* battleStateOf(ui::Screen* screen) {
  auto* battle = dynamic_cast<battle::BattleScreen*>(screen);
  return battle ? &battle->battleState() : nullptr;
}

bool shown(ui::Screen* screen, const char* control) {
  if (!screen || !screen->page())
    return false;
  auto* widget = screen->page()->findChild<QWidget*>(QString::fromUtf8(control));
  return widget && widget->isVisible();
}

// What the checks compare from one step to the next.
struct Snapshot {
  ui::Screen* active = nullptr;
  QPointer<QWidget> page;
  Record held;
  std::optional<Record> disk;
  std::optional<battle::BattleState> battle;
  bool turnDue = false;    // 防御へ shows: the monsters act when it is pressed
  bool turnShown = false;  // 防御終了 shows: the monsters have just acted
};

class Checker {
 public:
  Checker(StormFigures& figures, std::filesystem::path saveFile)
      : figures_(figures), saveFile_(std::move(saveFile)) {}

  void restart(Driver& driver) {
    last_ = take(driver);
    hitOwed_ = false;
    paid_ = false;
  }

  // Checks the state after one input; context tells where, for a failure's report.
  void check(Driver& driver, std::function<std::string()> context) {
    context_ = std::move(context);
    Snapshot now = take(driver);
    checkFile(now);
    checkFocus(driver);
    checkHeldChange();
    checkBattle(now);
    checkFileGold(now);
    checkScale(driver);
    if (now.active)
      ++figures_.screens[name(now.active->id())];
    last_ = std::move(now);
  }

 private:
  Snapshot take(Driver& driver) {
    Snapshot snap;
    snap.active = driver.activeScreen();
    if (snap.active) {
      snap.page = snap.active->page();
      snap.held = snap.active->heldRecord();
      if (const battle::BattleState* state = battleStateOf(snap.active))
        snap.battle = *state;
      snap.turnDue = shown(snap.active, "防御へ");
      snap.turnShown = shown(snap.active, "防御終了");
    }
    Record disk;
    if (!readSaveFile(saveFile_, disk))
      snap.disk = disk;
    return snap;
  }

  QStringList scaleFaults_;

  void fail(const std::string& what) { figures_.failures.push_back(what + context_()); }

  // The screens whose copy of the record is the character as the game holds it.
  static bool holdsRecord(const ui::Screen* screen) {
    return screen && screen->id() != ScreenId::Title && screen->id() != ScreenId::Opening &&
           screen->id() != ScreenId::Staff && screen->id() != ScreenId::Version;
  }

  static bool sameVisit(const Snapshot& before, const Snapshot& after) {
    return before.active && before.active == after.active && before.page &&
           before.page == after.page;
  }

  void checkFile(const Snapshot& now) {
    ++figures_.checks;
    if (!now.disk) {
      Record ignored;
      fail("the save file does not read back: " + readSaveFile(saveFile_, ignored).message);
      return;
    }
    ++figures_.checks;
    for (const Record* record : {&*now.disk, holdsRecord(now.active) ? &now.held : nullptr}) {
      if (!record)
        continue;
      for (Slot slot : kCounts) {
        if ((*record)[slot] < 0)
          fail("slot " + std::to_string(slot) +
               " is below zero: " + std::to_string((*record)[slot]));
      }
    }
  }

  // Every control on show at its design times the window's scale, every picture drawn for
  // the language and the size on show; a fault is reported once, when it appears.
  void checkScale(Driver& driver) {
    ++figures_.checks;
    const QStringList faults = ui::windowFaults(driver.window());
    for (const QString& fault : faults) {
      if (!scaleFaults_.contains(fault))
        fail("not at the window's scale: " + fault.toStdString());
    }
    scaleFaults_ = faults;
  }

  void checkFocus(Driver& driver) {
    ++figures_.checks;
    for (ui::Screen* screen : driver.game().flow().visibleScreens()) {
      QWidget* focus = screen->focusWidget();
      if (!focus || focus == screen || (focus->isVisible() && focus->isEnabled()))
        continue;
      // Reported when the focus comes to rest there, not again at every later input.
      if (focus != stuckFocus_) {
        fail("the focus rests on " + std::string(focus->isVisible() ? "disabled " : "hidden ") +
             focus->objectName().toStdString());
      }
      stuckFocus_ = focus;
      return;
    }
    stuckFocus_ = nullptr;
  }

  // The screen that was in front before this input: its record may only change as its own
  // rules allow (a screen reopened by this input has read the file afresh).
  void checkHeldChange() {
    ui::Screen* screen = last_.active;
    if (!holdsRecord(screen) || !last_.page)
      return;
    if (screen->page() && screen->page() != last_.page)
      return;
    ++figures_.checks;
    const Record& before = last_.held;
    const Record& after = screen->heldRecord();
    if (screen->id() == ScreenId::Town) {
      checkTownPayments(before, after);
    } else if (screen->id() == ScreenId::Battle) {
      checkVictory(before, after, *battleStateOf(screen));
    } else if (after[Gold] != before[Gold]) {
      fail("gold changed from " + std::to_string(before[Gold]) + " to " +
           std::to_string(after[Gold]) + " on " + name(screen->id()));
    }
  }

  // Every gold spent in town is a night (50), donations (100 each, one bonus point each) or
  // potions (one count each, at its price).
  void checkTownPayments(const Record& before, const Record& after) {
    long long spent = static_cast<long long>(before[Gold]) - after[Gold];
    long long donations = 0;
    for (Slot bonus : kBonuses)
      donations += static_cast<long long>(after[bonus]) - before[bonus];
    spent -= donations * town::kDonation;
    long long potions = 0;
    for (character::Potion potion : character::kAllPotions) {
      const Slot count = character::potionCountSlot(potion);
      const long long bought = static_cast<long long>(after[count]) - before[count];
      if (bought < 0)
        fail("a potion count went down in town");
      potions += bought;
      spent -= bought * town::potionPrice(potion);
    }
    const bool night = spent == town::kInnPrice;
    if (donations < 0 || (spent != 0 && !night) ||
        (night && (after[HP] != after[MaxHP] || after[MP] != after[MaxMP]))) {
      fail("town gold went from " + std::to_string(before[Gold]) + " to " +
           std::to_string(after[Gold]) + " with " + std::to_string(donations) + " donations and " +
           std::to_string(potions) + " potions");
    }
    figures_.payments += donations + potions + (night ? 1 : 0);
  }

  void checkVictory(const Record& before, const Record& after, const battle::BattleState& state) {
    if (after[Gold] == before[Gold] && after[Exp] == before[Exp])
      return;
    long long gold = 0;
    long long exp = 0;
    for (int p = 0; p < battle::kPositions; ++p) {
      const int id = state.MonsterId[p];
      if (id < 1 || id > battle::kMonsterCount || state.MonsterPresent[p] != 0 ||
          state.MonsterHP[p] >= 1) {
        continue;
      }
      gold += battle::monsterRoster()[id - 1].RosterGold;
      exp += battle::monsterRoster()[id - 1].RosterExp;
    }
    gold = clamp16(gold);
    exp = before[Level] >= 53 ? 0 : clamp16(exp);
    if (paid_)
      fail("a second victory payment");
    if (state.anyPresent())
      fail("a victory payment with monsters standing");
    if (after[Gold] - static_cast<long long>(before[Gold]) != gold ||
        after[Exp] - static_cast<long long>(before[Exp]) != exp) {
      fail("the victory paid " + std::to_string(after[Gold] - before[Gold]) + " gold and " +
           std::to_string(after[Exp] - before[Exp]) + " EXP for monsters worth " +
           std::to_string(gold) + " and " + std::to_string(exp));
    }
    paid_ = true;
    ++figures_.victories;
  }

  void checkBattle(const Snapshot& now) {
    if (!now.battle)
      return;
    if (!sameVisit(last_, now)) {
      ++figures_.battles;
      hitOwed_ = false;
      paid_ = false;
      return;
    }
    ++figures_.checks;
    // Only the monsters' turn takes 防御へ away; one double click can take it and hand the
    // commands back (防御終了) within one input.
    if ((last_.turnDue && !now.turnDue) || (now.turnShown && !last_.turnShown)) {
      ++figures_.monsterTurns;
      hitOwed_ = false;
    }
    bool hit = false;
    for (int p = 0; p < battle::kPositions; ++p)
      hit = hit || now.battle->MonsterHP[p] < last_.battle->MonsterHP[p];
    if (!hit)
      return;
    ++figures_.hits;
    if (!last_.battle->anyPresent())
      fail("a hit after the last monster fell");
    else if (hitOwed_)
      fail("a second hit before the monsters' turn");
    hitOwed_ = true;
  }

  // A write stores the record of the screen that wrote it: gold on disk only ever takes the
  // gold some screen holds.
  void checkFileGold(const Snapshot& now) {
    if (!now.disk || !last_.disk || (*now.disk)[Gold] == (*last_.disk)[Gold])
      return;
    ++figures_.checks;
    const int gold = (*now.disk)[Gold];
    for (ui::Screen* screen : {last_.active, now.active}) {
      if (holdsRecord(screen) && screen->heldRecord()[Gold] == gold)
        return;
    }
    fail("gold on disk went from " + std::to_string((*last_.disk)[Gold]) + " to " +
         std::to_string(gold) + ", which no screen holds");
  }

  StormFigures& figures_;
  std::filesystem::path saveFile_;
  Snapshot last_;
  std::function<std::string()> context_;
  QPointer<QWidget> stuckFocus_;
  bool hitOwed_ = false;
  bool paid_ = false;
};

// The random player.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : rng_(seed) {}

  bool coin() { return std::bernoulli_distribution(0.5)(rng_); }

  // Sends one input; returns what it did, for the failure report.
  std::string act(Driver& driver, StormFigures& figures) {
    QWidget* window = driver.keyWindow();
    if (!window)
      return "nothing (no window)";
    // In the dungeon a player mostly walks; elsewhere mostly clicks.
    const bool walking = driver.screen() == ui::screenName(ScreenId::Dungeon);
    const double r = uniform();
    if (r < (walking ? 0.10 : 0.50))
      return click(driver, window, figures, false);
    if (r < (walking ? 0.12 : 0.55))
      return click(driver, window, figures, true);
    if (r < (walking ? 0.97 : 0.90))
      return key(driver, figures, walking);
    if (r < (walking ? 0.98 : 0.93))
      return reshape(driver, figures);
    return drag(driver, window, figures);
  }

 private:
  double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  template <class T>
  T* pick(const std::vector<T*>& items) {
    return items.empty() ? nullptr : items[below(static_cast<int>(items.size()))];
  }

  static std::vector<QWidget*> visibleControls(QWidget* window, bool buttons) {
    std::vector<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      const bool isButton = qobject_cast<QAbstractButton*>(widget) != nullptr;
      const bool isPicture = qobject_cast<PictureBox*>(widget) != nullptr;
      if (widget->isVisible() && (buttons ? isButton : isPicture))
        controls.push_back(widget);
    }
    return controls;
  }

  std::string click(Driver& driver, QWidget* window, StormFigures& figures, bool twice) {
    ++(twice ? figures.doubleClicks : figures.clicks);
    ++figures.events;
    // Mostly somewhere on a visible control (a push button, when one shows, three times in
    // four), else anywhere on the window.
    QWidget* control = nullptr;
    if (uniform() < 0.85) {
      const std::vector<QWidget*> buttons = visibleControls(window, true);
      control = !buttons.empty() && uniform() < 0.75 ? pick(buttons)
                                                     : pick(visibleControls(window, false));
    }
    QPoint at;
    if (control) {
      at = control->mapTo(window, QPoint(below(control->width()), below(control->height())));
    } else {
      at = QPoint(1 + below(window->width() - 2), 1 + below(window->height() - 2));
    }
    std::ostringstream what;
    what << (twice ? "double click " : "click ") << at.x() << "," << at.y();
    if (control)
      what << " on " << control->objectName().toStdString();
    driver.clickAt(window, at, twice);
    return what.str();
  }

  std::string key(Driver& driver, StormFigures& figures, bool walking) {
    ++figures.keys;
    ++figures.events;
    static const char* const cursor[] = {"LEFT", "UP", "RIGHT", "DOWN"};
    static const char* const common[] = {"SPACE",  "SPACE",  "SPACE", "SPACE", "SPACE", "SPACE",
                                         "RETURN", "RETURN", "ENTER", "TAB",   "TAB",   "BACKTAB",
                                         "ESCAPE", "LEFT",   "UP",    "RIGHT", "DOWN",  "LEFT",
                                         "UP",     "RIGHT",  "DOWN"};
    QString name;
    if (walking && uniform() < 0.9) {
      name = QString::fromLatin1(cursor[below(std::size(cursor))]);
    } else if (uniform() < 0.9) {
      name = QString::fromLatin1(common[below(std::size(common))]);
    } else {
      const QStringList all = Driver::keyNames();
      name = all[below(static_cast<int>(all.size()))];
    }
    driver.pressKey(name);
    return "key " + name.toStdString();
  }

  // The window resized by its frame (smaller than the stage, between the steps, past 2x) or
  // switched to full screen and back.
  std::string reshape(Driver& driver, StormFigures& figures) {
    ++figures.reshapes;
    ++figures.events;
    if (uniform() < 0.2) {
      driver.run("fullscreen");
      return "fullscreen";
    }
    const std::string line =
        "resize " + std::to_string(450 + below(1550)) + " " + std::to_string(290 + below(950));
    driver.run(line);
    return line;
  }

  std::string drag(Driver& driver, QWidget* window, StormFigures& figures) {
    const std::vector<QWidget*> pictures = visibleControls(window, false);
    std::vector<QWidget*> sources;
    std::vector<QWidget*> targets;
    for (QWidget* widget : pictures) {
      auto* picture = static_cast<PictureBox*>(widget);
      if (picture->dragSource())
        sources.push_back(widget);
      if (picture->dropTarget())
        targets.push_back(widget);
    }
    // Half the drags go from a technique icon to a slot, when the screen has them.
    const bool aimed = !sources.empty() && !targets.empty() && coin();
    QWidget* source = aimed ? pick(sources) : pick(pictures);
    QWidget* target = aimed ? pick(targets) : pick(pictures);
    if (!source || !target)
      return key(driver, figures, false);
    ++figures.drags;
    ++figures.events;
    // Named before the drop, which may close the screen and delete both.
    const std::string what =
        "drag " + source->objectName().toStdString() + " " + target->objectName().toStdString();
    driver.dragBetween(source, target);
    return what;
  }

  std::mt19937_64 rng_;
};

}  // namespace

// Every so many inputs the storm stops as a player does, and the game's work for idle
// moments runs (the pages built ahead, which the next openings take up).
constexpr long kPauseEvery = 5;

StormFigures runStorm(const StormOptions& options) {
  StormFigures figures;
  const std::filesystem::path saveFile = options.folder / kSaveFileName;
  std::filesystem::copy_file(options.save, saveFile,
                             std::filesystem::copy_options::overwrite_existing);
  Monkey monkey(options.seed);
  Checker checker(figures, saveFile);
  std::deque<std::string> recent;
  std::unique_ptr<Driver> driver;
  auto start = [&] {
    driver.reset();
    driver = std::make_unique<Driver>(options.folder, options.seed + figures.restarts);
    driver->dialogs().answerOthersWith([&](const QString&) { return monkey.coin(); });
    // As the game plays: the next pages are built while the player looks.
    driver->game().flow().setBuildAhead(true);
    checker.restart(*driver);
  };
  start();
  for (long step = 1; step <= options.events; ++step) {
    if (driver->ended()) {
      ++figures.restarts;
      recent.push_back("(the program ended; started again)");
      start();
    }
    std::string what;
    try {
      what = monkey.act(*driver, figures);
    } catch (const DriverError& error) {
      what = std::string("refused: ") + error.what();
    }
    driver->takeDialogs();
    if (step % kPauseEvery == 0) {
      // A player's pause: whatever the game does meanwhile is done now.
      driver->game().flow().buildAheadNow();
      what += " (then a pause)";
    }
    recent.push_back(what);
    while (recent.size() > 12)
      recent.pop_front();
    checker.check(*driver, [&] {
      std::ostringstream where;
      where << "\n  at event " << step << " from " << options.save.filename().string() << " (seed "
            << options.seed << "); the last inputs:";
      for (const std::string& line : recent)
        where << "\n    " << line;
      return where.str();
    });
  }
  return figures;
}

}  // namespace kaldren::drive
