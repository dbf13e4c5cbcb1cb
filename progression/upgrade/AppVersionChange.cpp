/*
 * Compares the stored version with the running one before overwriting it, so a second call within
 * the same start would report no change.
 */
#include "progression/upgrade/AppVersionChange.h"

#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"

namespace flipride {

void AppVersionChange::Initialize() {
  const std::string& version = engine::Application::version();
  hasChanged_ = engine::PlayerPrefs::GetString(APP_VERSION_KEY, "") != version;
  engine::PlayerPrefs::SetString(APP_VERSION_KEY, version);
  engine::PlayerPrefs::Save();
}

}  // namespace flipride
