/*
 * Declares the common core of a challenge: configured content read through Fields, beside runtime
 * state that is absent until LoadState stores a save-state object. The state, slot, time and value
 * getters read that shared object, while step counts, previous values and the resolved objective
 * stay in the challenge itself. Kinds supply initialisation and the listeners that do the
 * counting. Results leave through three events, which ChallengeManager follows while the challenge
 * sits in a slot. Initialize has to run before a challenge is activated or reactivated.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/BaseUniqueAsset.h"
#include "core/collections/UniqueID.h"
#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "engine/localization/LocalizedString.h"
#include "progression/challenges/ChallengeSaveState.h"
#include "progression/challenges/ChallengeTypes.h"

namespace flipride {

class ChallengeManager;
class ChallengeManagerSettings;
class ChallengesSavedData;
class PlayerAverageActions;
class RunState;

// A challenge: configured content whose state machine, objective, progress
// and rewards live here; the kinds decide what is counted. Challenges are
// assets that live for the whole app, so they keep their first
// initialisation: the settings and the saved data they read are taken from
// the manager then (both are assets too), never from a manager that may
// have gone with its scene.
class BaseChallenge : public ZK::BaseUniqueAsset<ZK::ChallengeID> {
 public:
  static constexpr const char* LOG_CATEGORY = "Challenge";

  // ChallengeManager marks the saved data dirty on progress, counts the day's completions on
  // complete, and counts the claim and refills slots on claim.
  ChallengeIdEvent OnProgressChanged;
  ChallengeIdEvent OnComplete;
  ChallengeIdEvent OnClaim;

  engine::LocalizedString localizedDescription;
  engine::LocalizedString localizedAnyWorldDescription;
  std::string uniqueChallengeID;
  ChallengeType challengeType = ChallengeType::World;
  bool isHard = false;
  // Required: a challenge without one cannot run.
  std::optional<ChallengeObjectiveSettings> objective;

  // The base class's fields are visited first. Runtime members such as state_ and runState_ are
  // left out, so they are not part of the configured content.
  template <class V>
  void Fields(V& v) {
    BaseUniqueAsset::Fields(v);
    v("localizedDescription", localizedDescription);
    v("localizedAnyWorldDescription", localizedAnyWorldDescription);
    v("uniqueChallengeID", uniqueChallengeID);
    v("challengeType", challengeType);
    v("isHard", isHard);
    v("objective", objective);
  }

  ZK::ChallengeID UniqueID() const override;
  virtual bool ShouldResetOnComplete() const { return challengeType == ChallengeType::Timed; }
  // Shares ownership of the save state instead of copying it, so progress written here is visible
  // to whoever else holds the object. A null argument makes IsInitialized() false again.
  virtual void LoadState(std::shared_ptr<BaseChallengeSaveState> saveState) { state_ = std::move(saveState); }
  virtual void OnInitialize() = 0;
  virtual void SetObjectiveData();
  // These connect the challenge to what it counts. They are separate from the manager's
  // HookChallenge, which listens to the challenge's own events.
  virtual void HookListeners() = 0;
  virtual void UnhookListeners() = 0;
  virtual float GetDifficultyMultiplier(const PlayerAverageActions& actions, float modifier) const;

  // The kind's class name, as analytics reports a completion.
  std::string KindName() const;

  // ---- state ----
  bool IsInitialized() const { return state_ != nullptr; }
  // The enum is qualified because this method has the same name and hides it inside the class. In
  // ChallengeState::Active the plain name still works, since lookup before :: ignores functions.
  flipride::ChallengeState ChallengeState() const;
  void SetChallengeState(flipride::ChallengeState value);
  bool IsActive() const { return ChallengeState() == ChallengeState::Active; }
  bool IsCompleted() const { return ChallengeState() == ChallengeState::Completed; }
  bool IsClaimed() const { return ChallengeState() == ChallengeState::Claimed; }
  // Done is not included: code that counts all finished challenges has to test IsDone() as well.
  bool IsCompletedOrClaimed() const { return IsCompleted() || IsClaimed(); }
  bool IsDone() const { return ChallengeState() == ChallengeState::Done; }
  ChallengeReset GetResetReason() const;
  // Without a save state the answer is -1 here and for the slot, and DateTime::MinValue for the
  // two times.
  std::int32_t WorldIndex() const { return state_ ? state_->worldIndex : -1; }
  std::int32_t AssignedSlot() const { return state_ ? state_->assignedSlot : -1; }
  ZK::DateTime StartTime() const { return state_ ? state_->startTime : ZK::DateTime::MinValue; }
  ZK::DateTime CompleteTime() const { return state_ ? state_->completeTime : ZK::DateTime::MinValue; }
  const std::shared_ptr<BaseChallengeSaveState>& State() const { return state_; }
  std::string SaveName() const { return UniqueID().ToString(); }
  ChallengeType GetChallengeType() const { return challengeType; }
  bool IsTimedChallenge() const { return challengeType == ChallengeType::Timed; }
  bool IsHard() const { return isHard; }
  const ChallengeObjectiveData& ObjectiveData() const { return activeObjectiveData_; }
  bool HasObjectiveData() const { return hasObjectiveData_; }
  // Before objective data is set this returns the type of a default-constructed value, so check
  // HasObjectiveData() first.
  ChallengeSetupType Setup() const { return activeObjectiveData_.type; }
  bool CanBeSkipped() const;
  bool IsNewlySkippable() const { return CanBeSkipped() && !state_->hasSentSkipOfferedEvent; }
  ZK::TimeSpan lockoutTime() const;
  ZK::TimeSpan lockoutTimeRemaining() const;
  // A remaining time of exactly zero no longer counts as locked out, and neither does any state
  // other than Claimed.
  bool IsLockedOut() const { return IsClaimed() && lockoutTimeRemaining() > ZK::TimeSpan(); }
  bool ChallengeSkipped() const { return challengeSkipped_; }

  // ---- progress ----
  std::int32_t StartValue() const { return state_->start; }
  void SetStartValue(std::int32_t value);
  // The start, goal and current getters dereference state_ without a check, unlike WorldIndex(),
  // so they need IsInitialized() to be true.
  std::int32_t GoalValue() const { return state_->goal; }
  void SetGoalValue(std::int32_t value);
  void SetChallengeGoal(std::int32_t start, std::int32_t goal);
  std::int32_t CurrentValue() const { return state_->current; }
  void SetCurrentValue(std::int32_t value);
  std::int32_t PreviousValue() const { return previousValue_; }
  // XZ and XYZ count a step per run; an unknown setup throws
  // std::out_of_range.
  bool UseSteps() const;
  bool HasYData() const;
  std::int32_t CurrentStepValue() const;
  void SetCurrentStepValue(std::int32_t value);
  std::int32_t PreviousStepValue() const { return previousStepValue_; }
  std::int32_t StepGoal() const;
  float Progress() const;
  float PreviousProgress() const;
  float StepProgress() const;
  float PreviousStepProgress() const;

  // ---- operations ----
  void Initialize(ChallengeManager& manager, RunState* runState, std::shared_ptr<BaseChallengeSaveState> saveState);
  // `startTime` is UTC.
  void ActivateChallenge(std::int32_t slot, std::int32_t world, ZK::DateTime startTime);
  void ReactivateChallenge();
  void TryComplete();
  void Complete();
  void ForceComplete();
  void ClaimRewards();
  void StopChallenge();
  void TryResetChallenge();
  const std::vector<std::shared_ptr<DirectedRewardDefinition>>& GetRewards();
  const std::vector<std::shared_ptr<DirectedRewardDefinition>>& RewardDefinitions() { return GetRewards(); }
  bool ChallengeHasRewards() { return !GetRewards().empty(); }
  std::string GetUiText() const;
  std::optional<std::string> GetDescriptionText() const;

 protected:
  RunState* runState() const { return runState_; }
  const ChallengeManagerSettings* Settings() const { return settings_; }
  // Gives kinds a writable reference to the step count; writing through it does not go through
  // SetCurrentStepValue.
  std::int32_t& StepValueStorage() { return currentStepValue_; }

 private:
  const engine::LocalizedString& Description() const;
  float StepFraction(std::int32_t value, std::int32_t divisor) const;
  std::string RewardSource() const;
  void LogBrokenLockout(std::int32_t completedToday, ZK::TimeSpan lockout) const;
  void CheckStoredTimes();

  // The three raw pointers do not own their targets, and they are null until they are set.
  RunState* runState_ = nullptr;
  const ChallengeManagerSettings* settings_ = nullptr;
  ChallengesSavedData* savedData_ = nullptr;
  std::shared_ptr<BaseChallengeSaveState> state_;
  ChallengeObjectiveData activeObjectiveData_;
  // Needed because activeObjectiveData_ is a plain value that exists even before an objective was
  // set.
  bool hasObjectiveData_ = false;
  // An empty optional differs from an optional holding an empty list, so "no list yet" and "no
  // rewards" can be told apart.
  std::optional<std::vector<std::shared_ptr<DirectedRewardDefinition>>> runtimeRewards_;
  // Mutable so that a const method can fill it.
  mutable std::optional<ZK::ChallengeID> uniqueID_;
  std::int32_t currentStepValue_ = 0;
  std::int32_t previousValue_ = 0;
  std::int32_t previousStepValue_ = 0;
  bool challengeSkipped_ = false;
};

}  // namespace flipride
