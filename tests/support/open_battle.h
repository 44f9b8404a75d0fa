#pragma once

#include "drive/driver.h"
#include "ui/shell/flow.h"

namespace kaldren::test_support {

// Opens the battle the way a screen leaving for it does, without walking there first: the
// title the driver starts on goes, so none of its buttons stays under the battle.
inline void openBattle(drive::Driver& driver) {
  driver.game().flow().close(ui::ScreenId::Title);
  driver.game().flow().open(ui::ScreenId::Battle);
}

}  // namespace kaldren::test_support
