#pragma once

#include <array>
#include <string>

#include "core/record.h"

namespace kaldren::character {

inline constexpr int kEventItemLines = 28;

// The event items as the item and password screens list them: one fixed line per slot,
// empty when the slot holds none of its markers.
struct EventItemList {
  std::array<std::string, kEventItemLines> lines;  // UTF-8 item names
  // Items that count towards the collection rank; the quest lines' tablets do not.
  int counted = 0;
};

EventItemList eventItemList(const Record& record);

// The 28 lines joined with CR LF between them (none after the last), so every item keeps its
// place in the list whether it is held or not.
std::string eventItemText(const EventItemList& list);

}  // namespace kaldren::character
