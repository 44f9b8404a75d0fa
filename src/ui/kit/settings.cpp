#include "ui/kit/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/durable_file.h"

namespace kaldren::ui {
namespace {

const QString kLanguageKey = QStringLiteral("language");
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kScaleModeKey = QStringLiteral("window/scaleMode");
const QString kKeysGroup = QStringLiteral("keys");
const QString kPadGroup = QStringLiteral("pad");
const QString kVolumeKey = QStringLiteral("sound/volume");
const QString kMutedKey = QStringLiteral("sound/muted");
const QString kSpeechOnKey = QStringLiteral("speech/on");
const QString kSpeechRateKey = QStringLiteral("speech/rate");
const QString kSpeechVolumeKey = QStringLiteral("speech/volume");

std::filesystem::path nativePath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

std::string label(const QString& path) {
  return QCoreApplication::translate("Settings", "設定ファイル（%1）").arg(path).toStdString();
}

void warn(const std::string& message) {
  std::fprintf(stderr, "kaldren: %s\n", message.c_str());
}

bool sameFile(const QString& a, const QString& b) {
  std::error_code error;
  const bool same = std::filesystem::equivalent(nativePath(a), nativePath(b), error);
  return !error && same;
}

// Where the user's settings live: the folder Qt keeps them in for this program, found
// without opening the file itself (Qt opens it blocking and would hang on a FIFO).
QString userSettingsFolder() {
  const QString probe =
      QSettings(QSettings::UserScope, QStringLiteral("KALDREN"), QStringLiteral(".where"))
          .fileName();
  return QFileInfo(probe).path();
}

// The file's text, or nothing when there is none or it cannot be read safely; ok is false
// for a file that is there but refused (a FIFO, a device, a folder, too large, unreadable).
QByteArray readSafely(const QString& path, bool& ok) {
  std::string bytes;
  const FileError error = readSmallFile(nativePath(path), label(path), bytes);
  ok = !error || error.missing;
  if (!ok)
    warn(error.message);
  return error ? QByteArray() : QByteArray::fromStdString(bytes);
}

bool writeCopy(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}  // namespace

Settings::Settings(const QString& path) {
  const QString copy = copyFolder_.path() + QStringLiteral("/settings.ini");
  if (path.isEmpty()) {
    const QString folder = userSettingsFolder();
    path_ = folder + QStringLiteral("/kaldren.conf");
    // Earlier versions kept the language in KALDREN.conf beside the window's kaldren.conf; on
    // a file system that ignores case the two were one file already.
    const QString old = folder + QStringLiteral("/KALDREN.conf");
    bool oldOk = true;
    const QByteArray oldText =
        QFile::exists(old) && !sameFile(old, path_) ? readSafely(old, oldOk) : QByteArray();
    if (oldOk && !oldText.isEmpty() && copyFolder_.isValid() &&
        writeCopy(copyFolder_.path() + QStringLiteral("/old.ini"), oldText)) {
      oldPath_ = old;
    }
  } else {
    path_ = path;
  }
  bool ok = true;
  const QByteArray text = readSafely(path_, ok);
  // A file refused on reading is not replaced either: the player put it there.
  writable_ = ok && copyFolder_.isValid() && writeCopy(copy, text);
  file_ = std::make_unique<QSettings>(copy, QSettings::IniFormat);
  if (!oldPath_.isEmpty()) {
    QSettings previous(copyFolder_.path() + QStringLiteral("/old.ini"), QSettings::IniFormat);
    for (const QString& key : previous.allKeys()) {
      if (!file_->contains(key))
        file_->setValue(key, previous.value(key));
    }
  }
}

Settings::~Settings() = default;

QString Settings::fileName() const {
  return path_;
}

void Settings::write() {
  if (!writable_)
    return;
  file_->sync();
  QFile copy(file_->fileName());
  if (file_->status() != QSettings::NoError || !copy.open(QIODevice::ReadOnly)) {
    warn(label(path_));
    return;
  }
  QFileInfo(path_).dir().mkpath(QStringLiteral("."));
  // What a write cut short left behind, then the file replaced as the save is (no backup:
  // a settings file is cheap to lose).
  removeStaleTempFiles(nativePath(path_));
  if (const FileError error =
          replaceFile(nativePath(path_), label(path_), copy.readAll().toStdString())) {
    warn(error.message);
    return;
  }
  if (!oldPath_.isEmpty()) {
    QFile::remove(oldPath_);
    oldPath_.clear();
  }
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

int Settings::soundVolume() const {
  bool number = false;
  const int volume = file_->value(kVolumeKey).toString().toInt(&number);
  // A value edited by hand out of range is taken at the nearest end.
  return number ? std::clamp(volume, 0, 100) : kDefaultVolume;
}

void Settings::setSoundVolume(int percent) {
  percent = std::clamp(percent, 0, 100);
  if (soundVolume() == percent)
    return;
  file_->setValue(kVolumeKey, percent);
  write();
}

bool Settings::soundMuted() const {
  return file_->value(kMutedKey).toString() == QLatin1String("true");
}

void Settings::setSoundMuted(bool muted) {
  if (soundMuted() == muted)
    return;
  file_->setValue(kMutedKey, muted ? QStringLiteral("true") : QStringLiteral("false"));
  write();
}

bool Settings::speechOn() const {
  return file_->value(kSpeechOnKey).toString() == QLatin1String("true");
}

void Settings::setSpeechOn(bool on) {
  if (speechOn() == on)
    return;
  file_->setValue(kSpeechOnKey, on ? QStringLiteral("true") : QStringLiteral("false"));
  write();
}

int Settings::speechRate() const {
  bool number = false;
  const int rate = file_->value(kSpeechRateKey).toString().toInt(&number);
  return number ? std::clamp(rate, -100, 100) : 0;
}

void Settings::setSpeechRate(int percent) {
  percent = std::clamp(percent, -100, 100);
  if (speechRate() == percent)
    return;
  file_->setValue(kSpeechRateKey, percent);
  write();
}

int Settings::speechVolume() const {
  bool number = false;
  const int volume = file_->value(kSpeechVolumeKey).toString().toInt(&number);
  return number ? std::clamp(volume, 0, 100) : kDefaultSpeechVolume;
}

void Settings::setSpeechVolume(int percent) {
  percent = std::clamp(percent, 0, 100);
  if (speechVolume() == percent)
    return;
  file_->setValue(kSpeechVolumeKey, percent);
  write();
}

}  // namespace kaldren::ui
