#pragma once

#include <string>
#include <vector>

namespace flipride {

// Developer steps on the lootbox service from the command line, run in
// order once the core is initialised: "grant=BOX" grants the lootbox reward
// of that box (source "Cheat"), "open" opens the next queued box (or shows
// the pending result) and saves the game at once, "claim" claims the
// pending result's regular cards as the menu does. Each step prints one
// "[lootbox] ..." line, so a script can compare the result a killed session
// opened with the one a later session claims.
class LootboxSteps {
 public:
  // Empty when `step` is one of the steps above, else what is wrong.
  static std::string CheckStep(const std::string& step);
  static void RunOnStart(std::vector<std::string> steps);
};

}  // namespace flipride
