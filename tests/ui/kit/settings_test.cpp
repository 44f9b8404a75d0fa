#include "ui/kit/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <filesystem>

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
// old file goes with the first write, and a value already in the new file wins.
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
    // Reading alone writes nothing.
    EXPECT_TRUE(QFile::exists(old));
    settings.setLanguage(QStringLiteral("ja"));
    EXPECT_FALSE(QFile::exists(old));
    // On disk at once, not at the end of the run, in the format earlier versions read.
    QSettings written(current, QSettings::IniFormat);
    EXPECT_EQ(written.value("language").toString(), "ja");
    EXPECT_EQ(written.value("window/scaleMode").toString(), "whole");
  }
  {
    // Nothing to take over any more: the one file's value stands.
    UserSettingsIn user(root);
    EXPECT_EQ(Settings().language(), "ja");
  }
}

// Something other than a regular file in the settings file's place is neither waited on nor
// replaced: the game plays on its defaults. A regular file is replaced whole, keeping its
// permissions.
TEST(GameSettings, OnlyARegularFileIsReadOrReplaced) {
  TempFolder folder;
  const QString fifo = QString::fromStdString((folder.path() / "fifo.conf").string());
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  {
    Settings settings(fifo);
    EXPECT_TRUE(settings.language().isEmpty());
    settings.setLanguage(QStringLiteral("en"));
  }
  EXPECT_TRUE(QFileInfo(fifo).isFile() == false && QFileInfo(fifo).exists());

  const QString file = QString::fromStdString((folder.path() / "plain.conf").string());
  writeIni(file, QStringLiteral("[General]\nlanguage=ja\n"));
  QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
  const auto mode = std::filesystem::status(folder.path() / "plain.conf").permissions();
  Settings settings(file);
  EXPECT_EQ(settings.language(), "ja");
  settings.setLanguage(QStringLiteral("en"));
  EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("language").toString(), "en");
  EXPECT_EQ(std::filesystem::status(folder.path() / "plain.conf").permissions(), mode);
  // Nothing of the write is left beside it.
  EXPECT_EQ(QDir(QString::fromStdString(folder.path().string()))
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                .size(),
            2);
}

// A game told to stop writing (one that ends before it plays) changes nothing on disk.
// The volume and mute come back from the file; a volume edited out of range is taken at the
// nearest end, one that is no number as the default.
TEST(GameSettings, SoundVolumeAndMuteAreKept) {
  TempFolder folder;
  const QString path = QString::fromStdString((folder.path() / "kaldren.conf").string());
  {
    Settings settings(path);
    EXPECT_EQ(settings.soundVolume(), Settings::kDefaultVolume);
    EXPECT_FALSE(settings.soundMuted());
    settings.setSoundVolume(40);
    settings.setSoundMuted(true);
  }
  {
    Settings settings(path);
    EXPECT_EQ(settings.soundVolume(), 40);
    EXPECT_TRUE(settings.soundMuted());
    settings.setSoundMuted(false);
  }
  EXPECT_FALSE(Settings(path).soundMuted());
  for (const auto& [text, volume] :
       {std::pair{"250", 100}, std::pair{"-5", 0}, std::pair{"loud", Settings::kDefaultVolume}}) {
    writeIni(path, QStringLiteral("[sound]\nvolume=%1\n").arg(QString::fromUtf8(text)));
    EXPECT_EQ(Settings(path).soundVolume(), volume) << text;
  }
}

// The spoken messages are off until chosen; their choices come back from the file, values
// edited out of range at the nearest end.
TEST(GameSettings, SpeechChoicesAreKept) {
  TempFolder folder;
  const QString path = QString::fromStdString((folder.path() / "kaldren.conf").string());
  {
    Settings settings(path);
    EXPECT_FALSE(settings.speechOn());
    EXPECT_EQ(settings.speechRate(), 0);
    EXPECT_EQ(settings.speechVolume(), Settings::kDefaultSpeechVolume);
    settings.setSpeechOn(true);
    settings.setSpeechRate(-50);
    settings.setSpeechVolume(40);
  }
  {
    Settings settings(path);
    EXPECT_TRUE(settings.speechOn());
    EXPECT_EQ(settings.speechRate(), -50);
    EXPECT_EQ(settings.speechVolume(), 40);
    // The sound effects' volume is a setting of its own.
    EXPECT_EQ(settings.soundVolume(), Settings::kDefaultVolume);
  }
  writeIni(path, QStringLiteral("[speech]\non=yes\nrate=-300\nvolume=140\n"));
  const Settings edited(path);
  EXPECT_FALSE(edited.speechOn());
  EXPECT_EQ(edited.speechRate(), -100);
  EXPECT_EQ(edited.speechVolume(), 100);
}

TEST(GameSettings, StoppedWritingWritesNothing) {
  TempFolder folder;
  const QString file = QString::fromStdString((folder.path() / "kaldren.conf").string());
  {
    Settings settings(file);
    settings.stopWriting();
    settings.setLanguage(QStringLiteral("en"));
    settings.setWindow(QByteArray("geometry"), QStringLiteral("fit"));
  }
  EXPECT_FALSE(QFile::exists(file));
}

}  // namespace
}  // namespace kaldren::ui
