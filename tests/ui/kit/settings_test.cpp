#include "ui/kit/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "support/test_folder.h"

namespace kaldren::ui {
namespace {

using test_support::TempFolder;

// The user's settings under a folder of the test's own, for the length of one test.
class UserSettingsIn {
 public:
  explicit UserSettingsIn(const QString& folder) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
  }
  ~UserSettingsIn() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  }
};

void writeIni(const QString& path, const QString& text) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.toUtf8());
}

// The language of an older version's KALDREN.conf joins the window's kaldren.conf, once: the
// old file goes, and a value already in the new file wins.
TEST(GameSettings, OneFileTakesOverTheOldLanguageFile) {
  TempFolder folder;
  const QString root = QString::fromStdString(folder.path().string());
  const QString old = root + QStringLiteral("/KALDREN/KALDREN.conf");
  const QString current = root + QStringLiteral("/KALDREN/kaldren.conf");
  writeIni(old, QStringLiteral("[General]\nlanguage=en\nwindow\\scaleMode=fit\n"));
  writeIni(current, QStringLiteral("[window]\nscaleMode=whole\n"));
  {
    UserSettingsIn user(root);
    Settings settings;
    EXPECT_EQ(settings.fileName().toStdString(), current.toStdString());
    EXPECT_EQ(settings.language(), "en");
    EXPECT_EQ(settings.scaleMode(), "whole");
    EXPECT_FALSE(QFile::exists(old));
    settings.setLanguage(QStringLiteral("ja"));
    // On disk at once, not at the end of the run.
    EXPECT_EQ(QSettings(current, QSettings::IniFormat).value("language").toString(), "ja");
  }
  {
    // Nothing to take over any more: the one file's value stands.
    UserSettingsIn user(root);
    EXPECT_EQ(Settings().language(), "ja");
  }
}

}  // namespace
}  // namespace kaldren::ui
