#include "ui/kit/focus_chooser.h"

#include <QWidget>

#include "ui/kit/picture_box.h"

namespace kaldren::ui {

bool takesFocusNow(const QWidget* widget) {
  return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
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

}  // namespace kaldren::ui
