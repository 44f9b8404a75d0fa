/*
 * Keeps one QSettings object for the whole program, opened on the first gameSettings call and
 * dropped by useSettingsFile so that the next call opens it again at the new path. With no path
 * set it opens the per-user native settings and first merges in the older file's keys, removing
 * that file once the merge is written; with a path it opens that file as INI.
 */
#include "ui/settings.h"

#include <QFile>
#include <QSettings>
#include <filesystem>
#include <memory>
#include <system_error>

namespace kaldren::ui {
namespace {

struct Opened {
  QString path;  // empty: the user's file
  std::unique_ptr<QSettings> settings;
};

Opened& opened() {
  static Opened state;
  return state;
}

// Passing an error code stops equivalent from throwing; a missing path or any other error counts
// as two different files.
bool sameFile(const QString& a, const QString& b) {
  std::error_code error;
  const bool same = std::filesystem::equivalent(a.toStdString(), b.toStdString(), error);
  return !error && same;
}

// Earlier versions kept the language in KALDREN.conf beside the window's kaldren.conf; on a
// file system that ignores case the two were one file already.
void takeOverOldFile(QSettings& settings) {
  const QString old =
      QSettings(QSettings::UserScope, QStringLiteral("KALDREN"), QStringLiteral("KALDREN"))
          .fileName();
  if (!QFile::exists(old) || sameFile(old, settings.fileName()))
    return;
  {
    QSettings previous(old, QSettings::IniFormat);
    for (const QString& key : previous.allKeys()) {
      // Keys already in the current file win; only keys it lacks are copied from the old one.
      if (!settings.contains(key))
        settings.setValue(key, previous.value(key));
    }
  }
  settings.sync();
  if (settings.status() == QSettings::NoError)
    QFile::remove(old);
}

}  // namespace

void useSettingsFile(const QString& path) {
  Opened& state = opened();
  state.settings.reset();
  state.path = path;
}

QSettings& gameSettings() {
  Opened& state = opened();
  if (!state.settings) {
    if (state.path.isEmpty()) {
      state.settings = std::make_unique<QSettings>(QSettings::UserScope, QStringLiteral("KALDREN"),
                                                   QStringLiteral("kaldren"));
      takeOverOldFile(*state.settings);
    } else {
      state.settings = std::make_unique<QSettings>(state.path, QSettings::IniFormat);
    }
  }
  return *state.settings;
}

}  // namespace kaldren::ui
