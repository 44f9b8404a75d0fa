#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

namespace kaldren::test_support {

// The object name of the control that holds the keyboard focus (empty: none).
inline QString focusName() {
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QString();
}

}  // namespace kaldren::test_support
