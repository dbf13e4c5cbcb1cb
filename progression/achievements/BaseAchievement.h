#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/BaseUniqueAsset.h"
#include "core/collections/UniqueID.h"
#include "core/events/EventAction.h"
#include "economy/rewards/RewardDefinition.h"
#include "engine/localization/LocalizedString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "progression/achievements/AchievementSaveData.h"

namespace flipride {

class AchievementManager;
class BaseAchievement;
class BaseMode;
class RunState;

using AchievementIdEvent = ZK::EventActionOf<BaseAchievement*>;

// What the achievement screen reads of one achievement.
class IBaseAchievementRO {
 public:
  virtual ~IBaseAchievementRO() = default;
  virtual ZK::AchievementID id() const = 0;
  virtual const engine::LocalizedString& Content() const = 0;
  virtual float PercentageProgress() const = 0;
  virtual std::uint32_t TotalProgress() const = 0;
  virtual std::uint32_t StepTargetValue() const = 0;
  virtual std::uint32_t StepStartValue() const = 0;
  virtual std::uint32_t StepsClaimed() const = 0;
  virtual std::uint32_t StepsCompleted() const = 0;
  virtual bool IsFullyCompleted() const = 0;
  virtual const RewardDefinition& CurrentStepReward() const = 0;
};

// One threshold of an achievement's running total, with its reward.
struct BaseAchievementStep {
  std::uint32_t stepValue = 10;
  RewardDefinition reward;

  template <class V>
  void Fields(V& v) {
    v("stepValue", stepValue);
    v("reward", reward);
  }
};

// A stepped, long-running goal: a running total, steps completed as it
// passes their thresholds and claimed one at a time, oldest first, each
// granting its reward under "Achievements". It listens to the game only
// while it may be active.
class BaseAchievement : public ZK::BaseUniqueAsset<ZK::AchievementID>, public IBaseAchievementRO {
 public:
  static constexpr const char* REWARD_SOURCE = "Achievements";

  AchievementIdEvent OnProgressChanged;
  AchievementIdEvent OnStepCompleted;
  AchievementIdEvent OnStepClaim;
  AchievementIdEvent OnAchievementCompleted;

  // At least one step.
  std::vector<BaseAchievementStep> achievementSteps;
  std::string uniqueAchievementID;
  engine::LocalizedString content;

  template <class V>
  void Fields(V& v) {
    BaseUniqueAsset::Fields(v);
    v("achievementSteps", achievementSteps);
    v("uniqueAchievementID", uniqueAchievementID);
    v("content", content);
  }

  ZK::AchievementID UniqueID() const override;
  ZK::AchievementID id() const override { return UniqueID(); }
  const engine::LocalizedString& Content() const override { return content; }
  float PercentageProgress() const override;
  std::uint32_t TotalProgress() const override { return state_->achievementProgress; }
  std::uint32_t StepTargetValue() const override;
  std::uint32_t StepStartValue() const override;
  std::uint32_t StepsClaimed() const override { return state_->stepsClaimed; }
  std::uint32_t StepsCompleted() const override { return state_->stepsCompleted; }
  bool IsFullyCompleted() const override;
  const RewardDefinition& CurrentStepReward() const override;
  virtual void LoadState(std::shared_ptr<BaseAchievementSaveState> saveState) { state_ = std::move(saveState); }
  virtual void LinkActivationListeners();
  virtual bool CanActivateAchievement() const { return true; }
  virtual void ActivateAchievement() = 0;
  virtual void DeactivateAchievement() = 0;

  std::string SaveName() const { return UniqueID().UniqueName(); }
  bool IsActive() const { return isActive_; }
  const std::shared_ptr<BaseAchievementSaveState>& State() const { return state_; }

  // Each manager start initialises again. A manager that starts while the
  // achievement may listen installs its run listeners, so the next run is
  // counted; listeners of an earlier start that no longer apply are removed.
  void Initialize(AchievementManager* manager, RunState* runState, std::shared_ptr<BaseAchievementSaveState> saveState);
  void UpdateAchievementActiveState();
  void UpdateProgress(std::uint32_t amount);
  bool TryClaimAchievementStep();

 protected:
  RunState* runState() const { return runState_; }
  void SetActiveFlag(bool active) { isActive_ = active; }

 private:
  const BaseAchievementStep& StepAt(std::size_t index) const;
  std::int32_t MinutesPlayed() const;

  mutable std::optional<ZK::AchievementID> uniqueID_;
  AchievementManager* controller_ = nullptr;
  RunState* runState_ = nullptr;
  bool isActive_ = false;
  std::shared_ptr<BaseAchievementSaveState> state_;
};

// An achievement of one world's collection: active while that world is
// current.
class WorldAchievement : public BaseAchievement {
 public:
  std::int32_t worldIndex = 0;

  template <class V>
  void Fields(V& v) {
    BaseAchievement::Fields(v);
    v("worldIndex", worldIndex);
  }

  void LinkActivationListeners() override;
  bool CanActivateAchievement() const override;
  void CheckIfActivationIsAvailable(std::int32_t newWorld);

 private:
  engine::Ref<engine::Component> linkedWorlds_;
};

// A world achievement that gathers a value over each endless run of its
// world and adds it to the total when the run ends.
class EndlessModeWorldAchievement : public WorldAchievement {
 public:
  template <class V>
  void Fields(V& v) {
    WorldAchievement::Fields(v);
  }

  bool CanActivateAchievement() const override;
  void LinkActivationListeners() override;
  void ActivateAchievement() override;
  void DeactivateAchievement() override;
  virtual void OnEndlessRunEnded() { UpdateProgress(runProgress_); }
  virtual void OnEndlessRunStarted() { runProgress_ = 0; }

  void UpdateRunProgress(std::uint32_t progress) { runProgress_ += progress; }
  void ResetRunProgress() { runProgress_ = 0; }
  std::uint32_t RunProgress() const { return runProgress_; }

 private:
  void OnGameModeChanged(std::shared_ptr<BaseMode> mode);
  void RunEnded() { OnEndlessRunEnded(); }
  void RunStarted() { OnEndlessRunStarted(); }

  std::uint32_t runProgress_ = 0;
};

}  // namespace flipride
