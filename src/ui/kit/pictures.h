#pragma once

#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;
class QSvgRenderer;

namespace kaldren::ui {

// The picture catalogue: every picture the screens show, by name. A picture's name is
// its file name in assets/ without ".svg": a monster by its roster name ("魔狼"), an
// icon by its control name ("剣"), a portrait by its number ("顔絵3").
bool pictureExists(const QString& name);
// The file a picture is drawn from in the current language (a picture with words has an
// English drawing of its own).
QString pictureFile(const QString& name);
// The renderer of a picture, or nullptr when the catalogue has no such picture.
QSvgRenderer* pictureRenderer(const QString& name);
// The picture drawn at the given size in logical pixels, for a display of the given pixel
// ratio (transparent where the picture is).
QPixmap picturePixmap(const QString& name, QSize size, qreal devicePixelRatio = 1.0);
// Where in a control of `size` the picture is drawn (empty when there is nothing to draw).
QRectF pictureRectInBox(const QString& name, QSize size, bool stretch);
// Draws the picture on painter at its origin as a control of `size` shows it: proportions
// kept and centred, or stretched to fill; for a disabled control darker but just as opaque.
// Kept, by the file drawn and the size in real pixels, so a screen shown again draws no
// picture anew while the scale stays. While the window is being resized (its scale changed
// a moment ago) a picture not kept yet is drawn straight from its drawing instead, and kept
// once the window is still, so a resize draws every size once and keeps none it passes
// through. False when there is nothing to draw.
bool drawPictureInBox(QPainter& painter, const QString& name, QSize size, qreal devicePixelRatio,
                      bool stretch, bool dimmed);
// What the kept pictures may weigh, the same at every size of the window: at 1920x1080 the
// screen on show and the ones a player goes on to from it fit; a 4K window keeps about a
// quarter as many and draws the rest at each paint, as the bare toolkit draws everything.
// The least recently shown are dropped first, but never one shown or drawn ahead since the
// round began (see startPictureRound); a picture of half the budget or more is never kept.
inline constexpr qint64 kKeptPictureBudget = 20 * 1024 * 1024;
// Draws the picture into the kept pictures now, as drawPictureInBox would at its next paint
// (for pages built ahead, while the player only looks). False when it was kept already,
// there is no room left this round, or there is nothing to draw.
bool keepPictureAhead(const QString& name, QSize size, qreal devicePixelRatio, bool stretch,
                      bool dimmed);
// A new screen is shown: the pictures of the one before, and what was drawn ahead for it,
// may now make room for this one's.
void startPictureRound();
// The idle work for the screen on show is done: a picture that none of the last
// kPictureRoundsKept screens showed or drew ahead is dropped, so those a player meets once a
// session (the title's, the opening's) do not stay for the whole game.
inline constexpr int kPictureRoundsKept = 8;
void dropPicturesOfOldRounds();
// The window's scale changed: the pictures kept for the old one are dropped.
void usePictureScale(double scale);
// What the kept pictures weigh, in bytes.
qint64 drawnPictureBytes();
// Drops every kept picture (the next paint draws them anew).
void forgetDrawnPictures();
// Every name in the catalogue.
QStringList pictureNames();
// Names that screens asked for but the catalogue lacks (tests expect this to stay empty).
QStringList missingPictureRequests();
// Forgets those names, so that each test sees only what it asked for itself.
void clearMissingPictureRequests();

}  // namespace kaldren::ui
