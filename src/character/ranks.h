#pragma once

#include <string>

#include "core/record.h"

namespace kaldren::character {

// Every counted event item of the list: a full collection.
inline constexpr int kAllCountedItems = 28;

// The collection rank of the final sheet: thresholds over the counted event items.
std::string itemRank(int countedItems);

// How many of the eighteen skill slots (the seventeen learned skills and the unlock of
// ディメンショングラビティ) hold their marker.
int skillSlotCount(const Record& record);

// The skill rank of the final sheet, given only at exact counts.
std::string skillRank(int skillCount);

}  // namespace kaldren::character
