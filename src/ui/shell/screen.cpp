#include "ui/shell/screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "core/random.h"
#include "core/save_file.h"
#include "core/saved_position.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/focus_chooser.h"
#include "ui/kit/language.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/pictures.h"
#include "ui/kit/scaling.h"
#include "ui/kit/sound.h"
#include "ui/shell/dialogs.h"
#include "ui/shell/focus_table.h"

namespace kaldren::ui {

Screen::Screen(ScreenHost& game, ScreenId id) : QWidget(&game.stage()), game(game), id_(id) {
  hide();
  setObjectName(screenName(id));
}

Screen::~Screen() = default;

bool Screen::open() {
  dropPage();
  waysBack_.clear();
  returnTo_ = nullptr;
  wentBack_ = false;
  // The page built ahead, or one built now the same way.
  prepareNextPage();
  page_ = std::exchange(nextPage_, nullptr);
  designSize_ = nextDesignSize_;
  takeUpForm();
  // Scaled before anything is polished or shown: a page shown at its design and then scaled
  // would lay out and style every control twice. A page built ahead at this scale is so
  // already.
  applyScale(page_, game.scale());
  page_->show();  // needed when the screen is already showing (the title behind a box)
  setWindowTitle(page_->windowTitle());
  // Where the player has arrived, before what the screen says on opening.
  announce(this, windowTitle(), true);
  loadFailed_ = false;
  // From now on the pictures of the screen before may make room for this one's.
  startPictureRound();
  Form_Load();
  if (loadFailed_) {
    dropPage();
    return false;
  }
  game.present(*this);
  saved_ = pendingRecord();
  // A screen opens with the control its player most likely wants chosen, so the first
  // Return goes on. A held key cannot press it: the input drops repeats of every key but a
  // move.
  if (QWidget* chosen = openingFocus())
    chosen->setFocus(Qt::OtherFocusReason);
  else
    page_->setFocus(Qt::OtherFocusReason);
  return true;
}

QWidget* Screen::openingFocus() const {
  const auto wanted = wantedControls(id_);
  if (wanted.empty())
    return nullptr;
  if (!placeLeft_.isEmpty()) {
    const std::string name = placeLeft_.toStdString();
    const char* const left[] = {name.c_str()};
    if (QWidget* control = firstWanted(page_, left))
      return control;
  }
  return firstWanted(page_, wanted);
}

void Screen::notePlaceLeft(const QWidget* control) {
  placeLeft_ = control->objectName();
}

bool Screen::isWayBack(const QWidget* control) const {
  return std::any_of(waysBack_.begin(), waysBack_.end(),
                     [control](const QPointer<QWidget>& back) { return back == control; });
}

void Screen::closeScreen() {
  if (page_) {
    // The page's own last chosen control: the next screen may have taken the focus already.
    QWidget* focus = page_->focusWidget();
    if (focus && focus != page_ && page_->isAncestorOf(focus) && !isWayBack(focus))
      notePlaceLeft(focus);
  }
  hide();
  dropPage();
}

void Screen::dropPage() {
  if (!page_)
    return;
  // The page may own the button whose handler is running right now, so it is only hidden
  // and forgotten now (every lookup goes through page_) and deleted once control returns to
  // the event loop. It stays a child until then: taking a page of a hundred styled
  // controls out of the window costs as much as building one.
  page_->hide();
  if (game.keepsOldPages())
    oldPages_.emplace_back(page_);  // deleted after the new screen is drawn
  else
    page_->deleteLater();
  page_ = nullptr;
}

bool Screen::nextPageUsable() const {
  return nextPage_ && nextLanguage_ == languageCode(currentLanguage());
}

bool Screen::prepareNextPage() {
  if (nextPageUsable())
    return false;
  delete nextPage_;
  auto* page = new QWidget(this);
  page->hide();
  buildForm(page);
  nextPage_ = page;
  nextDesignSize_ = page->size();
  nextLanguage_ = languageCode(currentLanguage());
  applyScale(page, game.scale());
  page->ensurePolished();  // styles worked out now, not as the page is shown
  return true;
}

bool Screen::drawNextPicturesAhead() {
  if (!nextPageUsable())
    return false;
  // The window may have changed its scale since the page was built.
  applyScale(nextPage_, game.scale());
  // One picture at a time: a key pressed meanwhile waits for one picture at most.
  for (const PictureBox* box : nextPage_->findChildren<PictureBox*>()) {
    if (box->isVisibleTo(nextPage_) && box->drawAhead())
      return true;
  }
  return false;
}

void Screen::dropOldPages() {
  // Through the event loop still: a box opened by the handler that closed a page runs its
  // own loop, and the page's button may still be on the stack below it.
  for (QPointer<QWidget>& page : std::exchange(oldPages_, {})) {
    if (page)
      page->deleteLater();
  }
}

bool Screen::hasUnsavedProgress() const {
  return page_ && pendingRecord().CharacterData != saved_.CharacterData;
}

void Screen::addWayBack(QWidget* control) {
  waysBack_.emplace_back(control);
  const auto wentBack = [this] { wentBack_ = true; };
  if (auto* picture = qobject_cast<PictureBox*>(control))
    connect(picture, &PictureBox::clicked, this, wentBack);
  else if (auto* button = qobject_cast<QAbstractButton*>(control))
    connect(button, &QAbstractButton::clicked, this, wentBack);
}

bool Screen::pressControl(QWidget* control) {
  if (!control || !control->isVisible() || !control->isEnabled())
    return false;
  if (auto* picture = qobject_cast<PictureBox*>(control)) {
    picture->click();
    return true;
  }
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->click();
    return true;
  }
  return false;
}

QList<QWidget*> Screen::focusableControls() const {
  return page_ ? ui::focusableControls(page_) : QList<QWidget*>();
}

QWidget* Screen::neededFocus() const {
  if (!page_)
    return nullptr;
  if (QWidget* wanted = firstWanted(page_, wantedControls(id_)))
    return wanted;
  if (QWidget* chosen = chooseFocus(page_))
    return chosen;
  const QList<QWidget*> controls = focusableControls();
  return controls.isEmpty() ? nullptr : controls.front();
}

bool Screen::act(Action action) {
  if (!page_)
    return false;
  switch (action) {
    case Action::Press: {
      QWidget* focus = QApplication::focusWidget();
      return focus && page_->isAncestorOf(focus) && pressControl(focus);
    }
    case Action::Back:
      for (const QPointer<QWidget>& back : waysBack_) {
        if (pressControl(back))
          return true;
      }
      return false;
    case Action::FocusNext:
    case Action::FocusPrevious:
      moveFocus(action == Action::FocusNext);
      return true;
    case Action::Left:
    case Action::Up:
    case Action::Right:
    case Action::Down:
      moveFocusToward(action);
      return true;
    default:
      return false;
  }
}

void Screen::moveFocus(bool forward) {
  const QList<QWidget*> controls = focusableControls();
  if (controls.isEmpty())
    return;
  const qsizetype at = controls.indexOf(QApplication::focusWidget());
  qsizetype next = 0;
  if (at < 0)
    next = forward ? 0 : controls.size() - 1;
  else
    next = (at + (forward ? 1 : controls.size() - 1)) % controls.size();
  controls[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void Screen::moveFocusToward(Action direction) {
  const QList<QWidget*> controls = focusableControls();
  QWidget* focus = QApplication::focusWidget();
  if (!controls.contains(focus)) {
    if (!controls.isEmpty())
      controls.front()->setFocus(Qt::TabFocusReason);
    return;
  }
  const auto centre = [this](QWidget* w) {
    return QPointF(w->mapTo(page_, QPointF(w->width() / 2.0, w->height() / 2.0)));
  };
  const QPointF from = centre(focus);
  QWidget* best = nullptr;
  double bestScore = std::numeric_limits<double>::max();
  for (QWidget* control : controls) {
    if (control == focus)
      continue;
    const QPointF d = centre(control) - from;
    // Along the direction, and how far off to the side.
    double along = 0, aside = 0;
    switch (direction) {
      case Action::Left:
        along = -d.x(), aside = d.y();
        break;
      case Action::Right:
        along = d.x(), aside = d.y();
        break;
      case Action::Up:
        along = -d.y(), aside = d.x();
        break;
      default:
        along = d.y(), aside = d.x();
        break;
    }
    // Far more to the side than ahead is not that way: ↓ from the shop is nothing, not the
    // save in the far corner.
    if (along < 1.0 || std::abs(aside) > 3.0 * along)
      continue;
    // A control straight ahead beats a nearer one far to the side.
    const double score = along + 2.0 * std::abs(aside);
    if (score < bestScore) {
      bestScore = score;
      best = control;
    }
  }
  if (best)
    best->setFocus(Qt::TabFocusReason);
}

void Screen::settleFocus(QWidget* acted, bool byKey) {
  const bool wentBack = std::exchange(wentBack_, false);
  // Only a control that was chosen and went away moves the focus: a key pressed with
  // nothing chosen chooses nothing.
  // (isAncestorOf counts the page itself: the page holding the focus is nothing chosen.)
  // (A click on what never takes the focus, such as the dungeon's view, chose nothing.)
  if (!page_ || !acted || acted == page_ || !page_->isAncestorOf(acted) || takesFocusNow(acted) ||
      acted->focusPolicy() == Qt::NoFocus)
    return;
  // Back returns to the place whose press opened what was left (the shop's door after the
  // shop). Another press that took its control away is the place to come back to, unless
  // the one before is still waiting, on show but shut (the inn's door while 寝る went away).
  QWidget* back = wentBack ? returnTo_.data() : nullptr;
  if (wentBack)
    returnTo_ = nullptr;
  else if (!returnTo_ || !page_->isAncestorOf(returnTo_) || !returnTo_->isVisible() ||
           returnTo_->isEnabled())
    returnTo_ = acted;
  QWidget* next = nullptr;
  if (byKey)
    next = back && page_->isAncestorOf(back) && takesFocusNow(back) ? back : neededFocus();
  // After a click nothing is chosen for the keys (a key pressed next must not press a
  // neighbour the mouse player never looked at); after a key, what is needed next is.
  if (next)
    next->setFocus(Qt::OtherFocusReason);
  else
    page_->setFocus(Qt::OtherFocusReason);
}

bool Screen::loadRecord() {
  if (auto error = readSaveFile(game.savePath(), record, &slotLines_)) {
    loadFailed_ = true;
    hide();
    game.dialogs().warn(QString::fromStdString(error.message));
    game.open(ScreenId::Title);
    return false;
  }
  return true;
}

bool Screen::checkDungeonPosition() {
  const auto slot = untenableDungeonPosition(record);
  if (!slot)
    return true;
  loadFailed_ = true;
  hide();
  game.dialogs().inform(QString::fromStdString(
      damagedSlotError(game.savePath(), slotLines_[*slot], positionSlotName(*slot)).message));
  game.open(ScreenId::Title);
  return false;
}

bool Screen::saveRecord() {
  if (auto error = writeSaveFile(game.savePath(), record, game.random())) {
    game.dialogs().warn(QString::fromStdString(error.message));
    return false;
  }
  // Heard only when progress was stored, not for a write that changed nothing.
  if (record.CharacterData != saved_.CharacterData)
    playSound(Sound::Save);
  saved_ = record;
  return true;
}

void Screen::saveAndSwitchTo(ScreenId next) {
  if (saveRecord())
    switchTo(next);
}

void Screen::saveAndEnd() {
  if (saveRecord())
    game.endProgram();
}

void Screen::switchTo(ScreenId next) {
  game.close(id_);
  game.open(next);
}

}  // namespace kaldren::ui
