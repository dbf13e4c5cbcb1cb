#pragma once

#include "core/collections/AssetReferences.h"
#include "core/save/AssetSaveHandler.h"

namespace ZK::SaveSystem {

// The core listener that registers the game's asset save handlers once the
// save is loaded (each gets its record at once) and shuts them down with the
// core.
class AssetSaveDataHandlers : public AssetReferences<AssetSaveHandler<>> {
 public:
  void OnInitialize(Core& core) override;

  template <class V>
  void Fields(V& v) {
    AssetReferences<AssetSaveHandler<>>::Fields(v);
  }

 private:
  void OnCoreShutdown();
};

}  // namespace ZK::SaveSystem
