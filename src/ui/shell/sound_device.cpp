#include "ui/shell/sound_device.h"

#include <dlfcn.h>

#include <chrono>
#include <cstdio>

#include "ui/shell/sdl_library.h"

namespace kaldren::ui {
namespace {

// The functions the sound uses (SDL itself is loaded only when sound is wanted).
#define KALDREN_SDL_AUDIO_FUNCTIONS(F) \
  F(InitSubSystem)                     \
  F(QuitSubSystem)                     \
  F(OpenAudioDevice)                   \
  F(PauseAudioDevice)                  \
  F(CloseAudioDevice)                  \
  F(GetError)                          \
  F(CreateThread)                      \
  F(WaitThread)
KALDREN_SDL_API(SdlAudio, KALDREN_SDL_AUDIO_FUNCTIONS)

const SdlAudio& sdlAudio() {
  static const SdlAudio api;
  return api;
}

void say(const char* what, const char* why) {
  std::fprintf(stderr, "kaldren: no sound: %s%s%s\n", what, why && *why ? ": " : "",
               why ? why : "");
}

// ALSA's library writes its own complaints to the standard error when the machine has no
// sound card (a dozen lines before SDL gives up); the one line above says all a player needs.
// SDL loads the same library, so its error handler set here is the one SDL's ALSA part meets.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa)
    return;  // SDL cannot use ALSA then either
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(&quietAlsa);
}

// About ten milliseconds a buffer: an effect starts that soon after it is asked for.
constexpr int kBufferSamples = 512;

}  // namespace

SoundDevice::SoundDevice(int volume, bool oneAfterAnother)
    : volume_(volume), oneAfterAnother_(oneAfterAnother) {}

SoundDevice::~SoundDevice() {
  if (thread_)
    sdlAudio().WaitThread(static_cast<SDL_Thread*>(thread_), nullptr);
  if (device_ != 0) {
    sdlAudio().CloseAudioDevice(device_);
    sdlAudio().QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SoundDevice::start() {
  std::lock_guard lock(mutex_);
  if (state_ != State::Idle)
    return;
  if (!sdlAudio().loaded) {
    say("SDL could not be loaded", sdlLoadError());
    state_ = State::Failed;
    return;
  }
  state_ = State::Starting;
  // SDL's own thread: SDL frees what it keeps for a thread only for threads it made.
  thread_ = sdlAudio().CreateThread(
      [](void* self) {
        static_cast<SoundDevice*>(self)->open();
        return 0;
      },
      "kaldren-sound", this);
  if (!thread_) {
    say("no thread for the sound", sdlAudio().GetError());
    state_ = State::Failed;
  }
}

void SoundDevice::open() {
  auto mixer = std::make_unique<SoundMixer>(oneAfterAnother_);
  const auto fail = [this](const char* what, const char* why) {
    say(what, why);
    std::lock_guard lock(mutex_);
    state_ = State::Failed;
    changed_.notify_all();
  };
  silenceAlsa();
  if (sdlAudio().InitSubSystem(SDL_INIT_AUDIO) != 0)
    return fail("SDL's audio did not start", sdlAudio().GetError());
  {
    std::lock_guard lock(mutex_);
    mixer->setVolume(volume_);
    mixer_ = std::move(mixer);
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kBufferSamples;
  wanted.callback = &SoundDevice::fill;
  wanted.userdata = this;
  // SDL converts to whatever the card takes.
  const SDL_AudioDeviceID device = sdlAudio().OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    const char* why = sdlAudio().GetError();
    sdlAudio().QuitSubSystem(SDL_INIT_AUDIO);
    return fail("no audio device", why);
  }
  sdlAudio().PauseAudioDevice(device, 0);
  std::lock_guard lock(mutex_);
  device_ = device;
  state_ = State::Open;
  changed_.notify_all();
}

void SoundDevice::fill(void* self, unsigned char* stream, int bytes) {
  auto* device = static_cast<SoundDevice*>(self);
  std::lock_guard lock(device->mutex_);
  device->mixer_->render(reinterpret_cast<std::int16_t*>(stream),
                         bytes / static_cast<int>(sizeof(std::int16_t)));
  if (device->mixer_->quiet())
    device->changed_.notify_all();
}

void SoundDevice::play(Sound sound) {
  std::lock_guard lock(mutex_);
  if (state_ == State::Open && volume_ > 0)
    mixer_->add(sound);
}

void SoundDevice::setVolume(int percent) {
  std::lock_guard lock(mutex_);
  volume_ = percent;
  if (mixer_)
    mixer_->setVolume(percent);
}

void SoundDevice::silence() {
  std::lock_guard lock(mutex_);
  if (mixer_)
    mixer_->clear();
}

bool SoundDevice::waitUntilOpen(int ms) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, std::chrono::milliseconds(ms),
                    [this] { return state_ == State::Open || state_ == State::Failed; });
  return state_ == State::Open;
}

bool SoundDevice::waitUntilQuiet(int ms) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(ms),
                           [this] { return state_ != State::Open || mixer_->quiet(); });
}

}  // namespace kaldren::ui
