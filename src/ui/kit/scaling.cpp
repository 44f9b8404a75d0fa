#include "ui/kit/scaling.h"

#include <QChildEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QRawFont>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "ui/kit/picture_box.h"

namespace kaldren::ui {
namespace {

// What a control looked like in its form, before any scaling.
struct Design {
  QRect geometry;
  QSize minimum;
  QSize maximum;
  QFont font;
  QString styleSheet;  // only when it holds lengths
};

// The design of every noted control, and the scale of every scaled page, by the control.
// Side tables rather than dynamic properties: a property is looked up among the class's own
// by name first, which made up a good part of a resize step.
// Kept per page, so a page dropped with its hundred controls drops their designs at once.
struct Noted {
  QHash<const QObject*, QHash<const QObject*, Design>> pages;
  QHash<const QObject*, double> scales;
  // Pages scaled quickly, to be scaled again exactly once the window is still.
  QHash<const QObject*, QPointer<QWidget>> quick;
};

// How long the window must stay put before quick scaling ends. A little shorter than the
// pictures' wait, so the exact fonts are set before the pictures are kept.
constexpr int kQuickForMs = 200;

struct Quick {
  bool on = false;
  QTimer* timer = nullptr;
};

Quick& quick() {
  static Quick state;
  return state;
}

Noted& noted() {
  static Noted tables;
  return tables;
}

bool isWordCharacter(QChar c) {
  return c.isLetterOrNumber() || c == QLatin1Char('_');
}

bool isDigit(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A length in a style sheet: a number directly followed by px or pt, not part of a name or a
// colour ("#Label12px", "#12pt00" and "x2px" are not lengths). Found by hand rather than by
// a regular expression: compiling one was a measurable part of the first screen's opening.
struct Length {
  qsizetype start = 0;
  qsizetype numberEnd = 0;
  qsizetype end = 0;    // past the unit
  bool pixels = false;  // px, else pt
};

std::optional<Length> lengthAt(QStringView sheet, qsizetype at) {
  if (!isDigit(sheet[at]))
    return std::nullopt;
  if (at > 0) {
    const QChar before = sheet[at - 1];
    if (isWordCharacter(before) || before == QLatin1Char('#') || before == QLatin1Char('.') ||
        before == QLatin1Char('-'))
      return std::nullopt;
  }
  qsizetype end = at;
  while (end < sheet.size() && isDigit(sheet[end]))
    ++end;
  if (end + 1 < sheet.size() && sheet[end] == QLatin1Char('.') && isDigit(sheet[end + 1])) {
    end += 1;
    while (end < sheet.size() && isDigit(sheet[end]))
      ++end;
  }
  const QStringView unit = sheet.mid(end, 2);
  if (unit != QLatin1String("px") && unit != QLatin1String("pt"))
    return std::nullopt;
  if (end + 2 < sheet.size() && isWordCharacter(sheet[end + 2]))
    return std::nullopt;
  return Length{at, end, end + 2, unit == QLatin1String("px")};
}

bool hasLength(QStringView sheet) {
  for (qsizetype at = 0; at < sheet.size(); ++at) {
    if (lengthAt(sheet, at))
      return true;
  }
  return false;
}

int scaledEdge(int edge, double scale) {
  return static_cast<int>(std::lround(edge * scale));
}

int scaledLimit(int limit, double scale, bool upper) {
  if (limit >= QWIDGETSIZE_MAX || scale == 1.0)
    return limit;
  // Rounding the edges can make a control one pixel larger or smaller than its size times
  // the scale; the limits leave room for that.
  const double scaled = limit * scale;
  return upper ? std::min(QWIDGETSIZE_MAX, static_cast<int>(std::ceil(scaled)) + 1)
               : std::max(0, static_cast<int>(std::floor(scaled)) - 1);
}

QSize scaledLimits(QSize limit, double scale, bool upper) {
  return {scaledLimit(limit.width(), scale, upper), scaledLimit(limit.height(), scale, upper)};
}

QWidget* scaledRoot(const QWidget* widget);

std::optional<Design> notedDesign(const QWidget* widget) {
  const auto page = noted().pages.constFind(scaledRoot(widget));
  if (page == noted().pages.constEnd())
    return std::nullopt;
  if (auto it = page->constFind(widget); it != page->constEnd())
    return *it;
  return std::nullopt;
}

bool isNoted(const QWidget* widget) {
  return notedDesign(widget).has_value();
}

void watch(QWidget* widget);

// Keeps the design of a control on a scaled page; the first time, also starts watching it.
void keepDesign(QWidget* widget, const Design& design) {
  auto& designs = noted().pages[scaledRoot(widget)];
  const bool known = designs.contains(widget);
  designs.insert(widget, design);
  if (!known)
    watch(widget);
}

// The scaled page a control belongs to (itself for the page), or nullptr.
QWidget* scaledRoot(const QWidget* widget) {
  for (QWidget* at = const_cast<QWidget*>(widget); at; at = at->parentWidget()) {
    if (noted().scales.contains(at))
      return at;
    if (at->isWindow())
      break;
  }
  return nullptr;
}

Design noteDesign(QWidget* widget, bool pageScaled) {
  Design design;
  design.geometry = widget->geometry();
  design.minimum = widget->minimumSize();
  design.maximum = widget->maximumSize();
  // Every control's font, inherited or not: under a style sheet Qt does not pass a parent's
  // new font on to its children, so each one is set on its own. A control added to a page
  // already scaled inherits its parent's scaled font, so it takes its parent's design.
  design.font = widget->font();
  if (pageScaled && !widget->testAttribute(Qt::WA_SetFont) && widget->parentWidget()) {
    if (const auto parent = notedDesign(widget->parentWidget()))
      design.font = parent->font;
  }
  const QString sheet = widget->styleSheet();
  if (hasLength(sheet))
    design.styleSheet = sheet;
  return design;
}

// The design font with its size times factor (pixel sizes stay whole, at least 1).
QFont sizedFont(const QFont& design, double factor) {
  QFont font = design;
  if (design.pixelSize() > 0)
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(design.pixelSize() * factor))));
  else
    font.setPointSizeF(design.pointSizeF() * factor);
  return font;
}

// A plain container, a frame or a picture sets no text of its own: its font only reaches
// children, and every child gets its own font at the scale anyway. It is scaled without
// measuring text, which would load the face and its fallbacks for nothing (the start of
// the game is measurably quicker for it).
bool setsNoText(const QWidget* widget) {
  const QMetaObject* kind = widget->metaObject();
  return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject ||
         kind == &PictureBox::staticMetaObject;
}

// While a window is dragged, fonts follow its scale in steps of this factor, rounded down
// so that text still fits: most steps of a drag then set no font at all (a new font
// re-lays out and repaints the control and its children), and a size a drag comes back
// through finds its glyphs drawn already. Exact again once the window is still. Each size
// a drag passes loads faces and draws glyphs of its own, a large part of a step at 4K: in
// quarters a drag from 1x to a 4K full screen passes six sizes (in steps of 8 %, seventeen).
constexpr double kQuickFontStep = 1.25;

double quickFontScale(double scale) {
  return std::pow(kQuickFontStep, std::floor(std::log(scale) / std::log(kQuickFontStep) + 1e-9));
}

QFont fontAtScale(const QWidget* widget, const QFont& design, double scale) {
  if (scale == 1.0 || !setsNoText(widget))
    return scaledFont(design, scale);
  return sizedFont(design, quick().on ? quickFontScale(scale) : scale);
}

void scaleWidget(QWidget* widget, const Design& design, double scale) {
  if (!design.styleSheet.isEmpty() && !quick().on) {
    const QString sheet = scaledStyleSheet(design.styleSheet, scale);
    if (sheet != widget->styleSheet())
      widget->setStyleSheet(sheet);
  }
  // Only what changes is set: every setter sends events and restyles the control.
  const QFont font = fontAtScale(widget, design.font, scale);
  if (!widget->testAttribute(Qt::WA_SetFont) || widget->font() != font)
    widget->setFont(font);
  const QSize minimum = scaledLimits(design.minimum, scale, false);
  if (widget->minimumSize() != minimum)
    widget->setMinimumSize(minimum);
  const QSize maximum = scaledLimits(design.maximum, scale, true);
  if (widget->maximumSize() != maximum)
    widget->setMaximumSize(maximum);
  const QRect geometry = scaledRect(design.geometry, scale);
  if (widget->geometry() != geometry)
    widget->setGeometry(geometry);
}

// Notes and scales the controls that join a scaled page after it was scaled.
class Watcher : public QObject {
 public:
  static Watcher& instance() {
    static auto* watcher = new Watcher;  // lives as long as the program's widgets
    return *watcher;
  }
  void watch(QWidget* widget) { widget->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::LanguageChange) {
      // Comes after the new language's faces are mapped: a scaled font names the installed
      // face it was worked out for, so a page open through the change is set anew.
      if (noted().scales.contains(watched))
        refont(static_cast<QWidget*>(watched));
      return false;
    }
    if (type == QEvent::ChildRemoved) {
      // A control deleted or moved away during the visit.
      auto page = noted().pages.find(scaledRoot(static_cast<QWidget*>(watched)));
      if (page != noted().pages.end())
        page->remove(static_cast<QChildEvent*>(event)->child());
      return false;
    }
    if (type != QEvent::ChildPolished && type != QEvent::ChildAdded)
      return false;
    QObject* child = static_cast<QChildEvent*>(event)->child();
    if (!child->isWidgetType())
      return false;
    auto* widget = static_cast<QWidget*>(child);
    // A control is added while it is being made, before its maker has placed it: it is taken
    // in once polished, unless it was polished elsewhere before it came to the page.
    if (type == QEvent::ChildAdded && !widget->testAttribute(Qt::WA_WState_Polished))
      return false;
    adopt(widget);
    return false;
  }

 private:
  static void refont(QWidget* root) {
    const double scale = appliedScale(root);
    if (scale == 1.0)
      return;  // at 1x a font names the game's face, which the application maps
    const auto page = noted().pages.constFind(root);
    if (page == noted().pages.constEnd())
      return;
    for (auto it = page->constBegin(); it != page->constEnd(); ++it) {
      auto* widget = const_cast<QWidget*>(static_cast<const QWidget*>(it.key()));
      const QFont font = fontAtScale(widget, it->font, scale);
      if (widget->font() != font)
        widget->setFont(font);
    }
  }

  static void adopt(QWidget* widget) {
    if (widget->isWindow() || isNoted(widget))
      return;
    QWidget* root = scaledRoot(widget->parentWidget());
    if (!root)
      return;
    const double scale = appliedScale(root);
    if (scale == 1.0)
      return;  // at its design already; noted when the page's scale first changes
    QList<QWidget*> widgets = widget->findChildren<QWidget*>();
    widgets.prepend(widget);
    std::vector<std::pair<QWidget*, Design>> added;
    for (QWidget* each : widgets) {
      if (each->isWindow() || isNoted(each))
        continue;
      Design design = noteDesign(each, true);
      keepDesign(each, design);
      added.emplace_back(each, std::move(design));
    }
    for (const auto& [each, design] : added)
      scaleWidget(each, design, scale);
    if (quick().on)
      noted().quick.insert(root, root);
  }
};

void watch(QWidget* widget) {
  Watcher::instance().watch(widget);
}

// The control's design, noting it now if its page is scaled and it was not noted yet.
std::optional<Design> designFor(QWidget* widget) {
  if (auto design = notedDesign(widget))
    return design;
  if (!scaledRoot(widget))
    return std::nullopt;
  Design design = noteDesign(widget, true);
  keepDesign(widget, design);
  return design;
}

double scaleOf(const QWidget* widget) {
  const QWidget* root = scaledRoot(widget);
  return root ? appliedScale(root) : 1.0;
}

bool sameSize(const QFont& a, const QFont& b) {
  if (a.pixelSize() > 0 || b.pixelSize() > 0)
    return a.pixelSize() == b.pixelSize();
  return std::abs(a.pointSizeF() - b.pointSizeF()) < 0.01;
}

}  // namespace

QRect scaledRect(const QRect& design, double scale) {
  const int left = scaledEdge(design.x(), scale);
  const int top = scaledEdge(design.y(), scale);
  const int right = scaledEdge(design.x() + design.width(), scale);
  const int bottom = scaledEdge(design.y() + design.height(), scale);
  return {left, top, right - left, bottom - top};
}

QString scaledStyleSheet(const QString& sheet, double scale) {
  const QStringView text(sheet);
  QString result;
  result.reserve(sheet.size());
  qsizetype last = 0;
  for (qsizetype at = 0; at < text.size(); ++at) {
    const std::optional<Length> length = lengthAt(text, at);
    if (!length)
      continue;
    result += text.mid(last, length->start - last);
    const double value = text.mid(length->start, length->numberEnd - length->start).toDouble();
    if (length->pixels) {
      const long pixels = value > 0 ? std::max(1L, std::lround(value * scale)) : 0L;
      result += QString::number(pixels) + QLatin1String("px");
    } else {
      result += QString::number(value * scale, 'g', 4) + QLatin1String("pt");
    }
    last = length->end;
    at = last - 1;
  }
  result += text.mid(last);
  return result;
}

namespace {

// The forms name the game's own faces ("ＭＳ 明朝"), which the application maps to installed
// ones. Named by those directly, Qt does not first look for a face of the game's name, a
// search through every installed font for stand-ins that cost more than the rest of the
// title's start together. Only the first installed face is named, and a Japanese one after
// it where that face has no Japanese (the English edition's): a font naming several faces
// has Qt ask the system for stand-ins of each one for every script it draws.
QStringList installedFamilies(const QStringList& substitutes) {
  QStringList installed;
  for (const QString& family : substitutes) {
    if (!QFontDatabase::hasFamily(family))
      continue;
    const bool japanese = QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese);
    if (installed.isEmpty() || japanese)
      installed.append(family);
    if (japanese)
      break;
  }
  return installed.isEmpty() ? substitutes : installed;
}

// substitutes are the faces font's name maps to now, and faces the same list joined.
QFont withInstalledFamilies(const QFont& font, const QStringList& substitutes,
                            const QString& faces) {
  if (substitutes.isEmpty())
    return font;
  // Whether a face is installed is asked of the system each time: at every step of a resize,
  // for every font. The answer stands for the run.
  static QHash<QString, QStringList> known;
  auto it = known.constFind(faces);
  if (it == known.constEnd())
    it = known.insert(faces, installedFamilies(substitutes));
  QFont resolved = font;
  resolved.setFamilies(*it);
  return resolved;
}

// A face's advances for the glyphs of a text, in its own units.
struct DesignAdvances {
  std::vector<int> units;
  int unitsPerEm = 0;
};

struct ScaledFonts {
  QHash<QString, QFont> cache;
  double scale = 0.0;
  // The step down last measured for each font (its factor over the scale), by font.
  QHash<QString, double> stepDown;
  // The sample's design advances by face (none where they cannot stand for its layout).
  QHash<QString, std::optional<DesignAdvances>> faces;
};

ScaledFonts& scaledFonts() {
  static ScaledFonts fonts;
  return fonts;
}

bool& measuredByLayout() {
  static bool on = false;
  return on;
}

// The dots per inch a font without a paint device is sized at, as the toolkit takes them.
int defaultDpi() {
  if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
    return 96;
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    return qRound(screen->logicalDotsPerInchY());
  return 100;
}

// The whole pixel size the toolkit loads font at: a size in points is taken to hundredths of
// a pixel first, then rounded.
int loadedPixelSize(const QFont& font) {
  if (font.pixelSize() > 0)
    return font.pixelSize();
  const double pixels = font.pointSizeF() * defaultDpi() / 72.0;
  return qRound(std::floor(pixels * 100 + 0.5) / 100);
}

// Read from the face's tables; nullopt when the face lacks a glyph (the text would be set
// partly in another face) or its tables are not as expected.
std::optional<DesignAdvances> readDesignAdvances(const QRawFont& face, const QString& text) {
  if (!face.isValid() || face.unitsPerEm() <= 0)
    return std::nullopt;
  const QList<quint32> glyphs = face.glyphIndexesForString(text);
  if (glyphs.size() != text.size() || glyphs.contains(0u))
    return std::nullopt;
  const QByteArray header = face.fontTable("hhea");
  const QByteArray metrics = face.fontTable("hmtx");
  if (header.size() < 36)
    return std::nullopt;
  const quint32 count = qFromBigEndian<quint16>(header.constData() + 34);
  if (count == 0 || metrics.size() < qsizetype(count) * 4)
    return std::nullopt;
  DesignAdvances advances;
  advances.unitsPerEm = int(std::lround(face.unitsPerEm()));
  for (quint32 glyph : glyphs) {
    // Glyphs past the last full entry share its advance.
    const quint32 entry = std::min(glyph, count - 1);
    advances.units.push_back(qFromBigEndian<quint16>(metrics.constData() + entry * 4));
  }
  return advances;
}

// The text's width at a whole pixel size as the toolkit lays it out on this system: each
// advance scaled in FreeType's fixed point (16.16 scale, rounded), kept at 1/64 pixel and
// summed unrounded, as hinting-free and lightly hinted faces are laid out.
double widthAtPixelSize(const DesignAdvances& advances, int pixels) {
  const std::int64_t em = advances.unitsPerEm;
  const std::int64_t scale = ((std::int64_t(pixels) * 64 << 16) + em / 2) / em;
  std::int64_t sum = 0;
  for (int units : advances.units)
    sum += ((std::int64_t(units) * scale + 32) / 64) >> 10;
  return double(sum) / 64.0;
}

struct StepDown {
  QFont font;
  double factor = 1.0;
};

// The design font at scale, stepped down by 1 % at a time (ten steps at most) until the
// sample is no wider than at the design times the scale.
template <typename Width>
StepDown stepDown(const QFont& design, double scale, double designWidth, Width width) {
  const double widest = designWidth * scale + 0.01;
  double factor = scale;
  QFont font = sizedFont(design, factor);
  double found = width(font);
  for (int step = 0; step < 10 && found > widest; ++step) {
    factor *= 0.99;
    font = sizedFont(design, factor);
    found = width(font);
  }
  return {font, factor};
}

// The step down worked out from the face's design advances, so that the face is loaded at
// the one size shown rather than at the design size and at every size tried (each a font
// engine of its own, the better part of the title's start). The face's tables are read at the
// size its text would take if its width simply followed the pixel size, which it does for the
// game's Japanese faces. Kept only where the layout at the sizes loaded gives the very same
// widths; otherwise nullopt, and every size is measured.
std::optional<StepDown> stepDownFromAdvances(const QFont& design, double scale,
                                             const QString& sample) {
  const auto pixels = [](const QFont& font) { return double(loadedPixelSize(font)); };
  const QFont guess = stepDown(design, scale, pixels(design), pixels).font;
  const QRawFont face = QRawFont::fromFont(guess);
  if (!face.isValid() || face.pixelSize() != loadedPixelSize(guess))
    return std::nullopt;
  QHash<QString, std::optional<DesignAdvances>>& known = scaledFonts().faces;
  const QString faceKey = face.familyName() + QLatin1Char('|') + face.styleName();
  auto it = known.constFind(faceKey);
  if (it == known.constEnd())
    it = known.insert(faceKey, readDesignAdvances(face, sample));
  if (!*it)
    return std::nullopt;
  const DesignAdvances& advances = **it;
  const auto width = [&](const QFont& font) {
    return widthAtPixelSize(advances, loadedPixelSize(font));
  };
  const auto laidOutAlike = [&](const QFont& font) {
    return QFontMetricsF(font).horizontalAdvance(sample) == width(font);
  };
  const StepDown found = stepDown(design, scale, width(design), width);
  if (!laidOutAlike(guess) ||
      (loadedPixelSize(found.font) != loadedPixelSize(guess) && !laidOutAlike(found.font)))
    return std::nullopt;
  return found;
}

}  // namespace

void forgetScaledFonts() {
  scaledFonts() = ScaledFonts();
  // A drag in progress ends with them: what it scaled goes with its window.
  quick().on = false;
  if (quick().timer)
    quick().timer->stop();
  noted().quick.clear();
}

bool scalingQuickly() {
  return quick().on;
}

void scaleQuicklyForAMoment() {
  Quick& state = quick();
  state.on = true;
  if (!state.timer) {
    state.timer = new QTimer;  // lives as long as the program's widgets
    state.timer->setSingleShot(true);
    state.timer->setInterval(kQuickForMs);
    QObject::connect(state.timer, &QTimer::timeout, [] {
      quick().on = false;
      // applyScale() takes each page off the list as it scales it exactly.
      const auto pages = noted().quick;
      for (const QPointer<QWidget>& page : pages) {
        if (page)
          applyScale(page, appliedScale(page));
      }
      noted().quick.clear();
    });
  }
  state.timer->start();
}

QFont scaledFont(const QFont& given, double scale) {
  if (scale == 1.0)
    return given;
  // Only one scale's fonts are kept: a window being resized asks for a new scale at every
  // step, and the old ones are not asked for again until it comes back.
  ScaledFonts& fonts = scaledFonts();
  QHash<QString, QFont>& cache = fonts.cache;
  if (scale != fonts.scale) {
    cache.clear();
    fonts.scale = scale;
  }
  // With the faces the game's names map to now: a change of language maps them anew.
  const QStringList substitutes = QFont::substitutes(given.family());
  const QString faces = substitutes.join(QLatin1Char(','));
  const QString key = given.key() + QLatin1Char('|') + faces;
  if (auto it = cache.constFind(key); it != cache.constEnd())
    return *it;
  const QFont design = withInstalledFamilies(given, substitutes, faces);
  if (quick().on)
    return sizedFont(design, quickFontScale(scale) * fonts.stepDown.value(key, 1.0));

  // Full-width and half-width letters and figures: each rounds its advance on its own.
  const QString sample = QStringLiteral("漢かナＡ０：Aa0:");
  std::optional<StepDown> found;
  if (!measuredByLayout())
    found = stepDownFromAdvances(design, scale, sample);
  if (!found) {
    const auto measured = [&](const QFont& font) {
      return QFontMetricsF(font).horizontalAdvance(sample);
    };
    found = stepDown(design, scale, measured(design), measured);
  }
  cache.insert(key, found->font);
  fonts.stepDown.insert(key, found->factor / scale);
  return found->font;
}

std::optional<double> widthFromDesignAdvances(const QFont& face, const QString& text,
                                              int pixelSize) {
  const auto advances = readDesignAdvances(QRawFont::fromFont(face), text);
  if (!advances)
    return std::nullopt;
  return widthAtPixelSize(*advances, pixelSize);
}

void measureScaledFontsByLayout(bool on) {
  measuredByLayout() = on;
  forgetScaledFonts();
}

void applyScale(QWidget* root, double scale) {
  const double current = appliedScale(root);
  if (!noted().scales.contains(root)) {
    noted().scales.insert(root, 1.0);
    QObject::connect(root, &QObject::destroyed, [](QObject* gone) {
      noted().pages.remove(gone);
      noted().scales.remove(gone);
      noted().quick.remove(gone);
    });
  }
  // A page at its design needs nothing noted yet: it is what its controls hold, and they
  // are noted from it when the scale first changes.
  if (current == scale && (quick().on || !noted().quick.contains(root)))
    return;
  if (quick().on)
    noted().quick.insert(root, root);
  else
    noted().quick.remove(root);
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  // All noted before any is changed: a parent's new font or style reaches its children.
  std::vector<Design> designs;
  designs.reserve(static_cast<size_t>(widgets.size()));
  for (QWidget* widget : widgets) {
    auto design = notedDesign(widget);
    if (!design) {
      design = noteDesign(widget, current != 1.0);
      keepDesign(widget, *design);
    }
    designs.push_back(*design);
  }
  noted().scales.insert(root, scale);
  for (qsizetype i = 0; i < widgets.size(); ++i)
    scaleWidget(widgets[i], designs[static_cast<size_t>(i)], scale);
}

double appliedScale(const QWidget* root) {
  return noted().scales.value(root, 1.0);
}

}  // namespace kaldren::ui

namespace kaldren::ui {

void setDesignGeometry(QWidget* widget, const QRect& design) {
  auto noted = designFor(widget);
  if (!noted) {
    widget->setGeometry(design);
    return;
  }
  noted->geometry = design;
  keepDesign(widget, *noted);
  widget->setGeometry(scaledRect(design, scaleOf(widget)));
}

void setDesignFont(QWidget* widget, const QFont& design) {
  auto noted = designFor(widget);
  if (!noted) {
    widget->setFont(design);
    return;
  }
  noted->font = design;
  keepDesign(widget, *noted);
  widget->setFont(fontAtScale(widget, design, scaleOf(widget)));
  if (quick().on) {
    if (QWidget* root = scaledRoot(widget))
      kaldren::ui::noted().quick.insert(root, root);
  }
}

void setDesignStyleSheet(QWidget* widget, const QString& design) {
  auto noted = designFor(widget);
  if (!noted) {
    widget->setStyleSheet(design);
    return;
  }
  noted->styleSheet = hasLength(design) ? design : QString();
  keepDesign(widget, *noted);
  widget->setStyleSheet(scaledStyleSheet(design, scaleOf(widget)));
}

void setDesignSizeLimits(QWidget* widget, QSize minimum, QSize maximum) {
  auto noted = designFor(widget);
  if (!noted) {
    widget->setMinimumSize(minimum);
    widget->setMaximumSize(maximum);
    return;
  }
  noted->minimum = minimum;
  noted->maximum = maximum;
  keepDesign(widget, *noted);
  const double scale = scaleOf(widget);
  widget->setMinimumSize(scaledLimits(minimum, scale, false));
  widget->setMaximumSize(scaledLimits(maximum, scale, true));
}

QRect designGeometry(const QWidget* widget) {
  const auto noted = notedDesign(widget);
  return noted ? noted->geometry : widget->geometry();
}

QStringList scaleMismatches(const QWidget* root) {
  QStringList found;
  const double scale = appliedScale(root);
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(const_cast<QWidget*>(root));
  for (const QWidget* widget : widgets) {
    if (widget->isWindow() || !widget->isVisibleTo(root->window()))
      continue;
    const QString name = QStringLiteral("%1 (%2)").arg(
        widget->objectName(), QString::fromUtf8(widget->metaObject()->className()));
    const auto design = notedDesign(widget);
    if (!design) {
      // At 1x a control not noted yet holds its design; at any other scale it was missed.
      if (scale != 1.0)
        found.append(name + QStringLiteral(": never scaled"));
      continue;
    }
    const QRect want = scaledRect(design->geometry, scale);
    if (widget->geometry() != want) {
      found.append(QStringLiteral("%1: at %2,%3 %4x%5, design times %6 is %7,%8 %9x%10")
                       .arg(name)
                       .arg(widget->x())
                       .arg(widget->y())
                       .arg(widget->width())
                       .arg(widget->height())
                       .arg(scale)
                       .arg(want.x())
                       .arg(want.y())
                       .arg(want.width())
                       .arg(want.height()));
    }
    // Only what scaling sets: the face itself may follow the application's (a change of
    // language) where the form left it open.
    const QFont font = fontAtScale(widget, design->font, scale);
    if (!sameSize(widget->font(), font)) {
      found.append(QStringLiteral("%1: font %2, design times %3 is %4")
                       .arg(name, widget->font().toString())
                       .arg(scale)
                       .arg(font.toString()));
    }
    if (!design->styleSheet.isEmpty() && !quick().on &&
        widget->styleSheet() != scaledStyleSheet(design->styleSheet, scale)) {
      found.append(name + QStringLiteral(": style sheet not at the scale"));
    }
  }
  return found;
}

}  // namespace kaldren::ui
