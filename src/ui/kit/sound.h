#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace kaldren::ui {

// The game's sound effects. They are made by the game itself (no sample files): each is a
// few notes of a simple wave, computed once at start.
enum class Sound {
  Focus,      // the focus moved to another control
  Press,      // a control was pressed
  Cancel,     // the way back was taken
  Encounter,  // monsters appeared
  Hit,        // a blow landed (either way)
  Miss,       // a blow was dodged
  Victory,    // the battle was won
  LevelUp,    // the character rose a level
  Potion,     // a potion was drunk
  Save,       // progress was written to the save file
};

inline constexpr int kSoundCount = static_cast<int>(Sound::Save) + 1;

// Its name in the driver's output ("hit", "level-up").
const char* soundName(Sound sound);

// Samples per second, one channel.
inline constexpr int kSampleRate = 48000;

// The effect's wave at full strength, in [-1, 1].
std::vector<float> soundWave(Sound sound);
// One sample of a wave as the device takes it.
std::int16_t sampleOf(float value);
// The effect as it reaches the device alone at volume percent (0..100).
std::vector<std::int16_t> soundSamples(Sound sound, int volume);

// Mixes the effects asked for into the device's buffer. Effects that overlap are added, at
// most kMaxVoices at once (the oldest gives way: a held arrow key does not pile up a queue).
// One after another, each effect waits for those before it instead: what a recording needs
// to hold every effect whole.
class SoundMixer {
 public:
  static constexpr int kMaxVoices = 6;

  explicit SoundMixer(bool oneAfterAnother = false);
  void setVolume(int percent);
  int volume() const { return volume_; }
  void add(Sound sound);
  // Stops everything that plays.
  void clear() { voices_.clear(); }
  bool quiet() const { return voices_.empty(); }
  void render(std::int16_t* out, int count);

 private:
  struct Voice {
    Sound sound;
    std::size_t at;
  };
  bool oneAfterAnother_;
  int volume_ = 100;
  std::array<std::vector<float>, kSoundCount> waves_;
  std::vector<Voice> voices_;
};

// The one way screens and the input pipeline ask for an effect; it goes to the player set
// here (none: nothing happens). GUI thread only.
void playSound(Sound sound);
void setSoundPlayer(std::function<void(Sound)> player);

}  // namespace kaldren::ui
