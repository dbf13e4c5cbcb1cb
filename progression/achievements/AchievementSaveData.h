/*
 * Holds the saved counters of the achievements and the asset that loads and stores them. An
 * achievement gets its record once through GetState and then changes it in place, so SetStateDirty
 * has to follow a change for the save to notice it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/save/AssetSaveHandler.h"
#include "core/save/MarmoSaveData.h"
#include "core/save/SerializableDictionary.h"

namespace flipride {

class BaseAchievement;

// The saved part of one achievement; never more claimed than completed.
class BaseAchievementSaveState {
 public:
  static constexpr const char* XmlName = "BaseAchievementSaveState";

  // Both counts double as indices into the achievement's steps: stepsCompleted is the next step to
  // complete, stepsClaimed the next to claim.
  std::uint32_t stepsCompleted = 0;
  std::uint32_t stepsClaimed = 0;
  // Total over all steps; it does not start again when a step completes.
  std::uint32_t achievementProgress = 0;

  template <class V>
  void Fields(V& v) {
    v("stepsCompleted", stepsCompleted);
    v("stepsClaimed", stepsClaimed);
    v("achievementProgress", achievementProgress);
  }
};

// Saved under "Achievements": the states by achievement save name, made
// when an achievement first asks for its state.
class AchievementsSaveData : public ZK::SaveSystem::MarmoSaveData {
 public:
  static constexpr const char* XmlName = "AchievementsSaveData";

  // Shared pointers let the dictionary and the achievement hold the same record, so no copy back
  // is needed before saving.
  ZK::Serialization::SerializableDictionary<std::string, std::shared_ptr<BaseAchievementSaveState>> achievements;

  template <class V>
  void Fields(V& v) {
    MarmoSaveData::Fields(v);
    v("achievements", achievements);
  }
};

class AchievementsSavedData : public ZK::SaveSystem::AssetSaveHandler<AchievementsSaveData> {
 public:
  static constexpr const char* KEY = "Achievements";
  static constexpr std::int32_t VERSION = 1;

  template <class V>
  void Fields(V& v) {
    AssetSaveHandler<AchievementsSaveData>::Fields(v);
  }

  std::string SaveDataKey() const override { return KEY; }
  std::int32_t SaveDataVersion() const override { return VERSION; }

  // Creates the data on first use, so the reference can be taken before anything was loaded or
  // saved.
  AchievementsSaveData& Data() {
    if (!State()) CreateNewSaveData();
    return *State();
  }
  std::shared_ptr<BaseAchievementSaveState> GetState(const BaseAchievement& achievement);
  void SetStateDirty() { SetDirty(); }
};

}  // namespace flipride
