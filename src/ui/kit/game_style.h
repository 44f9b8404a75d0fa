#pragma once

#include <QFont>
#include <QPalette>
#include <QProxyStyle>

namespace kaldren::ui {

// The game's own look for what Qt would otherwise draw in its stock style: push buttons
// (wine red with a gold rim, like the dungeon's buttons), and no stock icons on the buttons
// of message boxes, and tooltips on the night plate of the boxes. Set once as the
// application's style; controls that a form styles itself keep their form's look. It also
// keeps large bold text bold (see drawItemText).
class GameStyle : public QProxyStyle {
  Q_OBJECT

 public:
  GameStyle();

  void polish(QWidget* widget) override;
  using QProxyStyle::polish;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
  // The Japanese faces have no bold of their own; Qt thickens their glyphs, but not those it
  // draws as outlines, which it does above 64 device pixels (the title's 星砂の門 from 1.4x).
  // Such text is struck over itself, as thick as Qt's own bold.
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                    bool enabled, const QString& text,
                    QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

// The colours of boxes that open over the game (message boxes, questions, the window's menu):
// the night blue and parchment of the screens.
QPalette dialogPalette();
// Their text, at the game's current scale.
QFont dialogFont(double scale);

// Windows that open over the game (message boxes, the key list, notes, the menu, tooltips)
// are designed in the same units as the screens: `units` of the design are this many pixels
// at scale (at least one).
int topLevelLength(double units, double scale);
// Gives such a window the boxes' colours and face at scale, and, where it has a layout,
// margins of marginUnits.
void dressTopLevel(QWidget* window, double scale, int marginUnits = 0);

}  // namespace kaldren::ui
