#pragma once

#include <string>

#include "core/record.h"

namespace kaldren::character {

// Recomputes the five weapon tiers (WeaponAura .. WeaponQuality) from their stats and
// returns the weapon's name built from them, e.g. くすんでありふれた刃こぼれの短剣(粗末).
std::string refreshWeapon(Record& record);

// The weapon's attack power from the stored tiers (the town stores it in WeaponAttack).
int weaponAttack(const Record& record);

}  // namespace kaldren::character
