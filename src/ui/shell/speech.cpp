#include "ui/shell/speech.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QStringList>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <optional>
#include <utility>

#include "ui/kit/language.h"
#include "ui/kit/settings.h"

namespace kaldren::ui {

namespace {

// While the engine is made, the speech plug-in's own complaints on its thread (no daemon, no
// voices) are kept back: the player is told once, in one line, by the game.
std::atomic<QThread*> quietThread{nullptr};
QtMessageHandler otherHandler = nullptr;

void quietOnSpeechThread(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (QThread::currentThread() == quietThread.load())
    return;
  if (otherHandler)
    otherHandler(type, context, text);
  else
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

constexpr int kEndWaitMs = 2000;

// The texts of one moment (one press, one opening), as they go to the engine.
struct Lines {
  QStringList texts;
  bool interrupt = false;
  int rate = 0;
  int volume = 100;
  Language language = Language::Japanese;
};

}  // namespace

// The speaking, on the speech thread. Qt's speech-dispatcher engine cuts off the line it
// speaks when told the next, so the lines wait here for the one before to end.
class SpeechEngine : public QObject {
 public:
  SpeechEngine() {
    // A line whose end was never reported (one cancelled before it began says nothing)
    // holds up the rest no longer than this.
    watch_.setInterval(250);
    QObject::connect(&watch_, &QTimer::timeout, this, [this] {
      if (busy_ && tts_ && tts_->state() != QTextToSpeech::Speaking && since_.elapsed() > 1000)
        ended();
    });
  }

  void speak(const Lines& lines) {
    if (failed_)
      return;
    if (!tts_ && !make())
      return;
    if (lines.interrupt)
      stop();
    voice_ = lines;
    waiting_ += lines.texts;
    next();
  }

  void stop() {
    waiting_.clear();
    if (busy_ && tts_) {
      tts_->stop();
      since_.restart();
    }
  }

 private:
  bool make() {
    otherHandler = qInstallMessageHandler(quietOnSpeechThread);
    quietThread = QThread::currentThread();
    tts_ = new QTextToSpeech(QStringLiteral("speechd"), this);
    // Qt's engine reports an error until its first line, connected or not; a daemon that
    // answered has told it the languages it speaks.
    const bool ready = !tts_->availableLocales().isEmpty();
    quietThread = nullptr;
    qInstallMessageHandler(otherHandler);
    if (!ready) {
      failed_ = true;
      delete tts_;
      tts_ = nullptr;
      std::fprintf(stderr,
                   "kaldren: speech-dispatcher cannot be reached; the messages are not spoken\n");
      return false;
    }
    QObject::connect(tts_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
      if (state != QTextToSpeech::Speaking && state != QTextToSpeech::Paused)
        ended();
    });
    return true;
  }

  void ended() {
    busy_ = false;
    watch_.stop();
    next();
  }

  void next() {
    if (busy_ || waiting_.isEmpty())
      return;
    // The voice as the player last chose it, in the edition's language.
    if (voice_.language != language_) {
      language_ = voice_.language;
      tts_->setLocale(language_ == Language::English
                          ? QLocale(QLocale::English, QLocale::UnitedStates)
                          : QLocale(QLocale::Japanese, QLocale::Japan));
    }
    if (voice_.rate != rate_) {
      rate_ = voice_.rate;
      tts_->setRate(rate_ / 100.0);
    }
    if (voice_.volume != volume_) {
      volume_ = voice_.volume;
      tts_->setVolume(volume_ / 100.0);
    }
    busy_ = true;
    since_.restart();
    watch_.start();
    tts_->say(waiting_.takeFirst());
  }

  QTextToSpeech* tts_ = nullptr;
  bool failed_ = false;
  QStringList waiting_;
  bool busy_ = false;
  QElapsedTimer since_;
  QTimer watch_{this};
  Lines voice_;  // the last lines given: the voice they asked for
  // As the engine was last set; none at first, so the first line sets all three.
  std::optional<Language> language_;
  int rate_ = 0;
  int volume_ = -1;
};

Speech::Speech(Settings& settings) : settings_(settings), on_(settings.speechOn()) {
  moment_.setSingleShot(true);
  moment_.setInterval(0);
  QObject::connect(&moment_, &QTimer::timeout, &moment_, [this] { sendMoment(); });
}

Speech::~Speech() {
  if (!thread_)
    return;
  // The engine ends on its own thread: what it speaks stops, its connection closes.
  QMetaObject::invokeMethod(engine_, [engine = engine_] { delete engine; });
  thread_->quit();
  // Looking for a daemon that does not answer takes the engine half a minute: the program
  // does not wait for that to end, and the thread is left to the end of the process.
  if (!thread_->wait(kEndWaitMs))
    return;
  delete thread_;
}

void Speech::setOn(bool on) {
  settings_.setSpeechOn(on);
  on_ = on;
  if (!on)
    stopSpeaking();
}

int Speech::rate() const {
  return settings_.speechRate();
}

void Speech::setRate(int percent) {
  settings_.setSpeechRate(percent);
}

int Speech::volume() const {
  return settings_.speechVolume();
}

void Speech::setVolume(int percent) {
  settings_.setSpeechVolume(percent);
}

void Speech::say(const QString& text, bool interrupt) {
  if (!on_)
    return;
  if (listener_)
    listener_(text, interrupt);
  if (!engineAllowed_)
    return;
  // The texts of one moment go together once control is back in the event loop: a new
  // turn cuts off what came before it, never the lines that come with it (the gold and
  // experience of a victory, then the item found).
  momentTexts_.append(text);
  momentCuts_ = momentCuts_ || interrupt;
  moment_.start();
}

void Speech::sendMoment() {
  if (momentTexts_.isEmpty() || !on_)
    return;
  if (!thread_)
    makeEngine();
  const Lines lines{std::exchange(momentTexts_, {}), std::exchange(momentCuts_, false), rate(),
                    volume(), currentLanguage()};
  QMetaObject::invokeMethod(engine_, [engine = engine_, lines] { engine->speak(lines); });
}

void Speech::makeEngine() {
  thread_ = new QThread;
  thread_->setObjectName(QStringLiteral("speech"));
  engine_ = new SpeechEngine;
  engine_->moveToThread(thread_);
  thread_->start();
}

void Speech::stopSpeaking() {
  momentTexts_.clear();
  momentCuts_ = false;
  if (engine_)
    QMetaObject::invokeMethod(engine_, [engine = engine_] { engine->stop(); });
}

}  // namespace kaldren::ui
