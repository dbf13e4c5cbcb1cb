/*
 * Registers the handler of each filled slot with the core's save, then subscribes to the core's
 * shutdown to shut the same slots down. An empty slot is logged at registration and passed over
 * silently at shutdown.
 */
#include "core/save/AssetSaveDataHandlers.h"

#include "core/lifecycle/Core.h"

namespace ZK::SaveSystem {

void AssetSaveDataHandlers::OnInitialize(Core& core) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    AssetSaveHandler<>* handler = objects[i].Get();
    if (!handler) {
      DevLog::LogError(this, Core::CATEGORY, "Save handler slot {0} of {1} is empty; skipped", i, name());
      continue;
    }
    core.save.RegisterSaveGameHandler(*handler);
  }
  core.OnShutdown.AddListener({this, &AssetSaveDataHandlers::OnCoreShutdown});
}

void AssetSaveDataHandlers::OnCoreShutdown() {
  for (const auto& entry : objects) {
    if (AssetSaveHandler<>* handler = entry.Get()) handler->Shutdown();
  }
}

}  // namespace ZK::SaveSystem
