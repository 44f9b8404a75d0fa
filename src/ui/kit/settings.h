#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class QSettings;

namespace kaldren::ui {

// The game's one settings file, typed: the language, the window, the keys and the pad
// buttons, the sound and the spoken messages. Per user (~/.config/KALDREN/kaldren.conf) unless a
// file is named (the driver and the tests name their own, so they never touch the player's). Values
// from the older separate language file are taken over, and that file removed, with the first
// write. Every change is on disk when its setter returns, and a setter that changes nothing writes
// nothing.
//
// The file is read without blocking and only when it is a regular file; it is written as the
// save is, through a fresh file and a rename. The INI text itself is Qt's, kept in a private
// copy, so that the format stays the one earlier versions wrote.
class Settings {
 public:
  // An empty path: the user's file.
  explicit Settings(const QString& path = QString());
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  QString fileName() const;

  // From now on nothing is written, whatever is set: for a game that ends before it plays.
  void stopWriting() { writable_ = false; }

  // "ja" or "en"; empty when none was chosen.
  QString language() const;
  void setLanguage(const QString& code);

  // QWidget::saveGeometry() of the window, and how it scales ("fit" or "whole"); empty when
  // none is kept. Written together, once the window is still.
  QByteArray windowGeometry() const;
  QString scaleMode() const;
  void setWindow(const QByteArray& geometry, const QString& scaleMode);

  // The player's keys and pad buttons by action name: only the actions the player changed
  // (a key text in Qt's portable form, a pad button's name; an empty button: none).
  QHash<QString, QString> keys() const;
  QHash<QString, QString> padButtons() const;
  void setKeys(const QHash<QString, QString>& keys, const QHash<QString, QString>& padButtons);

  // The sound effects' volume in percent (0..100; kDefaultVolume when none is kept) and
  // whether they are off.
  static constexpr int kDefaultVolume = 80;
  int soundVolume() const;
  void setSoundVolume(int percent);
  bool soundMuted() const;
  void setSoundMuted(bool muted);

  // The spoken messages: whether the game speaks them (off unless chosen), how fast (percent
  // of the voice's range either way of its normal pace, -100..100) and how loud (0..100).
  static constexpr int kDefaultSpeechVolume = 100;
  bool speechOn() const;
  void setSpeechOn(bool on);
  int speechRate() const;
  void setSpeechRate(int percent);
  int speechVolume() const;
  void setSpeechVolume(int percent);

 private:
  QHash<QString, QString> group(const QString& name) const;
  bool replaceGroup(const QString& name, const QHash<QString, QString>& values);
  void write();

  QString path_;
  QString oldPath_;  // the older language file, until a write has taken it over
  QTemporaryDir copyFolder_;
  std::unique_ptr<QSettings> file_;  // on the private copy
  bool writable_ = true;
};

}  // namespace kaldren::ui
