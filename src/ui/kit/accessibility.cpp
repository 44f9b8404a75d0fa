#include "ui/kit/accessibility.h"

#include <QAccessibleWidget>
#include <QMetaMethod>

#include "ui/kit/picture_box.h"

namespace kaldren::ui {
namespace {

bool clickable(const PictureBox* picture) {
  return picture->focusPolicy() != Qt::NoFocus;
}

class PictureAccessible : public QAccessibleWidget {
 public:
  explicit PictureAccessible(PictureBox* picture)
      : QAccessibleWidget(picture,
                          clickable(picture) ? QAccessible::Button : QAccessible::Graphic) {}

  QAccessible::Role role() const override {
    return clickable(picture()) ? QAccessible::Button : QAccessible::Graphic;
  }

  QStringList actionNames() const override {
    if (!clickable(picture()))
      return QAccessibleWidget::actionNames();
    return QAccessibleWidget::actionNames() << pressAction();
  }

  void doAction(const QString& name) override {
    if (name == pressAction() && clickable(picture()))
      picture()->click();
    else
      QAccessibleWidget::doAction(name);
  }

 private:
  PictureBox* picture() const { return static_cast<PictureBox*>(widget()); }
};

QAccessibleInterface* gameControls(const QString& className, QObject* object) {
  if (className == QLatin1String("kaldren::ui::PictureBox") && object->isWidgetType())
    return new PictureAccessible(static_cast<PictureBox*>(object));
  return nullptr;
}

}  // namespace

void installAccessibility() {
  QAccessible::installFactory(gameControls);
}

}  // namespace kaldren::ui
