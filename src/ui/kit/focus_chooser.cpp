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

QWidget* firstWanted(const QWidget* root, std::span<const char* const> names) {
  for (const char* name : names) {
    // On show within root: a screen chooses as it opens, before its window may be shown.
    auto* control = root->findChild<QWidget*>(QString::fromUtf8(name));
    if (control && control->isVisibleTo(root) && control->isEnabled() &&
        (control->focusPolicy() & Qt::TabFocus))
      return control;
  }
  return nullptr;
}

}  // namespace kaldren::ui
