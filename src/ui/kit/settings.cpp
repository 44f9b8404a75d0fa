#include "ui/kit/settings.h"

#include <QFile>
#include <QSettings>
#include <filesystem>
#include <system_error>

namespace kaldren::ui {
namespace {

const QString kLanguageKey = QStringLiteral("language");
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kScaleModeKey = QStringLiteral("window/scaleMode");
const QString kKeysGroup = QStringLiteral("keys");
const QString kPadGroup = QStringLiteral("pad");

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
      if (!settings.contains(key))
        settings.setValue(key, previous.value(key));
    }
  }
  settings.sync();
  if (settings.status() == QSettings::NoError)
    QFile::remove(old);
}

}  // namespace

Settings::Settings(const QString& path) {
  if (path.isEmpty()) {
    file_ = std::make_unique<QSettings>(QSettings::UserScope, QStringLiteral("KALDREN"),
                                        QStringLiteral("kaldren"));
    takeOverOldFile(*file_);
  } else {
    file_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
  }
}

Settings::~Settings() = default;

QString Settings::fileName() const {
  return file_->fileName();
}

void Settings::write() {
  file_->sync();
}

QString Settings::language() const {
  return file_->value(kLanguageKey).toString();
}

void Settings::setLanguage(const QString& code) {
  if (language() == code)
    return;
  file_->setValue(kLanguageKey, code);
  write();
}

QByteArray Settings::windowGeometry() const {
  return file_->value(kGeometryKey).toByteArray();
}

QString Settings::scaleMode() const {
  return file_->value(kScaleModeKey).toString();
}

void Settings::setWindow(const QByteArray& geometry, const QString& scaleMode) {
  // Only what differs is written: closing a game whose window did not change leaves the
  // file alone.
  bool changed = false;
  if (!geometry.isEmpty() && windowGeometry() != geometry) {
    file_->setValue(kGeometryKey, geometry);
    changed = true;
  }
  if (this->scaleMode() != scaleMode) {
    file_->setValue(kScaleModeKey, scaleMode);
    changed = true;
  }
  if (changed)
    write();
}

void Settings::setScaleMode(const QString& scaleMode) {
  setWindow(QByteArray(), scaleMode);
}

QHash<QString, QString> Settings::group(const QString& name) const {
  QHash<QString, QString> values;
  file_->beginGroup(name);
  for (const QString& key : file_->childKeys())
    values.insert(key, file_->value(key).toString());
  file_->endGroup();
  return values;
}

bool Settings::replaceGroup(const QString& name, const QHash<QString, QString>& values) {
  if (group(name) == values)
    return false;
  file_->remove(name);
  file_->beginGroup(name);
  for (auto it = values.constBegin(); it != values.constEnd(); ++it)
    file_->setValue(it.key(), it.value());
  file_->endGroup();
  return true;
}

QHash<QString, QString> Settings::keys() const {
  return group(kKeysGroup);
}

QHash<QString, QString> Settings::padButtons() const {
  return group(kPadGroup);
}

void Settings::setKeys(const QHash<QString, QString>& keys,
                       const QHash<QString, QString>& padButtons) {
  const bool keysChanged = replaceGroup(kKeysGroup, keys);
  const bool padChanged = replaceGroup(kPadGroup, padButtons);
  if (keysChanged || padChanged)
    write();
}

}  // namespace kaldren::ui
