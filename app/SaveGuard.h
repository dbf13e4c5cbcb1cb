#pragma once

namespace flipride {

// Before anything saves preferences: a main file whose save does not decode
// gives way to the backup's, so that no save can copy it over the backup.
// Needs the configuration assets (the core asset's save settings).
void GuardTheSave();

}  // namespace flipride
