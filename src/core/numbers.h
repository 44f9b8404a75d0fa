#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/record.h"

namespace kaldren {

namespace detail {
template <class Int, class Value>
Int clampTo(Value value) {
  return static_cast<Int>(
      std::clamp<Value>(value, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()));
}
}  // namespace detail

// Screen and battle values are 16-bit. Sums that play (or a damaged save file) could push
// past that range stop at its edge instead of wrapping round.
inline std::int16_t clamp16(long long value) {
  return detail::clampTo<std::int16_t>(value);
}
// Record slots are 32-bit; rewards and growth added to them stop at the edge as well.
inline std::int32_t clamp32(long long value) {
  return detail::clampTo<std::int32_t>(value);
}
// A value computed in double (a skill's power; a stat sum, since saved stats can be
// anything), truncated toward zero inside the 16- or 32-bit range.
inline std::int16_t truncate16(double value) {
  return detail::clampTo<std::int16_t>(value);
}
inline std::int32_t truncate32(double value) {
  return detail::clampTo<std::int32_t>(value);
}

// Adds amount to a slot; the slot stops at the edge of its range.
inline void addToSlot(Record& record, Slot slot, long long amount) {
  record[slot] = clamp32(static_cast<long long>(record[slot]) + amount);
}

// value + amount, but never above cap (HP or MP up to its maximum). Computed wide, so an
// extreme stored value cannot overflow before the cap applies.
inline std::int32_t addUpTo(std::int32_t value, long long amount, std::int32_t cap) {
  return clamp32(std::min<long long>(static_cast<long long>(value) + amount, cap));
}

}  // namespace kaldren
