#pragma once

#include <filesystem>
#include <string>

namespace flipride {

// Loads the configuration assets below `folder` into the main database.
// Empty on success, else the one line for standard error that names the
// first fault ("game: assets/core/Core.json: save.autoSaveInterval: must be
// at least 0"); the faults are not logged one by one.
std::string LoadConfigAssets(const std::filesystem::path& folder);

}  // namespace flipride
