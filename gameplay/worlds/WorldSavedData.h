#pragma once

#include <cstdint>
#include <string>

#include "core/save/AssetSaveHandler.h"
#include "gameplay/worlds/WorldSaveState.h"

namespace flipride {

// The save handler of the worlds' state. Each setter writes only a changed
// value and then marks the handler dirty.
class WorldSavedData : public ZK::SaveSystem::AssetSaveHandler<WorldSaveState> {
 public:
  static constexpr const char* KEY = "WorldData";
  static constexpr std::int32_t VERSION = 1;

  template <class V>
  void Fields(V& v) {
    AssetSaveHandler<WorldSaveState>::Fields(v);
  }

  std::string SaveDataKey() const override { return KEY; }
  std::int32_t SaveDataVersion() const override { return VERSION; }

  // A fresh state when none is loaded yet, so that reads and writes before
  // the save arrives never meet a missing state.
  WorldSaveState& Data();

  std::int32_t SelectedWorld() { return Data().lastSelectedWorld; }
  void SetSelectedWorld(std::int32_t world);
  std::int32_t HighestUnlockedWorld() { return Data().highestUnlockedWorld; }
  void SetHighestUnlockedWorld(std::int32_t world);
  std::int32_t HighestWorldSelected() { return Data().highestWorldSelected; }
  void SetHighestWorldSelected(std::int32_t world);
};

}  // namespace flipride
