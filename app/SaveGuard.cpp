/*
 * Both functions take the save settings from the first core asset in the asset database, not from
 * a running core, so they work before one has started. One turns the settings into a content check
 * for the preferences; the other asks them for a key problem and words it as one line.
 */
#include "app/SaveGuard.h"

#include "core/lifecycle/Core.h"
#include "core/save/SecureStorage.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"

namespace flipride {

namespace {

const ZK::SaveSystem::SecureStorage* GameStore() {
  const auto cores = engine::AssetDatabase::Main().FindAll<ZK::Core>();
  return cores.empty() ? nullptr : &cores.front()->save.secure;
}

}  // namespace

void GuardTheSave() {
  const ZK::SaveSystem::SecureStorage* store = GameStore();
  // Without a core asset no check is installed.
  if (!store) return;
  const ZK::SaveSystem::SecureStorage& secure = *store;
  const std::string keyFolder = secure.keyFolder.empty() ? engine::Application::persistentDataPath() : secure.keyFolder;
  engine::PlayerPrefs::SetContentCheck(ZK::SaveSystem::SecureStorage::SaveCheck(secure, keyFolder));
}

std::string CheckSaveKeys() {
  const ZK::SaveSystem::SecureStorage* store = GameStore();
  if (!store) return {};
  const std::optional<std::string> problem = store->KeysProblem();
  return problem ? "game: " + *problem : std::string();
}

}  // namespace flipride
