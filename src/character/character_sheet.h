#pragma once

#include <QString>

#include "state/record.h"

class QWidget;

namespace kaldren {

// The labels the status and password screens share, filled the same way on both.
// "：　" (full-width colon, ideographic space) before each of the nine stats.
QString statText(int value);
// The stat labels 腕力 .. 魅力 in their fixed order.
void fillStatLabels(QWidget* page, const Record& record);
// 剣 盾 パンチ キック, computed afresh from the stats and floored.
void fillCombatAbilityLabels(QWidget* page, const Record& record);
// 火 水 風 土.
void fillElementLabels(QWidget* page, const Record& record);
// "ＧＯＬＤ：" with the full-width colon.
QString goldText(int gold);

}  // namespace kaldren
