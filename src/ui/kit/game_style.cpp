#include "ui/kit/game_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

#include "ui/kit/scaling.h"

namespace kaldren::ui {
namespace {

const QColor kNight(20, 18, 42);
const QColor kDeepNight(12, 10, 24);
const QColor kParchment(236, 230, 210);
const QColor kGold(230, 200, 122);
const QColor kPaleGold(255, 240, 176);
const QColor kDimGold(122, 106, 80);
const QColor kButtonText(255, 244, 216);
const QColor kDisabledText(168, 154, 138);

struct ButtonColours {
  QColor top;
  QColor bottom;
  QColor rim;
};

ButtonColours buttonColours(QStyle::State state) {
  if (!(state & QStyle::State_Enabled))
    return {QColor(74, 58, 58), QColor(58, 46, 46), kDimGold};
  if (state & (QStyle::State_Sunken | QStyle::State_On))
    return {QColor(86, 20, 20), QColor(62, 14, 12), kGold};
  const QColor rim = state & QStyle::State_HasFocus ? kPaleGold : kGold;
  if (state & QStyle::State_MouseOver)
    return {QColor(156, 50, 40), QColor(106, 26, 20), rim};
  return {QColor(138, 42, 36), QColor(94, 22, 18), rim};
}

void drawButtonPanel(const QStyleOption& option, QPainter* painter) {
  const QRectF box = option.rect;
  // Rim and corners grow with the button, so a scaled button keeps its proportions.
  const double rim = std::max(1.0, std::round(box.height() / 18.0));
  const double radius = std::max(2.0, box.height() * 0.17);
  const ButtonColours colours = buttonColours(option.state);
  const QRectF inner = box.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2);
  QLinearGradient fill(inner.topLeft(), inner.bottomLeft());
  fill.setColorAt(0, colours.top);
  fill.setColorAt(1, colours.bottom);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(colours.rim, rim));
  painter->setBrush(fill);
  painter->drawRoundedRect(inner, radius, radius);
  painter->restore();
}

// Qt's threshold for drawing glyphs from its glyph cache rather than as outlines.
constexpr double kLargestCachedGlyph = 64;

bool hasOwnBold(const QString& family) {
  static QHash<QString, bool> known;
  if (auto it = known.constFind(family); it != known.constEnd())
    return *it;
  bool bold = false;
  for (const QString& style : QFontDatabase::styles(family))
    bold = bold || QFontDatabase::weight(family, style) >= QFont::Bold;
  known.insert(family, bold);
  return bold;
}

// How far to strike a text over itself to stand in for a missing bold (0: not needed).
double overstrike(const QPainter& painter) {
  const QFont font = painter.font();
  if (font.weight() < QFont::Bold)
    return 0;
  // Qt's own reckoning: the size in (fractional) pixels, times the painter's scale.
  const double pixels = font.pixelSize() > 0
                            ? font.pixelSize()
                            : font.pointSizeF() * painter.device()->logicalDpiY() / 72.0;
  const double devicePixels = pixels * std::sqrt(std::abs(painter.deviceTransform().determinant()));
  if (devicePixels <= kLargestCachedGlyph || hasOwnBold(QFontInfo(font).family()))
    return 0;
  // FreeType's synthetic bold widens a glyph by a 24th of its size.
  return pixels / 24.0;
}

// A tooltip's box: the night plate of the message boxes with a thin gold rim.
void drawTipPanel(const QStyleOption& option, QPainter* painter) {
  painter->save();
  painter->fillRect(option.rect, kNight);
  painter->setPen(QPen(kGold, 1));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5));
  painter->restore();
}

}  // namespace

GameStyle::GameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void GameStyle::polish(QWidget* widget) {
  QProxyStyle::polish(widget);
  if (qobject_cast<QPushButton*>(widget))
    widget->setAttribute(Qt::WA_Hover);
  // Qt's tooltip label: the game's colours, not the stock pale yellow. Its face, at the
  // game's scale, is set by the game window as a tip is about to show.
  if (widget->inherits("QTipLabel"))
    widget->setPalette(dialogPalette());
}

void GameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
  switch (element) {
    case PE_PanelButtonCommand:
      // A combo box (the file dialog's) is no button of the game: its own night-blue plate.
      if (qobject_cast<const QComboBox*>(widget))
        break;
      drawButtonPanel(*option, painter);
      return;
    case PE_PanelTipLabel:
      drawTipPanel(*option, painter);
      return;
    case PE_FrameMenu:
      // The window's menu: the same thin gold rim as the tooltips, not the stock frame.
      painter->save();
      painter->setPen(QPen(kGold, 1));
      painter->setBrush(Qt::NoBrush);
      painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
      painter->restore();
      return;
    case PE_FrameDefaultButton:
      return;
    case PE_FrameFocusRect:
      // A focused button shows it in its rim.
      if (qobject_cast<const QAbstractButton*>(widget))
        return;
      break;
    default:
      break;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void GameStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
  if (element == CE_PushButtonLabel) {
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
      QStyleOptionButton label = *button;
      const QColor text = option->state & State_Enabled ? kButtonText : kDisabledText;
      label.palette.setColor(QPalette::ButtonText, text);
      QProxyStyle::drawControl(element, &label, painter, widget);
      return;
    }
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

int GameStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
  // Room for the menu's gold rim.
  if (metric == PM_MenuPanelWidth)
    return 1;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

int GameStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
  // Stock icons (a green tick on OK) belong to no game.
  if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
    return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void GameStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                             const QPalette& palette, bool enabled, const QString& text,
                             QPalette::ColorRole textRole) const {
  const double shift = overstrike(*painter);
  if (shift <= 0) {
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    return;
  }
  QPen pen = painter->pen();
  if (textRole != QPalette::NoRole)
    pen = QPen(palette.brush(enabled ? QPalette::Active : QPalette::Disabled, textRole),
               pen.widthF());
  // Glyphs this large are drawn as outlines, which is slow: the text is drawn once into a
  // layer and the layer is struck over itself. Room is left for letters that reach past the
  // rectangle.
  const QRect bounds = painter->fontMetrics().boundingRect(rect, flags, text).united(rect);
  const int margin = static_cast<int>(std::ceil(shift)) + 1;
  const QRect area = bounds.adjusted(-margin, -margin, margin, margin);
  const qreal ratio = painter->device()->devicePixelRatio();
  QImage layer((QSizeF(area.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  layer.setDevicePixelRatio(ratio);
  layer.fill(Qt::transparent);
  {
    QPainter once(&layer);
    once.setRenderHints(painter->renderHints());
    once.setFont(painter->font());
    once.setPen(pen);
    once.drawText(rect.translated(-area.topLeft()), flags, text);
  }
  painter->save();
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  // Around the text's own place, so that alignment is not disturbed; FreeType thickens
  // horizontal strokes a little too.
  for (double across : {-0.5, -0.25, 0.0, 0.25, 0.5}) {
    for (double down : {-0.2, 0.0, 0.2})
      painter->drawImage(QPointF(area.topLeft()) + QPointF(across * shift, down * shift), layer);
  }
  painter->restore();
}

QPalette dialogPalette() {
  QPalette palette;
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool disabled = group == QPalette::Disabled;
    const QColor muted(110, 104, 128);
    palette.setColor(group, QPalette::Window, kNight);
    palette.setColor(group, QPalette::WindowText, disabled ? muted : kParchment);
    palette.setColor(group, QPalette::Base, kDeepNight);
    palette.setColor(group, QPalette::AlternateBase, kNight);
    palette.setColor(group, QPalette::Text, disabled ? muted : kParchment);
    // Buttons draw their own wine red; the rest that Qt paints in the button colour (combo
    // boxes, tool buttons, scroll bars) takes a plum that sits on the night blue.
    palette.setColor(group, QPalette::Button, QColor(48, 40, 78));
    palette.setColor(group, QPalette::ButtonText, disabled ? kDisabledText : kButtonText);
    palette.setColor(group, QPalette::Highlight, QColor(200, 162, 90));
    palette.setColor(group, QPalette::HighlightedText, kNight);
    palette.setColor(group, QPalette::ToolTipBase, kNight);
    palette.setColor(group, QPalette::ToolTipText, kParchment);
    palette.setColor(group, QPalette::Light, disabled ? kNight : kDimGold);
    palette.setColor(group, QPalette::Midlight, kDimGold);
    palette.setColor(group, QPalette::Mid, QColor(60, 52, 80));
    palette.setColor(group, QPalette::Dark, kDeepNight);
    palette.setColor(group, QPalette::Shadow, Qt::black);
  }
  return palette;
}

QFont dialogFont(double scale) {
  return scaledFont(QFont(QStringLiteral("ＭＳ ゴシック"), 11), scale);
}

int topLevelLength(double units, double scale) {
  return std::max(units > 0 ? 1 : 0, static_cast<int>(std::lround(units * scale)));
}

void dressTopLevel(QWidget* window, double scale, int marginUnits) {
  window->setPalette(dialogPalette());
  window->setFont(dialogFont(scale));
  if (marginUnits > 0 && window->layout()) {
    const int margin = topLevelLength(marginUnits, scale);
    window->layout()->setContentsMargins(margin, margin, margin, margin);
  }
}

}  // namespace kaldren::ui
