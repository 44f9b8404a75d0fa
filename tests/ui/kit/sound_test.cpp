/*
 * Tests the sound effects and the mixer that plays them. Each effect's samples, as soundSamples
 * returns them at a volume, must be short, loud, the same on every call and unlike every other
 * effect's. The volume must scale them, clamped to 0–100. SoundMixer must add overlapping effects
 * and keep at most kMaxVoices of them, play effects back to back when built with true, and stop on
 * clear. playSound must reach only the player that setSoundPlayer last set.
 */
#include "ui/kit/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace kaldren::ui {
namespace {

// Casts each index below kSoundCount to Sound, so every test below runs over each value in that
// range.
std::vector<Sound> allSounds() {
  std::vector<Sound> sounds;
  for (int i = 0; i < kSoundCount; ++i)
    sounds.push_back(static_cast<Sound>(i));
  return sounds;
}

// The sample is widened to int before std::abs, so -32768 gives 32768 instead of overflowing
// int16.
int peak(const std::vector<std::int16_t>& samples) {
  int most = 0;
  for (const std::int16_t sample : samples)
    most = std::max(most, std::abs(static_cast<int>(sample)));
  return most;
}

std::vector<std::int16_t> rendered(SoundMixer& mixer, int count) {
  std::vector<std::int16_t> out(static_cast<std::size_t>(count));
  mixer.render(out.data(), count);
  return out;
}

TEST(SoundTest, EveryEffectIsShortAudibleTheSameEachTimeAndItsOwn) {
  for (const Sound sound : allSounds()) {
    SCOPED_TRACE(soundName(sound));
    const std::vector<std::int16_t> samples = soundSamples(sound, 100);
    // Each effect must be longer than a fiftieth of a second and shorter than one second.
    EXPECT_GT(samples.size(), kSampleRate / 50u);
    EXPECT_LT(samples.size(), kSampleRate * 1u);
    EXPECT_GT(peak(samples), 4000);
    EXPECT_EQ(samples, soundSamples(sound, 100));
    for (const Sound other : allSounds()) {
      if (other != sound) {
        EXPECT_NE(samples, soundSamples(other, 100)) << soundName(other);
      }
    }
  }
}

TEST(SoundTest, VolumeScalesTheSamples) {
  for (const Sound sound : allSounds()) {
    SCOPED_TRACE(soundName(sound));
    const int full = peak(soundSamples(sound, 100));
    // The tolerance of 2 allows for rounding; for example, a full peak of 9001 halves to 4500 and
    // may come out as 4501.
    EXPECT_NEAR(peak(soundSamples(sound, 50)), full / 2, 2);
    EXPECT_EQ(peak(soundSamples(sound, 0)), 0);
    // Out of range is the nearest end.
    EXPECT_EQ(soundSamples(sound, 250), soundSamples(sound, 100));
  }
}

TEST(SoundMixerTest, OneEffectAloneIsItsSamplesThenSilence) {
  SoundMixer mixer;
  mixer.setVolume(60);
  mixer.add(Sound::Hit);
  const std::vector<std::int16_t> hit = soundSamples(Sound::Hit, 60);
  // The 100 extra samples after the effect must all be silence.
  std::vector<std::int16_t> out = rendered(mixer, static_cast<int>(hit.size()) + 100);
  EXPECT_TRUE(std::equal(hit.begin(), hit.end(), out.begin()));
  EXPECT_TRUE(std::all_of(out.begin() + static_cast<long>(hit.size()), out.end(),
                          [](std::int16_t s) { return s == 0; }));
  EXPECT_TRUE(mixer.quiet());
}

TEST(SoundMixerTest, OverlappingEffectsAreAddedAndAHeldKeyDoesNotPileUp) {
  SoundMixer mixer;
  mixer.add(Sound::Press);
  mixer.add(Sound::Focus);
  const std::vector<float> press = soundWave(Sound::Press);
  const std::vector<float> focus = soundWave(Sound::Focus);
  const std::vector<std::int16_t> out = rendered(mixer, 200);
  const float gain = static_cast<float>(mixer.volume()) / 100.0f;
  // The two waves are added as floats and converted once, so each sample matches a single sampleOf
  // of the sum.
  for (std::size_t i = 0; i < out.size(); ++i)
    ASSERT_EQ(out[i], sampleOf((press[i] + focus[i]) * gain)) << i;

  // Twenty presses at once: only the newest few sound together, and all are over within
  // one effect.
  SoundMixer held;
  for (int i = 0; i < 20; ++i)
    held.add(Sound::Focus);
  const std::vector<std::int16_t> heldOut = rendered(held, static_cast<int>(focus.size()));
  float sum = 0.0f;
  // All twenty voices started together, so sample 10 should be just kMaxVoices copies of
  // focus[10].
  for (int v = 0; v < SoundMixer::kMaxVoices; ++v)
    sum += focus[10];
  EXPECT_EQ(heldOut[10], sampleOf(sum * gain));
  EXPECT_TRUE(held.quiet());
}

TEST(SoundMixerTest, OneAfterAnotherPlaysEachWhole) {
  SoundMixer mixer(true);
  mixer.add(Sound::Press);
  mixer.add(Sound::Save);
  // The expected output is Press's samples followed at once by Save's, with no gap and no overlap.
  std::vector<std::int16_t> both = soundSamples(Sound::Press, mixer.volume());
  const std::vector<std::int16_t> save = soundSamples(Sound::Save, mixer.volume());
  both.insert(both.end(), save.begin(), save.end());
  EXPECT_EQ(rendered(mixer, static_cast<int>(both.size())), both);
  EXPECT_TRUE(mixer.quiet());
}

TEST(SoundMixerTest, ClearStopsWhatPlays) {
  SoundMixer mixer;
  mixer.add(Sound::Victory);
  // Rendering first leaves Victory part-played when clear is called.
  rendered(mixer, 100);
  mixer.clear();
  const std::vector<std::int16_t> out = rendered(mixer, 100);
  EXPECT_EQ(peak(out), 0);
}

TEST(SoundTest, PlaySoundGoesToThePlayerSetAndNowhereWithoutOne) {
  std::vector<Sound> heard;
  setSoundPlayer([&heard](Sound sound) { heard.push_back(sound); });
  playSound(Sound::Miss);
  // The player captures heard by reference, so it is cleared before heard goes out of scope.
  setSoundPlayer(nullptr);
  playSound(Sound::Hit);
  EXPECT_EQ(heard, std::vector<Sound>{Sound::Miss});
}

}  // namespace
}  // namespace kaldren::ui
