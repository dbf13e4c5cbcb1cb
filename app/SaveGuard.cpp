#include "app/SaveGuard.h"

#include "core/lifecycle/Core.h"
#include "core/save/SecureStorage.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"

namespace flipride {

void GuardTheSave() {
  const auto cores = engine::AssetDatabase::Main().FindAll<ZK::Core>();
  if (cores.empty()) return;
  const ZK::SaveSystem::SecureStorage& secure = cores.front()->save.secure;
  const std::string keyFolder = secure.keyFolder.empty() ? engine::Application::persistentDataPath() : secure.keyFolder;
  engine::PlayerPrefs::SetContentCheck(ZK::SaveSystem::SecureStorage::SaveCheck(secure, keyFolder));
}

}  // namespace flipride
