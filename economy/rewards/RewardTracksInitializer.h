#pragma once

#include "core/lifecycle/CoreInitializedEventListener.h"
#include "economy/rewards/RewardTracks.h"
#include "engine/object/Ref.h"

namespace flipride {

// The core listener that hands the reward-track collection its saved states
// once the save store is loaded.
class RewardTracksInitializer : public ZK::CoreInitialization::CoreInitializedEventListener {
 public:
  engine::Ref<RewardTracks> collection;

  template <class V>
  void Fields(V& v) {
    CoreInitializedEventListener::Fields(v);
    v("collection", collection);
  }

  void OnInitialize(ZK::Core& core) override;
  // Drops saved states of tracks no longer configured (maintenance; the game
  // never calls it).
  void PurgeUnknownRewardTrackStates();

  ZK::SaveSystem::ISaveDataHandler* SaveDataHandler() const { return collection.Get(); }
  bool IsInitialized() const { return collection && collection->IsInitialized(); }
  RewardTracksSaveData* SaveData() const { return collection ? collection->SaveData() : nullptr; }
  bool IsSaveDataDirty() const { return collection && collection->IsDirtySaveData(); }
};

}  // namespace flipride
