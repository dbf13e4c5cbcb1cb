#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventAction.h"
#include "core/time/TimeSpan.h"
#include "core/util/SingletonInstance.h"
#include "engine/object/Ref.h"
#include "gameplay/boot/OrderedBehaviour.h"
#include "gameplay/run/ports/ProgressionPorts.h"
#include "progression/challenges/ChallengeSettings.h"
#include "progression/challenges/ChallengesSavedData.h"

namespace flipride {

class BaseChallenge;
class ChallengesCollection;
class RunState;
class WorldManager;

// Runs the challenges: fills the slots in collection order, counts
// completions and claims, unlocks slots, moves claimed challenges to Done
// once their lockout has passed (checked on every 30th frame while the main
// menu is shown), resets the day at local midnight and takes the player's
// skips. A scene manager: the first live one is Instance, a second one
// removes its own object. While it runs it answers the challenge ports of
// the run (statistics and slots).
class ChallengeManager : public OrderedBehaviour, public ZK::SingletonInstance<ChallengeManager> {
 public:
  static constexpr const char* SERVICE_KEY = "Challenges";
  static constexpr const char* LOG_CATEGORY = "Challenges";
  static constexpr int CHECK_FRAME_INTERVAL = 30;

  engine::Ref<ChallengesSavedData> state;
  engine::Ref<flipride::RunState> runState;
  // Absent: the settings root's challenge settings.
  engine::Ref<ChallengeManagerSettings> settingsOverride;

  ChallengeIdEvent OnChallengeStart;
  ChallengeIdEvent OnChallengeComplete;
  ChallengeIdEvent OnChallengeClaimed;
  ChallengeIdEvent OnChallengeDone;
  ChallengeIdEvent OnActiveChallengeChanged;
  ZK::EventAction OnChallengeUpdate;
  ZK::EventAction OnSlotUnlocked;
  ZK::EventAction OnClearSlotFromOtherWorld;

  template <class V>
  void Fields(V& v) {
    OrderedBehaviour::Fields(v);
    v("state", state);
    v("runState", runState);
    v("settingsOverride", settingsOverride);
  }

  void Initialize() override;
  void Update() override;
  void OnDestroy() override;

  // Initialised with settings and saved data, and not destroyed since.
  bool IsRunning() const { return running_; }
  ChallengeManagerSettings* Settings() const { return settings_.Get(); }
  ChallengesSavedData* SavedData() const { return state.Get(); }
  ChallengePlacement* GetChallengePlacement() const;
  ChallengesCollection* Challenges() const;
  std::int32_t TotalChallengesClaimed() const;
  bool CanUseAdForReroll() const;
  ZK::TimeSpan nextAdReRollTimer() const;

  // ---- queries ----
  std::vector<BaseChallenge*> GetAllChallenges() const;
  std::vector<BaseChallenge*> GetSlottedChallenges() const;
  std::int32_t GetActiveRunningChallengesCount() const;
  std::vector<BaseChallenge*> GetActiveClaimableChallenges() const;
  bool HasChallengesToClaim() const;
  std::int32_t GetDoneClaimedOrCompletedChallengesCount() const;
  // The whole collection, whatever the world.
  std::pair<std::int32_t, std::int32_t> GetWorldChallengesStats(std::int32_t worldIndex) const;
  ZK::TimeSpan GetLastExpiringChallengeTime() const;
  std::int32_t GetChallengesCompletedToday() const;
  bool IsChallengeSlotUnlocked(const ChallengeSlot& slot) const;
  ChallengeSlot* GetChallengeSlot(const BaseChallenge* challenge) const;
  bool IsChallengeExpired(const BaseChallenge& challenge) const;
  bool CompletedAllChallenges() const;
  // The run's view of the slotted challenges.
  std::vector<SlottedChallenge> GetSlottedChallengeViews() const;

  // ---- commands ----
  void RVChallengeReset(BaseChallenge* challenge, const std::string& sink);
  void BuyChallengeReset(BaseChallenge* challenge, std::int32_t cost, const std::string& sink);
  void UpdateChallengeSlots();
  void ForceResetChallengesAndCooldownTimers();
  void CheckChallengeCooldownTimers();
  void CheckChallengeTimeoutCompletion(BaseChallenge* challenge, bool force);
  void Log(const std::string&) const {}
  void LogError(const std::string&) const {}

 private:
  // The run's ports, answered by this manager while it runs.
  class RunPorts : public IChallengeStats, public IChallengeSlots {
   public:
    explicit RunPorts(const ChallengeManager& manager) : manager_(manager) {}
    std::pair<std::int32_t, std::int32_t> GetWorldChallengesStats(std::int32_t worldIndex) const override {
      return manager_.GetWorldChallengesStats(worldIndex);
    }
    std::vector<SlottedChallenge> GetSlottedChallenges() const override { return manager_.GetSlottedChallengeViews(); }

   private:
    const ChallengeManager& manager_;
  };

  void InstallListeners();
  void RemoveListeners();
  void InitializeChallenges();
  void PeriodicCheck();
  void ClearSlot(ChallengeSlot& slot);
  void AssignChallengeToSlot(ChallengeSlot& slot);
  void AssignChallengeToSlot(ChallengeSlot& slot, BaseChallenge* challenge);
  BaseChallenge* FindResumable(const ChallengeSlot& slot) const;
  BaseChallenge* FindStartable() const;
  void HookChallenge(BaseChallenge& challenge);
  void UnhookChallenge(BaseChallenge& challenge);
  void CompleteChallenge(BaseChallenge* challenge);
  void ClaimChallengeReward(BaseChallenge* challenge);
  void ForwardProgress(BaseChallenge* challenge);
  void ResetChallenge(BaseChallenge* challenge);
  void OnRewardedVideo(BaseChallenge* challenge, bool rewarded);
  void UpdatePlayerAverageActions();
  void OnWorldChanged(std::int32_t world);
  void OnWorldUnlocked(std::int32_t world);
  std::int32_t MinutesPlayed() const;
  std::int32_t CurrentWorld() const;
  std::vector<ChallengeSlot*> Slots() const;

  // An asset: gone before this manager when a session ends with its assets.
  engine::Ref<ChallengeManagerSettings> settings_;
  engine::Ref<WorldManager> worlds_;
  bool running_ = false;
  RunPorts ports_{*this};
};

}  // namespace flipride
