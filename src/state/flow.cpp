/*
 * Builds and keeps the game's screens by id. registerScreen fills a process-wide table of
 * factories, and Flow::obtain builds a screen from it the first time that id is asked for, then
 * keeps it in screens_ for later calls. open records the order in which screens were opened, and
 * active walks that order backward to find the top visible screen. A screen with no factory
 * produces a message and the title instead.
 */
#include "state/flow.h"

#include <algorithm>

#include "state/game.h"
#include "state/screen.h"

namespace kaldren {
namespace {

std::map<ScreenId, ScreenFactory>& factories() {
  // A function-local static is built on its first call, so registerScreen works even when it runs
  // from another file's static initializer before this file's globals exist.
  static std::map<ScreenId, ScreenFactory> registry;
  return registry;
}

}  // namespace

// Used for the message shown when a screen has no factory.
QString screenName(ScreenId id) {
  switch (id) {
    case ScreenId::Title:
      return QStringLiteral("タイトル");
    case ScreenId::Opening:
      return QStringLiteral("オープニング");
    case ScreenId::Staff:
      return QStringLiteral("スタッフ");
    case ScreenId::Version:
      return QStringLiteral("バージョン");
    case ScreenId::Town:
      return QStringLiteral("エルサーナ城下町");
    case ScreenId::Dungeon:
      return QStringLiteral("魔都");
    case ScreenId::Battle:
      return QStringLiteral("戦闘");
    case ScreenId::Status:
      return QStringLiteral("ステータス");
    case ScreenId::Items:
      return QStringLiteral("アイテム表示");
    case ScreenId::SkillList:
      return QStringLiteral("スキル表示");
    case ScreenId::Spirit:
      return QStringLiteral("精神体");
    case ScreenId::ScenarioEnd:
      return QStringLiteral("シナリオ終了");
    case ScreenId::Password:
      return QStringLiteral("パスワード");
  }
  return {};
}

bool registerScreen(ScreenId id, ScreenFactory factory) {
  // A second registration for the same id replaces the first. The constant true return lets the
  // call initialize a static bool.
  factories()[id] = std::move(factory);
  return true;
}

Flow::Flow(Game& game) : game_(game) {}
Flow::~Flow() = default;

Screen* Flow::obtain(ScreenId id) {
  auto it = screens_.find(id);
  if (it != screens_.end())
    return it->second.get();
  auto factory = factories().find(id);
  // An unregistered id leaves screens_ untouched, so a later registration can still be used.
  if (factory == factories().end())
    return nullptr;
  auto screen = factory->second(game_);
  Screen* raw = screen.get();
  screens_[id] = std::move(screen);
  return raw;
}

void Flow::open(ScreenId id) {
  // Once the game has ended, no screen opens.
  if (game_.ended())
    return;
  Screen* screen = obtain(id);
  if (!screen) {
    game_.dialogs().inform(
        QStringLiteral("「%1」の画面はまだ用意されていません。タイトルに戻ります。")
            .arg(screenName(id)));
    // Without this test an unregistered Title would call open on itself without end.
    if (id != ScreenId::Title)
      open(ScreenId::Title);
    return;
  }
  // Each id appears at most once, with the newest at the back. For example, [Title, Town] followed
  // by opening Title gives [Town, Title].
  openOrder_.erase(std::remove(openOrder_.begin(), openOrder_.end(), id), openOrder_.end());
  openOrder_.push_back(id);
  screen->open();
}

void Flow::close(ScreenId id) {
  if (Screen* screen = find(id))
    screen->closeScreen();
}

Screen* Flow::find(ScreenId id) const {
  auto it = screens_.find(id);
  return it == screens_.end() ? nullptr : it->second.get();
}

Screen* Flow::active() const {
  // Hidden screens are skipped, so closing the top screen makes the one opened before it active.
  for (auto it = openOrder_.rbegin(); it != openOrder_.rend(); ++it) {
    Screen* screen = find(*it);
    if (screen && screen->isVisible())
      return screen;
  }
  return nullptr;
}

std::vector<Screen*> Flow::visibleScreens() const {
  std::vector<Screen*> visible;
  // This follows kAllScreens order, not the order in which screens were opened.
  for (ScreenId id : kAllScreens) {
    Screen* screen = find(id);
    if (screen && screen->isVisible())
      visible.push_back(screen);
  }
  return visible;
}

void Flow::hideAll() {
  // This hides only screens that have been built, and openOrder_ is left as it is.
  for (auto& [id, screen] : screens_)
    screen->hide();
}

}  // namespace kaldren
