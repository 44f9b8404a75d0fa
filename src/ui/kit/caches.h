#pragma once

namespace kaldren::ui {

// What the kit keeps for the whole run, whoever plays: pictures drawn and their renderers'
// answers, fonts worked out for a scale, names asked for that the catalogue lacks. Forgotten
// here at once, so that a driver (or a test) starts from what a new game starts from.
void forgetKitCaches();

}  // namespace kaldren::ui
