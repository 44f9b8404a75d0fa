#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/random.h"
#include "core/record.h"

namespace kaldren::battle {

struct ChargeResult {
  std::int64_t raise = 0;  // what the charge added to the overbreak
  int mpRoll = 0;          // the MP roll (told even when MP was already full)
  std::string message1;
  std::string message2;
};

// One turn of ためる: reseeds, raises the overbreak by floor((Focus + Spirit) / 5) + 1..6 +
// BonusSpirit and restores 1..10 MP up to MaxMP.
ChargeResult charge(Record& record, std::int16_t& overbreak, Random& random,
                    std::string_view characterName);

}  // namespace kaldren::battle
