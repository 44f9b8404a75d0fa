#include "ui/kit/focus_chooser.h"

#include <QAbstractButton>
#include <QWidget>

#include "ui/kit/picture_box.h"

namespace kaldren::ui {

bool isTabStop(const QWidget* widget) {
  if (widget->focusPolicy() & Qt::TabFocus)
    return true;
  // While one button of an exclusive group (the version box's languages) has the focus, Qt
  // takes the Tab stop off the others: its own Tab stops at one of them and its arrows check
  // the next. The game's Tab and arrows only move the focus, so each button stays a stop,
  // or a language not chosen yet could never be reached by keys or a pad.
  const auto* button = qobject_cast<const QAbstractButton*>(widget);
  return button && button->isCheckable() && button->autoExclusive() &&
         (widget->focusPolicy() & Qt::ClickFocus);
}

bool takesFocusNow(const QWidget* widget) {
  return widget->isVisible() && widget->isEnabled() && isTabStop(widget);
}

QList<QWidget*> focusableControls(const QWidget* root) {
  QList<QWidget*> controls;
  for (QWidget* next = root->nextInFocusChain(); next && next != root;
       next = next->nextInFocusChain()) {
    if (root->isAncestorOf(next) && takesFocusNow(next) && !controls.contains(next))
      controls.append(next);
  }
  return controls;
}

QWidget* chooseFocus(const QWidget* root, const QWidget* after) {
  const QWidget* from = after ? after : root;
  // Children of `after` still count as visible while its hide event runs: they are skipped
  // by ancestry.
  for (QWidget* next = from->nextInFocusChain(); next && next != from;
       next = next->nextInFocusChain()) {
    if (next != root && root->isAncestorOf(next) && !(after && after->isAncestorOf(next)) &&
        takesFocusNow(next) && !qobject_cast<PictureBox*>(next))
      return next;
  }
  return nullptr;
}

QWidget* firstWanted(const QWidget* root, std::span<const char* const> names) {
  for (const char* name : names) {
    // On show within root: a screen chooses as it opens, before its window may be shown.
    auto* control = root->findChild<QWidget*>(QString::fromUtf8(name));
    if (control && control->isVisibleTo(root) && control->isEnabled() && isTabStop(control))
      return control;
  }
  return nullptr;
}

}  // namespace kaldren::ui
