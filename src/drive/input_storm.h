#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kaldren::drive {

// What one storm did and found.
struct StormFigures {
  long events = 0;  // inputs sent: clicks, double clicks, keys and drags
  long clicks = 0;
  long doubleClicks = 0;
  long keys = 0;
  long drags = 0;
  long reshapes = 0;  // the window resized or switched to full screen and back
  long checks = 0;    // invariant checks made
  long restarts = 0;  // the program ended and was started again in the same folder
  long battles = 0;
  long hits = 0;
  long monsterTurns = 0;
  long victories = 0;
  long payments = 0;                    // priced actions in town (a night, a donation, a potion)
  std::map<std::string, long> screens;  // screen name: steps that ended on it
  // One line per broken invariant: the step, what broke, and the inputs that led there.
  std::vector<std::string> failures;

  void add(const StormFigures& other);
};

struct StormOptions {
  std::filesystem::path save;    // the save file the storm starts from
  std::filesystem::path folder;  // an empty folder to play in
  std::uint64_t seed = 1;
  long events = 1000;
};

// Plays random real input against the game, starting at the title with a copy of the save
// file: clicks at random points (most inside a visible control of the window the player
// looks at), double clicks, random keys (Space, Return, Enter, Tab, Escape, the cursor keys
// and others), drags between pictures and changes of the window's size and full screen; every
// question is answered at random. After every input it checks what must always hold:
// - every control on show is at its design times the window's scale, and every picture is
//   drawn from the current language's file at its control's size;
// - the save file reads back, and no count (gold, potions, HP, MP, EXP) is below zero;
// - the keyboard focus never rests on a hidden or disabled control;
// - in town, gold goes only to a night at the inn, a donation or a potion, at its price;
// - in battle, every hit is followed by the monsters' turn or the victory, and the victory
//   pays, once, exactly the roster's gold and EXP of the monsters killed;
// - elsewhere gold does not change, and a write to the file stores a screen's own gold.
StormFigures runStorm(const StormOptions& options);

}  // namespace kaldren::drive
