#pragma once

#include <QString>

#include "core/record.h"

class QWidget;

namespace kaldren::character {

// The labels the status and password screens share, filled the same way on both.
// "：　" (full-width colon, ideographic space) before each of the nine stats.
QString statText(int value);
// "ＧＯＬＤ：" with the full-width colon.
QString goldText(int gold);

// Fills the sheet both screens show: experience, the nine stats, the weapon (its tiers are
// refreshed in record) and its attack power, 剣 盾 パンチ キック computed afresh and floored,
// the four elements and the gold. Returns the weapon's name.
QString fillCharacterSheet(QWidget* page, Record& record);

}  // namespace kaldren::character
