/*
 * Resolves one charge turn. It reseeds the random source from the clock, raises the overbreak by a
 * stat gain plus a six-sided roll and the spirit bonus, restores a ten-sided roll of MP capped at
 * MaxMP, and returns both amounts with two battle lines naming the character.
 */
#include "battle/charge.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "core/text.h"

namespace kaldren::battle {

ChargeResult charge(Record& record, std::int16_t& overbreak, Random& random,
                    std::string_view characterName) {
  ChargeResult result;
  random.reseedFromClock();
  const int roll = rollInt(random, 6);
  // The sum is divided as a double and then floored, so it rounds down: Focus 12 + Spirit 9 = 21
  // gives 4.2, which becomes 4.
  const auto gain = static_cast<std::int64_t>(
      std::floor((static_cast<double>(record[Focus]) + record[Spirit]) / 5));
  // With gain 4, roll 3 and BonusSpirit 2, the raise is 9.
  result.raise = gain + roll + record[BonusSpirit];
  // The overbreak is a 16-bit battle value: many charges stop at its top instead of wrapping.
  overbreak = clamp16(overbreak + result.raise);

  result.mpRoll = rollInt(random, 10);
  record[MP] = addUpTo(record[MP], result.mpRoll, record[MaxMP]);

  const std::string name(characterName);
  result.message1 = formatText(translate("Battle", "%1のオーバーブレイクは、%2上昇した"),
                               {name, std::to_string(result.raise)});
  result.message2 = formatText(translate("Battle", "%1のＭＰは%2回復した"),
                               {name, std::to_string(result.mpRoll)});
  return result;
}

}  // namespace kaldren::battle
