#pragma once

#include <string>

namespace flipride {

// Before anything saves preferences: a main file whose save does not decode
// gives way to the backup's, so that no save can copy it over the backup.
// Needs the configuration assets (the core asset's save settings).
void GuardTheSave();

// Before the game runs: the one line that says why the save keys cannot be
// had and what the player can do, empty when they can. Needs the
// configuration assets.
std::string CheckSaveKeys();

}  // namespace flipride
