#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "ui/kit/sound.h"

namespace kaldren::ui {

// The sound card, through SDL's audio device: a thin layer over the kit's mixer. The
// effects are made and the device opened on a thread of their own, so that neither
// a slow sound server nor a missing one ever holds up the window; until then, and for good
// when there is no device, effects are dropped without a word (one line on the standard
// error says why). Asking for an effect takes a lock the device's thread holds only while
// it mixes a few milliseconds of sound.
class SoundDevice {
 public:
  explicit SoundDevice(int volume, bool oneAfterAnother = false);
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // Starts the device's thread, once.
  void start();
  void play(Sound sound);
  void setVolume(int percent);
  // Stops what plays now.
  void silence();

  // For the driver: waits until the device is open (true) or failed (false), and until
  // everything asked for has been played. Both give up after the time given.
  bool waitUntilOpen(int ms);
  bool waitUntilQuiet(int ms);

 private:
  enum class State { Idle, Starting, Open, Failed };
  void open();
  static void fill(void* self, unsigned char* stream, int bytes);

  std::mutex mutex_;
  std::condition_variable changed_;
  State state_ = State::Idle;
  std::unique_ptr<SoundMixer> mixer_;  // made on the device's thread
  int volume_;
  bool oneAfterAnother_;
  std::uint32_t device_ = 0;
  void* thread_ = nullptr;  // SDL_Thread
};

}  // namespace kaldren::ui
