// The game's sound as SDL's disk audio driver records it: each effect at the input that
// causes it, whole, with silence between, at the volume set; nothing at all when muted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "support/test_folder.h"
#include "ui/kit/settings.h"
#include "ui/kit/sound.h"

namespace kaldren {
namespace {

using drive::Driver;
using test_support::TempFolder;
using ui::Sound;

struct Step {
  const char* line;
  std::vector<Sound> heard;
};

// From the canteen guard's save: the effects a battle's golden script does not reach.
const std::vector<Step> kEncounterSteps = {
    {"click ボタンcontinue", {Sound::Press, Sound::Save}},
    {"rolls 0", {}},
    {"key DOWN", {Sound::Encounter, Sound::Focus}},  // walks into monsters, 決定 chosen
    {"click 決定ボタン", {Sound::Press, Sound::Save}},
    {"click 普通攻撃", {Sound::Press}},
    {"key ESCAPE", {Sound::Cancel}},
    {"click アイテム", {Sound::Press}},
    {"click 薬A", {Sound::Press, Sound::Potion}},
    {"rolls 0 0 0 0 0 0", {}},
    {"click 防御へ", {Sound::Press, Sound::Miss}},  // every blow dodged
    {"click 防御終了", {Sound::Press}},
    {"key TAB", {Sound::Focus}},
};

struct Recording {
  std::vector<std::vector<Sound>> heard;  // by step
  std::vector<std::int16_t> samples;
};

class SoundRecording : public ::testing::Test {
 protected:
  // Plays the lines from the canteen guard's save with the disk driver recording.
  Recording record(const std::vector<std::string>& lines, int volume, bool muted) {
    TempFolder folder;
    std::filesystem::copy_file(
        std::filesystem::path(KALDREN_SOURCE_DIR) / "examples" / "qz_data_battle_canteen_guard",
        folder.saveFile());
    if (volume != ui::Settings::kDefaultVolume) {
      ui::Settings(QString::fromStdString((folder.path() / drive::kSettingsFileName).string()))
          .setSoundVolume(volume);
    }
    const std::filesystem::path file = folder.path() / "sound.raw";
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QByteArray::fromStdString(file.string()));
    // A buffer every two milliseconds: ten times as fast as it would be heard.
    qputenv("SDL_DISKAUDIODELAY", "2");
    Recording recording;
    {
      Driver driver(folder.path(), 1);
      EXPECT_TRUE(driver.recordSound(muted));
      for (const std::string& line : lines) {
        driver.run(line);
        recording.heard.push_back(driver.takeSounds());
      }
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string raw = bytes.str();
    recording.samples.resize(raw.size() / 2);
    std::memcpy(recording.samples.data(), raw.data(), recording.samples.size() * 2);
    return recording;
  }

  static std::vector<std::string> linesOf(const std::vector<Step>& steps) {
    std::vector<std::string> lines;
    for (const Step& step : steps)
      lines.push_back(step.line);
    return lines;
  }
};

// Each effect's samples in the recording, in order, and nothing but silence around them.
::testing::AssertionResult heardInOrder(const std::vector<std::int16_t>& recording,
                                        const std::vector<Sound>& sounds, int volume) {
  std::size_t at = 0;
  for (std::size_t k = 0; k < sounds.size(); ++k) {
    const std::vector<std::int16_t> effect = ui::soundSamples(sounds[k], volume);
    const auto firstSound = [](auto from, auto to) {
      return std::find_if(from, to, [](std::int16_t s) { return s != 0; });
    };
    // The effect may start on a zero sample: line its first sound up with the recording's.
    const auto lead = firstSound(effect.begin(), effect.end()) - effect.begin();
    const auto next = firstSound(recording.begin() + static_cast<long>(at), recording.end());
    if (next == recording.end() || next - recording.begin() < lead) {
      return ::testing::AssertionFailure() << "effect " << k << " (" << ui::soundName(sounds[k])
                                           << ") missing after sample " << at;
    }
    const std::size_t start = static_cast<std::size_t>(next - recording.begin() - lead);
    if (start + effect.size() > recording.size() ||
        !std::equal(effect.begin(), effect.end(), recording.begin() + static_cast<long>(start))) {
      return ::testing::AssertionFailure() << "effect " << k << " (" << ui::soundName(sounds[k])
                                           << "): other samples at " << start;
    }
    at = start + effect.size();
  }
  if (std::any_of(recording.begin() + static_cast<long>(at), recording.end(),
                  [](std::int16_t s) { return s != 0; }))
    return ::testing::AssertionFailure() << "a sound after the last effect, at sample " << at;
  return ::testing::AssertionSuccess();
}

std::vector<Sound> flat(const std::vector<std::vector<Sound>>& heard) {
  std::vector<Sound> all;
  for (const auto& step : heard)
    all.insert(all.end(), step.begin(), step.end());
  return all;
}

TEST_F(SoundRecording, EachEffectSoundsAtItsEvent) {
  const Recording recording = record(linesOf(kEncounterSteps), ui::Settings::kDefaultVolume, false);
  ASSERT_EQ(recording.heard.size(), kEncounterSteps.size());
  for (std::size_t i = 0; i < kEncounterSteps.size(); ++i)
    EXPECT_EQ(recording.heard[i], kEncounterSteps[i].heard) << kEncounterSteps[i].line;
  EXPECT_TRUE(heardInOrder(recording.samples, flat(recording.heard), ui::Settings::kDefaultVolume));
}

// The battle's golden script: hits, the victory, the level gained and the rewards saved.
TEST_F(SoundRecording, AWonBattleSoundsItsHitsVictoryLevelAndSave) {
  std::ifstream script(std::string(KALDREN_SOURCE_DIR) + "/tests/flows/golden/battle.drive");
  std::vector<std::string> lines;
  for (std::string line; std::getline(script, line);)
    lines.push_back(line);
  const Recording recording = record(lines, ui::Settings::kDefaultVolume, false);
  const auto heardAt = [&](const std::string& line, int nth) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] == line && nth-- == 0)
        return recording.heard[i];
    }
    return std::vector<Sound>{};
  };
  EXPECT_EQ(heardAt("click ボタン2", 0), (std::vector<Sound>{Sound::Press, Sound::Hit}));
  EXPECT_EQ(heardAt("click 防御へ", 0), (std::vector<Sound>{Sound::Press, Sound::Hit}));
  EXPECT_EQ(heardAt("click ボタン2", 1), (std::vector<Sound>{Sound::Press, Sound::Hit}));
  EXPECT_EQ(heardAt("click 戦闘終了ボタン", 0),
            (std::vector<Sound>{Sound::Press, Sound::Victory, Sound::LevelUp, Sound::Save}));
  EXPECT_TRUE(heardInOrder(recording.samples, flat(recording.heard), ui::Settings::kDefaultVolume));
}

TEST_F(SoundRecording, VolumeAndMuteChangeTheSamples) {
  const std::vector<std::string> lines = linesOf(kEncounterSteps);
  const Recording quiet = record(lines, 30, false);
  EXPECT_TRUE(heardInOrder(quiet.samples, flat(quiet.heard), 30));
  EXPECT_FALSE(heardInOrder(quiet.samples, flat(quiet.heard), ui::Settings::kDefaultVolume));

  // Muted, the game asks for the same effects and the device plays none of them.
  const Recording muted = record(lines, ui::Settings::kDefaultVolume, true);
  EXPECT_EQ(flat(muted.heard), flat(quiet.heard));
  EXPECT_FALSE(muted.samples.empty());
  EXPECT_TRUE(std::all_of(muted.samples.begin(), muted.samples.end(),
                          [](std::int16_t s) { return s == 0; }));
}

}  // namespace
}  // namespace kaldren
