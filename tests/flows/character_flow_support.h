#pragma once

#include <functional>
#include <memory>

#include "drive/driver.h"
#include "support/test_folder.h"

namespace kaldren::test_support {

using drive::Driver;

// The sample character, changed by adjust, saved in folder and continued from the title
// (scene 10 opens the town).
inline std::unique_ptr<Driver> continueInTown(const TempFolder& folder,
                                              const std::function<void(Record&)>& adjust = {}) {
  Record record = exampleRecord();
  record[Scene] = kSceneTown;
  if (adjust)
    adjust(record);
  writeRecord(folder.path(), record);
  auto driver = std::make_unique<Driver>(folder.path(), 1);
  driver->run("click ボタンcontinue");
  return driver;
}

}  // namespace kaldren::test_support
