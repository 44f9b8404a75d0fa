#include "ui/shell/dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/kit/accessibility.h"
#include "ui/kit/focus_mark.h"
#include "ui/kit/game_style.h"
#include "ui/kit/language.h"
#include "ui/kit/pictures.h"
#include "ui/kit/wrap_label.h"

namespace kaldren::ui {
namespace {

// The widest line of a box, in full-width characters.
constexpr int kBoxColumns = 30;

// Runs a box over the game window. Qt centres a dialog over its parent and keeps it on the
// parent's display.
// Returns the index of the button pressed; closing the box counts as the last button.
int runBox(QWidget* window, double scale, const QString& text, const char* picture,
           const std::vector<std::pair<QString, QMessageBox::ButtonRole>>& buttons,
           std::size_t defaultButton = 0) {
  QWidget* parent = window ? window : QApplication::activeWindow();
  QMessageBox box(parent);
  makeBox(&box, scale);
  box.setWindowTitle(QApplication::applicationName());
  const QFont font = dialogFont(scale);
  const int icon = topLevelLength(48, scale);
  QPixmap crest = picturePixmap(QString::fromUtf8(picture), QSize(icon, icon),
                                parent ? parent->devicePixelRatioF() : 1.0);
  box.setIconPixmap(crest);
  // Room around the words and the buttons grows with the game, like the text does (after
  // the crest: setting it lays the box out anew).
  dressTopLevel(&box, scale, 16);
  const QFontMetrics metrics(font);
  const int margin = topLevelLength(16, scale);
  // Long texts are broken here, so that no 「か？」 is left alone, and the box is made as
  // wide as the longest line, so that Qt does not break them again. A line stays within
  // Qt's own widest box on this display, beside the crest and the margins.
  const QScreen* display = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const int displayWidth = display ? display->availableGeometry().width() : 1024;
  const int widestBox = displayWidth <= 1024 ? displayWidth : std::min(displayWidth - 480, 1000);
  const QFontMetricsF exact(font);
  const qreal widest = std::min(exact.horizontalAdvance(QChar(0x3000)) * kBoxColumns,
                                qreal(widestBox - icon - 4 * margin - 2 * metrics.height()));
  const QStringList lines = wrapLines(text, font, widest);
  box.setText(lines.join(QLatin1Char('\n')));
  qreal longest = 0;
  for (const QString& line : lines)
    longest = std::max(longest, exact.horizontalAdvance(line));
  if (auto* words = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
    words->setMinimumWidth(static_cast<int>(std::ceil(longest)) + 1);
  // Buttons get room around their words, less when a row of long English captions would
  // not fit in Qt's widest box otherwise (Qt would let them overlap).
  int captions = 0;
  for (const auto& button : buttons)
    captions += metrics.horizontalAdvance(button.first);
  const qsizetype count = std::max<qsizetype>(1, static_cast<qsizetype>(buttons.size()));
  const int room = widestBox - 2 * margin - captions - static_cast<int>(count) * margin;
  const int padding =
      std::clamp(room / static_cast<int>(count), metrics.height() / 2, 3 * metrics.height());
  QList<QAbstractButton*> added;
  for (const auto& [caption, role] : buttons) {
    QPushButton* button = box.addButton(caption, role);
    added.append(button);
    button->setFont(font);
    button->setMinimumSize(metrics.horizontalAdvance(caption) + padding, metrics.height() * 2);
    if (static_cast<std::size_t>(added.size()) == defaultButton + 1)
      box.setDefaultButton(button);
    box.setEscapeButton(button);  // the last one: いいえ, やめる, or the only OK
  }
  announce(&box, text, true);
  box.exec();
  const qsizetype pressed = added.indexOf(box.clickedButton());
  return static_cast<int>(pressed >= 0 ? pressed : added.size() - 1);
}

}  // namespace

Qt::WindowFlags dialogWindowFlags() {
  // Spelled out, so the window manager offers neither minimise nor maximise: a box that
  // waits for an answer cannot go away on its own.
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

namespace {

// A box stays until it is answered, and the game with it: openbox offers every dialog a
// minimise button (it reads no hint against one) and minimises a box by minimising the
// window it stands over. Minimised while a box waits, both come back at once.
class BoxStaysUp : public QObject {
 public:
  explicit BoxStaysUp(QWidget* box) : QObject(box), box_(box), over_(box->parentWidget()) {
    box->installEventFilter(this);
    if (over_)
      over_->window()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isMinimized()) {
      if (box_ && box_->focusWidget() && box_->focusWidget() != box_)
        chosen_ = box_->focusWidget();
      QMetaObject::invokeMethod(
          this, [this] { bringBack(); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void bringBack() {
    if (!box_ || !box_->isVisible())
      return;
    if (over_ && over_->window()->isMinimized()) {
      QWidget* window = over_->window();
      window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    if (box_->isMinimized())
      box_->setWindowState(box_->windowState() & ~Qt::WindowMinimized);
    box_->raise();
    box_->activateWindow();
    // The button chosen before, ring and all: the window manager gave the focus back to the
    // box itself.
    if (chosen_ && box_->isAncestorOf(chosen_))
      chosen_->setFocus(Qt::ActiveWindowFocusReason);
  }

  QPointer<QWidget> box_;
  QPointer<QWidget> over_;
  QPointer<QWidget> chosen_;
};

}  // namespace

void makeBox(QWidget* box, double scale) {
  // Spelled out, so that KWin and Mutter offer neither minimise nor maximise.
  box->setWindowFlags(dialogWindowFlags());
  new BoxStaysUp(box);
  // The game's focus ring, as on its screens: a keyboard or pad player sees which button
  // Return or the pad's button answers.
  new FocusMark(box, [scale] { return scale; });
}

namespace {

// The files' dates in Japanese form in the Japanese edition: Qt's file list writes them in
// the system's form, which on most systems here is English.
class JapaneseDates : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    constexpr int kDateColumn = 3;
    if (role == Qt::DisplayRole && index.column() == kDateColumn) {
      if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel())) {
        return QLocale(QLocale::Japanese, QLocale::Japan)
            .toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
      }
    }
    return QIdentityProxyModel::data(index, role);
  }
};

}  // namespace

void prepareImportDialog(QFileDialog& dialog, double scale) {
  makeBox(&dialog, scale);
  // The desktop's own dialog would neither speak the game's language nor wear its colours.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setViewMode(QFileDialog::Detail);
  // Before the columns are set: a new model resets them.
  if (currentLanguage() == Language::Japanese)
    dialog.setProxyModel(new JapaneseDates(&dialog));
  // The earlier episode's file is called qz_data wherever it lies; a copy may carry
  // another name.
  dialog.setNameFilters({QCoreApplication::translate("Dialogs", "保存データ (qz_data)"),
                         QCoreApplication::translate("Dialogs", "すべてのファイル (*)")});
  dialog.setDirectory(QDir::home());
  dressTopLevel(&dialog, scale);
  const QFontMetrics metrics(dialogFont(scale));
  dialog.resize(metrics.averageCharWidth() * 96, metrics.height() * 30);
  // Name and date are what tell one save from another (the date in the system's form in
  // the English edition, in Japanese form in the Japanese one); size and type, which the system
  // names in English, are left out. The date is as wide as its widest entry, so that none is cut;
  // the name takes the rest.
  if (auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = files->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    files->setColumnHidden(1, true);
    files->setColumnHidden(2, true);
  }
  // The list of names proposed while typing opens as a window of its own.
  for (QCompleter* completer : dialog.findChildren<QCompleter*>()) {
    if (completer->popup()) {
      completer->popup()->setPalette(dialogPalette());
      completer->popup()->setFont(dialogFont(scale));
    }
  }
}

double MessageBoxDialogs::scale() const {
  return scale_ ? scale_() : 1.0;
}

void MessageBoxDialogs::inform(const QString& text) {
  runBox(window_, scale(), text, "お知らせ",
         {{QCoreApplication::translate("Dialogs", "OK"), QMessageBox::AcceptRole}});
}

void MessageBoxDialogs::warn(const QString& text) {
  runBox(window_, scale(), text, "注意",
         {{QCoreApplication::translate("Dialogs", "OK"), QMessageBox::AcceptRole}});
}

bool MessageBoxDialogs::askYesNo(const QString& text, YesNoDefault preferred) {
  return runBox(window_, scale(), text, "問い",
                {{QCoreApplication::translate("Dialogs", "はい"), QMessageBox::YesRole},
                 {QCoreApplication::translate("Dialogs", "いいえ"), QMessageBox::NoRole}},
                preferred == YesNoDefault::Yes ? 0 : 1) == 0;
}

int MessageBoxDialogs::choose(const QString& text, const QStringList& buttons) {
  std::vector<std::pair<QString, QMessageBox::ButtonRole>> roles;
  for (const QString& label : buttons)
    roles.emplace_back(label, QMessageBox::AcceptRole);
  return runBox(window_, scale(), text, "問い", roles);
}

QString MessageBoxDialogs::chooseFile(const QString& caption) {
  QWidget* parent = window_ ? window_ : QApplication::activeWindow();
  QFileDialog dialog(parent, caption);
  prepareImportDialog(dialog, scale());
  if (dialog.exec() != QDialog::Accepted)
    return {};
  return dialog.selectedFiles().value(0);
}

}  // namespace kaldren::ui
