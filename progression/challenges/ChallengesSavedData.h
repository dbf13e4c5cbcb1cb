#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/save/AssetSaveHandler.h"
#include "progression/challenges/ChallengeSaveState.h"

namespace flipride {

class BaseChallenge;
class ChallengeManagerSettings;

// The save handler of the challenge system: key "Challenges", version 1.
// Setters of a changed value mark it dirty.
class ChallengesSavedData : public ZK::SaveSystem::AssetSaveHandler<ChallengesSaveState> {
 public:
  static constexpr const char* KEY = "Challenges";
  static constexpr std::int32_t VERSION = 1;

  // Whether the application version changed since the last start; the
  // save-data upgrade installs it. Absent: unchanged.
  static inline std::function<bool()> appVersionChanged;

  // The manager's settings once it runs; absent: the settings root's.
  const ChallengeManagerSettings* settings = nullptr;

  template <class V>
  void Fields(V& v) {
    AssetSaveHandler<ChallengesSaveState>::Fields(v);
  }

  ~ChallengesSavedData() override;

  std::string SaveDataKey() const override { return KEY; }
  std::int32_t SaveDataVersion() const override { return VERSION; }
  void LoadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) override;
  // While a state is held, world unlocks that no running manager hears
  // leave the daily reset due, so the next manager runs it at its start.
  void SetState(std::unique_ptr<ChallengesSaveState> state) override;

  // A fresh state while none is loaded, so that no caller meets a missing
  // one.
  ChallengesSaveState& Data();

  std::int32_t ChallengesStarted() { return Data().challengesStarted; }
  void SetChallengesStarted(std::int32_t value);
  std::int32_t TotalChallengesClaimed() { return Data().totalChallengesClaimed; }
  void SetTotalChallengesClaimed(std::int32_t value);
  std::int32_t ChallengesCompletedToday() { return Data().challengesCompletedToday; }
  void SetChallengesCompletedToday(std::int32_t value);
  std::int32_t MaxSlotUnlocked() { return Data().maxSlotUnlocked; }
  void SetMaxSlotUnlocked(std::int32_t value);
  const PlayerAverageActions& PlayerPerformance() { return Data().playerPerformance; }
  void SetPlayerPerformance(const PlayerAverageActions& value);
  std::int32_t ChallengesStartedToday() { return Data().challengesStartedToday; }
  ZK::DateTime LastTimedDifficultyReset() { return Data().lastTimedDifficultyReset; }
  ZK::DateTime LastAdChallengeResetTime() { return Data().lastAdChallengeResetTime; }

  // The device clock in local time (tests set the device clock).
  static ZK::DateTime LocalDeviceNow();

  void CheckSlotUnlocks();
  std::shared_ptr<BaseChallengeSaveState> GetState(const BaseChallenge& challenge);
  void SetState(const BaseChallenge& challenge);
  bool NeedToRefreshChallengeCooldownTimer();
  void RefreshChallengeCooldownTimer();
  void ResetDailyPlayerStatistics();
  void UpdatePlayerPerformance(const StatisticsTrackerState& statistics);
  void SetAdResetTime();
  // The next check of the cooldown timers runs the daily reset.
  void MarkDailyResetDue();

 private:
  void OnWorldUnlocked(std::int32_t world);
  void DropUnknownChallenges(ChallengesSaveState& state) const;
  const ChallengeManagerSettings* CurrentSettings() const;

  bool hearsUnlocks_ = false;
};

}  // namespace flipride
