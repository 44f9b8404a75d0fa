#include "ui/shell/dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QToolTip>
#include <QTreeView>
#include <algorithm>

#include "support/guards.h"
#include "support/test_folder.h"
#include "ui/kit/game_style.h"
#include "ui/kit/language.h"

namespace kaldren::ui {
namespace {

// Every word a player reads in the dialog: labels, buttons, tooltips, column heads and the
// filters.
QStringList wordsIn(QFileDialog& dialog) {
  QStringList words;
  for (QLabel* label : dialog.findChildren<QLabel*>())
    words << label->text();
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
    words << button->text() << button->toolTip();
  for (QComboBox* box : dialog.findChildren<QComboBox*>()) {
    if (box->objectName() == QLatin1String("fileTypeCombo")) {
      for (int i = 0; i < box->count(); ++i)
        words << box->itemText(i);
    }
  }
  if (auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    for (int column = 0; column < files->header()->count(); ++column)
      words << files->model()->headerData(column, Qt::Horizontal).toString();
  }
  words.removeAll(QString());
  return words;
}

bool hasJapanese(const QString& text) {
  for (QChar c : text) {
    if (c.unicode() >= 0x3000)
      return true;
  }
  return false;
}

// The import dialog speaks the game's language: every word of it in Japanese, none left in
// Qt's English; the English edition keeps Qt's English.
TEST(ImportDialog, SpeaksTheGamesLanguage) {
  const test_support::LanguageGuard restore;
  for (Language language : {Language::Japanese, Language::English}) {
    SCOPED_TRACE(languageCode(language).toStdString());
    applyLanguage(language);
    QFileDialog dialog;
    prepareImportDialog(dialog, 1.0);
    const QStringList words = wordsIn(dialog);
    EXPECT_GT(words.size(), 8);
    for (const QString& word : words) {
      if (language == Language::Japanese)
        EXPECT_TRUE(hasJapanese(word)) << word.toStdString();
      else
        EXPECT_FALSE(hasJapanese(word)) << word.toStdString();
    }
  }
}

// A file's date is written in Japanese form in the Japanese edition (year first, with
// slashes), in the system's form in the English one.
TEST(ImportDialog, DatesInTheGamesLanguage) {
  const test_support::LanguageGuard restore;
  test_support::TempFolder folder;
  QFile save(QString::fromStdString((folder.path() / "qz_data").string()));
  ASSERT_TRUE(save.open(QIODevice::WriteOnly));
  save.close();
  const QDateTime when = QFileInfo(save).lastModified();
  for (Language language : {Language::Japanese, Language::English}) {
    SCOPED_TRACE(languageCode(language).toStdString());
    applyLanguage(language);
    QFileDialog dialog;
    prepareImportDialog(dialog, 1.0);
    dialog.setDirectory(QString::fromStdString(folder.path().string()));
    auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(files, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) > 0; }));
    const QString date = files->model()->index(0, 3, files->rootIndex()).data().toString();
    const QString expected =
        language == Language::Japanese
            ? QLocale(QLocale::Japanese, QLocale::Japan).toString(when, QLocale::ShortFormat)
            : QLocale::system().toString(when, QLocale::ShortFormat);
    EXPECT_EQ(date, expected);
    if (language == Language::Japanese) {
      EXPECT_TRUE(date.startsWith(QString::number(when.date().year()) + u'/'))
          << date.toStdString();
    }
    EXPECT_FALSE(files->isColumnHidden(3));
    EXPECT_TRUE(files->isColumnHidden(1));
  }
}

// It is Qt's own dialog, opens in the home folder, offers qz_data first, and shows every
// column whole.
TEST(ImportDialog, OpensHomeWithTheSaveFilterAndWholeColumns) {
  test_support::TempFolder folder;
  QFileDialog dialog;
  prepareImportDialog(dialog, 1.0);
  EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
  EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir::home().canonicalPath());
  ASSERT_FALSE(dialog.nameFilters().isEmpty());
  EXPECT_TRUE(dialog.nameFilters().first().endsWith(QLatin1String("(qz_data)")));
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint);

  QFile save(QString::fromStdString((folder.path() / "qz_data").string()));
  ASSERT_TRUE(save.open(QIODevice::WriteOnly));
  save.close();
  dialog.setDirectory(QString::fromStdString(folder.path().string()));
  dialog.show();
  auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(files, nullptr);
  // The folder is read in the background.
  ASSERT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) > 0; }));
  QApplication::processEvents();
  for (int column = 1; column < files->header()->count(); ++column) {
    if (files->isColumnHidden(column))
      continue;
    const QAbstractItemView* view = files;  // the widest entry is asked of the view
    const int needed =
        std::max(files->header()->sectionSizeHint(column), view->sizeHintForColumn(column));
    EXPECT_GE(files->header()->sectionSize(column), needed) << column;
  }
  dialog.hide();
}

// Tooltips come on the night plate of the boxes, not on Qt's stock pale yellow.
TEST(Tooltips, WearTheNightPlate) {
  QWidget anchor;
  anchor.resize(200, 100);
  anchor.show();
  QToolTip::showText(anchor.mapToGlobal(QPoint(20, 20)), QStringLiteral("回復薬（小）"), &anchor);
  QWidget* tip = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->inherits("QTipLabel") && top->isVisible())
      tip = top;
  }
  ASSERT_NE(tip, nullptr);
  const QImage picture = tip->grab().toImage();
  // Inside the rim, and in a corner clear of the words.
  EXPECT_EQ(picture.pixelColor(3, 3), QColor(20, 18, 42));
  EXPECT_EQ(tip->palette().color(QPalette::WindowText),
            dialogPalette().color(QPalette::WindowText));
  QToolTip::hideText();
}

}  // namespace
}  // namespace kaldren::ui
