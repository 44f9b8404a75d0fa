/*
 * Builds each sound effect from a short list of notes rendered at kSampleRate into float samples
 * in [-1, 1], turns those into 16-bit device samples, and mixes them. SoundMixer computes every
 * effect's wave once in its constructor; render then sums the voices queued by add, advances each
 * voice's position and drops the voices that have finished. In one-after-another mode only the
 * first voice advances, so the rest wait their turn. playSound forwards to the one function stored
 * by setSoundPlayer and does nothing while none is set.
 */
#include "ui/kit/sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kaldren::ui {
namespace {

enum class Wave { Sine, Triangle, Square, Noise };

// One note: a wave gliding from one pitch to another, rising fast and fading out.
struct Note {
  Wave wave;
  double from;  // Hz
  double to;
  int ms;
  double gain;
};

// The notes of an effect play in order with no gap between them; a sound the switch does not list
// yields no notes and so an empty wave.
std::vector<Note> notesOf(Sound sound) {
  switch (sound) {
    case Sound::Focus:
      return {{Wave::Triangle, 1320, 1320, 28, 0.30}};
    case Sound::Press:
      return {{Wave::Square, 660, 880, 50, 0.22}};
    case Sound::Cancel:
      return {{Wave::Square, 560, 330, 80, 0.22}};
    case Sound::Encounter:
      return {{Wave::Square, 392, 392, 80, 0.25},
              {Wave::Square, 370, 370, 80, 0.25},
              {Wave::Square, 349, 349, 80, 0.25},
              {Wave::Square, 262, 196, 200, 0.28}};
    case Sound::Hit:
      return {{Wave::Noise, 0, 0, 40, 0.55}, {Wave::Square, 180, 60, 70, 0.35}};
    case Sound::Miss:
      return {{Wave::Sine, 1200, 300, 140, 0.40}};
    case Sound::Victory:
      return {{Wave::Triangle, 523, 523, 110, 0.45},
              {Wave::Triangle, 659, 659, 110, 0.45},
              {Wave::Triangle, 784, 784, 110, 0.45},
              {Wave::Triangle, 1047, 1047, 320, 0.50}};
    case Sound::LevelUp:
      return {{Wave::Square, 392, 392, 60, 0.20}, {Wave::Square, 494, 494, 60, 0.20},
              {Wave::Square, 587, 587, 60, 0.20}, {Wave::Square, 784, 784, 60, 0.20},
              {Wave::Square, 988, 988, 60, 0.20}, {Wave::Square, 1175, 1175, 220, 0.22}};
    case Sound::Potion:
      return {{Wave::Sine, 300, 700, 60, 0.40},
              {Wave::Sine, 350, 800, 60, 0.40},
              {Wave::Sine, 400, 950, 90, 0.40}};
    case Sound::Save:
      return {{Wave::Sine, 880, 880, 120, 0.40}, {Wave::Sine, 1320, 1320, 220, 0.40}};
  }
  return {};
}

// phase is the position within one cycle, in [0, 1), and each wave returns a value in [-1, 1];
// Noise ignores phase and advances the caller's generator state instead.
double waveAt(Wave wave, double phase, std::uint32_t& noise) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * std::numbers::pi * phase);
    case Wave::Triangle:
      return 1 - 4 * std::abs(phase - 0.5);
    case Wave::Square:
      return phase < 0.5 ? 1 : -1;
    case Wave::Noise:
      // A fixed generator: the same effect has the same samples every time.
      noise = noise * 1664525u + 1013904223u;
      // The top 24 bits of the state, 0 to 2^24 - 1, divided by 2^23 give 0 to just under 2, so
      // subtracting 1 lands in [-1, 1).
      return static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1;
  }
  return 0;
}

}  // namespace

const char* soundName(Sound sound) {
  static constexpr const char* kNames[kSoundCount] = {
      "focus", "press",   "cancel",   "encounter", "hit",
      "miss",  "victory", "level-up", "potion",    "save",
  };
  return kNames[static_cast<int>(sound)];
}

std::vector<float> soundWave(Sound sound) {
  std::vector<float> samples;
  // The generator's starting state is fixed per call and shared by all notes of the effect.
  std::uint32_t noise = 0x2545f491u;
  // Phase carries over from one note to the next, so the wave stays continuous at note boundaries.
  double phase = 0;
  // 48000 * 3 / 1000 = 144 samples of attack.
  constexpr int kAttack = kSampleRate * 3 / 1000;
  for (const Note& note : notesOf(sound)) {
    // A 28 ms note, for example, gives 48000 * 28 / 1000 = 1344 samples.
    const int count = kSampleRate * note.ms / 1000;
    for (int i = 0; i < count; ++i) {
      const double along = static_cast<double>(i) / count;
      const double pitch = note.from + (note.to - note.from) * along;
      // A fast rise and a fade over the note's last two thirds, so that no note clicks.
      const double rise = std::min(1.0, static_cast<double>(i + 1) / kAttack);
      // fade is 1 for the first third, then falls linearly from 1.5 * (1 - 1/3) = 1 down to 0 at
      // the note's end.
      const double fade = along < 1.0 / 3 ? 1.0 : 1.5 * (1.0 - along);
      samples.push_back(
          static_cast<float>(note.gain * rise * fade * waveAt(note.wave, phase, noise)));
      phase = std::fmod(phase + pitch / kSampleRate, 1.0);
    }
  }
  return samples;
}

std::int16_t sampleOf(float value) {
  // Values out of range are clamped before scaling, so 1.2 becomes 32767 and -1 becomes -32767.
  return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

std::vector<std::int16_t> soundSamples(Sound sound, int volume) {
  // Volume 80, for example, gives a gain of 0.8 on every sample.
  const float gain = static_cast<float>(std::clamp(volume, 0, 100)) / 100.0f;
  std::vector<std::int16_t> samples;
  for (const float value : soundWave(sound))
    samples.push_back(sampleOf(value * gain));
  return samples;
}

SoundMixer::SoundMixer(bool oneAfterAnother) : oneAfterAnother_(oneAfterAnother) {
  for (int i = 0; i < kSoundCount; ++i)
    waves_[static_cast<std::size_t>(i)] = soundWave(static_cast<Sound>(i));
}

void SoundMixer::setVolume(int percent) {
  volume_ = std::clamp(percent, 0, 100);
}

void SoundMixer::add(Sound sound) {
  // Past kMaxVoices the oldest voice, at the front, is dropped; in one-after-another mode add
  // never drops any, so the queue keeps growing.
  if (!oneAfterAnother_ && voices_.size() >= kMaxVoices)
    voices_.erase(voices_.begin());
  voices_.push_back({sound, 0});
}

void SoundMixer::render(std::int16_t* out, int count) {
  const float gain = static_cast<float>(volume_) / 100.0f;
  for (int i = 0; i < count; ++i) {
    float sum = 0.0f;
    for (std::size_t v = 0; v < voices_.size(); ++v) {
      Voice& voice = voices_[v];
      const std::vector<float>& wave = waves_[static_cast<std::size_t>(voice.sound)];
      if (voice.at < wave.size())
        sum += wave[voice.at++];
      // Only the first voice sounds in this mode; those behind it keep their position at 0 until
      // it is removed.
      if (oneAfterAnother_)
        break;
    }
    // Overlapping voices can sum past 1; sampleOf clamps the result.
    out[i] = sampleOf(sum * gain);
    // Removing finished voices after every output sample lets the next waiting voice start on the
    // very next sample.
    std::erase_if(voices_, [this](const Voice& voice) {
      return voice.at >= waves_[static_cast<std::size_t>(voice.sound)].size();
    });
  }
}

namespace {
// A function-local static, created on first use and shared by playSound and setSoundPlayer.
std::function<void(Sound)>& player() {
  static std::function<void(Sound)> current;
  return current;
}
}  // namespace

void playSound(Sound sound) {
  if (player())
    player()(sound);
}

void setSoundPlayer(std::function<void(Sound)> sound) {
  player() = std::move(sound);
}

}  // namespace kaldren::ui
