#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kaldren {

// Screen and battle values are 16-bit. Sums that play (or a damaged save file) could push
// past that range stop at its edge instead of wrapping round.
inline std::int16_t clamp16(long long value) {
  return static_cast<std::int16_t>(std::clamp<long long>(
      value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// Record slots are 32-bit; rewards and growth added to them stop at the edge as well.
inline std::int32_t clamp32(long long value) {
  return static_cast<std::int32_t>(std::clamp<long long>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace kaldren
