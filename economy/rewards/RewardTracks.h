#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/collections/AssetCollection.h"
#include "core/save/ISaveDataHandler.h"
#include "economy/rewards/RewardTrack.h"
#include "economy/rewards/RewardTrackState.h"

namespace ZK {
class Core;
}

namespace flipride {

// The reward tracks by id, and the save handler of all their states: one
// entry "RewardTrack" (version 1) whose text is the XML of the states itself,
//   <RewardTracksSaveData><roadStates><RewardTrackState id=".." progress=".."
//   claimed=".." />...</roadStates></RewardTracksSaveData>
// A stored entry of another version is refused with VersionMismatchException
// ("A SaveData conversion step is required"); no conversion exists. Main
// thread only.
class RewardTracks final : public ZK::AssetCollection<ZK::RewardTrackID, RewardTrack, RewardTracks>,
                           public ZK::SaveSystem::ISaveDataHandler {
 public:
  static constexpr const char* LOG_CATEGORY = "RewardTrack";
  static constexpr const char* SAVE_KEY = "RewardTrack";
  static constexpr std::int32_t SAVE_VERSION = 1;
  static constexpr const char* CONVERSION_REQUIRED = "A SaveData conversion step is required";

  template <class V>
  void Fields(V& v) {
    AssetCollection::Fields(v);
  }

  // Builds the lookup (the core's collections do this at start).
  using AssetCollection::Initialize;
  // Registers with the core's save manager, which at once loads the stored
  // entry or asks for new data; the tracks are set up then. A stored entry
  // this build cannot read is logged and left as it is, and the tracks stay
  // without state.
  void Initialize(ZK::Core& core);
  bool IsInitialized() const { return initialized_; }
  RewardTracksSaveData* SaveData() const { return saveData_.get(); }

  // The track's state, made (progression 0, nothing claimed) and appended
  // when there is none.
  RewardTrackState& GetRewardTrackState(const RewardTrack& track);
  // Removes a saved state; when it was there, logs "Removed TrackData for
  // <id>" and marks the save dirty.
  void RemoveRewardTrackState(const RewardTrackState* state);
  // Removes every saved state whose id names no track of the collection.
  void PurgeUnknownTracks();

  // ---- save handler ----
  std::string SaveDataKey() const override { return SAVE_KEY; }
  std::int32_t SaveDataVersion() const override { return SAVE_VERSION; }
  bool IsDirtySaveData() const override { return dirty_; }
  void SetIsDirtySaveData(bool dirty) override { dirty_ = dirty; }
  // Empty states for every track; not dirty.
  void CreateNewSaveData() override;
  std::optional<std::string> GetSaveData() override;
  void LoadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) override;
  void ReloadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) override {
    LoadSaveDataWrapper(loaded);
  }
  std::optional<ZK::SaveSystem::SaveReadError> LastLoadError() const override { return lastLoadError_; }

 private:
  void SetUpTracks();

  std::unique_ptr<RewardTracksSaveData> saveData_;
  bool initialized_ = false;
  bool dirty_ = false;
  std::optional<ZK::SaveSystem::SaveReadError> lastLoadError_;
};

}  // namespace flipride
