// A short storm of random real input from each example save; scripts/storm runs a long one.
#include "drive/input_storm.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_folder.h"

namespace kaldren::drive {
namespace {

using test_support::TempFolder;

class InputStorm : public ::testing::TestWithParam<const char*> {};

TEST_P(InputStorm, InvariantsHoldAfterEveryInput) {
  TempFolder folder;
  StormOptions options;
  options.save = std::filesystem::path(KALDREN_SOURCE_DIR) / "examples" / GetParam();
  options.folder = folder.path();
  options.seed = 20240611;
  options.events = 300;
  const StormFigures figures = runStorm(options);
  EXPECT_EQ(figures.events, options.events);
  // More than three checks per event on average, so the invariants were checked after each input
  // and not just once at the end of the storm.
  EXPECT_GT(figures.checks, 3 * figures.events);
  std::string failures;
  // Joins the failures one per line so the assertion below prints every one, not only the count.
  for (const std::string& failure : figures.failures)
    failures += failure + "\n";
  EXPECT_TRUE(figures.failures.empty()) << failures;
}

INSTANTIATE_TEST_SUITE_P(ExampleSaves, InputStorm,
                         ::testing::Values("qz_data", "qz_data_dungeon", "qz_data_dungeon_floor5",
                                           "qz_data_battle_canteen_guard", "qz_data_battle_lich",
                                           "qz_data_battle_zoma"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // Each example save's file name becomes the test's name, e.g.
                           // ExampleSaves/InputStorm.InvariantsHoldAfterEveryInput/qz_data_dungeon;
                           // these names use only letters, digits and underscores, as gtest
                           // requires.
                           return std::string(info.param);
                         });

}  // namespace
}  // namespace kaldren::drive
