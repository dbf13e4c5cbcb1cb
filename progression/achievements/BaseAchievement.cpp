/*
 * Runs the stepped achievements: it finds their saved record, turns added progress into completed
 * steps, pays out claims and switches listening on and off. Initialize loads the state, links the
 * events that can change whether the achievement may be active, and then lets
 * UpdateAchievementActiveState call ActivateAchievement or DeactivateAchievement. For endless
 * achievements a finished run leads to UpdateProgress, which raises the events the manager listens
 * to. The counters are read through the state, so Initialize must come before any progress, claim
 * or display call.
 */
#include "progression/achievements/BaseAchievement.h"

#include <algorithm>

#include "gameplay/modes/EndlessMode.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/worlds/WorldManager.h"
#include "progression/challenges/ChallengePorts.h"

namespace flipride {

std::shared_ptr<BaseAchievementSaveState> AchievementsSavedData::GetState(const BaseAchievement& achievement) {
  auto& states = Data().achievements;
  const std::string name = achievement.SaveName();
  // An entry that holds a null pointer counts as missing and is replaced, so the caller always
  // gets a usable record.
  if (auto* stored = states.Find(name); stored && *stored) return *stored;
  auto fresh = std::make_shared<BaseAchievementSaveState>();
  states.Set(name, fresh);
  return fresh;
}

ZK::AchievementID BaseAchievement::UniqueID() const {
  // Built on first use and kept, so a later change to uniqueAchievementID does not change the id.
  if (!uniqueID_) uniqueID_ = ZK::AchievementID(uniqueAchievementID);
  return *uniqueID_;
}

// An achievement without steps has an empty default step to show.
const BaseAchievementStep& BaseAchievement::StepAt(std::size_t index) const {
  static const BaseAchievementStep none;
  if (achievementSteps.empty()) return none;
  // Once every step is claimed the index equals the step count; the clamp then keeps showing the
  // last step instead of reading past the end.
  return achievementSteps[std::min(index, achievementSteps.size() - 1)];
}

// Shows the oldest unclaimed step, not the one being worked on. With thresholds 10, 25 and 50, one
// claimed and a total of 28, the target stays 25 until that step is claimed.
std::uint32_t BaseAchievement::StepTargetValue() const { return StepAt(state_->stepsClaimed).stepValue; }

const RewardDefinition& BaseAchievement::CurrentStepReward() const { return StepAt(state_->stepsClaimed).reward; }

std::uint32_t BaseAchievement::StepStartValue() const {
  return StepAt(state_->stepsCompleted == 0 ? 0 : state_->stepsCompleted - 1).stepValue;
}

float BaseAchievement::PercentageProgress() const {
  const std::uint32_t target = StepTargetValue();
  if (target == 0) return 1.0f;
  // The total keeps running past the target, so 28 of 25 is capped at 1.
  return std::min(1.0f, static_cast<float>(state_->achievementProgress) / static_cast<float>(target));
}

// Goes by claims: an achievement with all steps completed but one unclaimed is not fully
// completed. Without steps it is true at once.
bool BaseAchievement::IsFullyCompleted() const { return state_->stepsClaimed >= achievementSteps.size(); }

void BaseAchievement::LinkActivationListeners() { isActive_ = CanActivateAchievement(); }

void BaseAchievement::Initialize(AchievementManager* manager, RunState* runState,
                                 std::shared_ptr<BaseAchievementSaveState> saveState) {
  // Must run before runState_ is replaced, because the listeners have to be removed from the run
  // state they were added to.
  if (isActive_) DeactivateAchievement();
  runState_ = runState;
  controller_ = manager;
  LoadState(std::move(saveState));
  isActive_ = false;
  LinkActivationListeners();
  // The link records whether the achievement may be active; starting from
  // inactive lets the update below install the run listeners then.
  isActive_ = false;
  UpdateAchievementActiveState();
}

void BaseAchievement::UpdateAchievementActiveState() {
  const bool allowed = CanActivateAchievement();
  // Acts only on a change between allowed and active, so repeated calls do not install or remove
  // the run listeners twice.
  if (allowed && !isActive_) ActivateAchievement();
  if (!allowed && isActive_) DeactivateAchievement();
  isActive_ = allowed;
}

std::int32_t BaseAchievement::MinutesPlayed() const {
  RunsTracker* tracker = runState_ ? runState_->AnalyticsRunsTracker() : nullptr;
  return tracker ? tracker->MinutesPlayed() : 0;
}

void BaseAchievement::UpdateProgress(std::uint32_t amount) {
  state_->achievementProgress += amount;
  const std::size_t steps = achievementSteps.size();
  if (state_->stepsCompleted >= steps) return;
  // One call can complete several steps. With thresholds 10, 25 and 50, a total of 8 plus 20 gives
  // 28, which completes the first two steps and stops at 50.
  while (state_->achievementProgress >= achievementSteps[state_->stepsCompleted].stepValue) {
    if (IProgressionAnalytics* analytics = Port<IProgressionAnalytics>::Current()) {
      // Sent before the increment, so analytics gets the zero-based index of the step just
      // completed.
      analytics->NewAchievementStepCompleted(SaveName(), static_cast<std::int32_t>(state_->stepsCompleted),
                                             MinutesPlayed());
    }
    ++state_->stepsCompleted;
    OnStepCompleted.Raise(this);
    if (state_->stepsCompleted >= steps) {
      OnAchievementCompleted.Raise(this);
      // Needed because the loop condition would otherwise read the step after the last one.
      break;
    }
  }
  OnProgressChanged.Raise(this);
}

bool BaseAchievement::TryClaimAchievementStep() {
  // The second test guards the index below when a save holds more completed steps than the asset
  // now has.
  if (state_->stepsClaimed >= state_->stepsCompleted || state_->stepsClaimed >= achievementSteps.size()) return false;
  // The count is still the index of the step being claimed, so the reward must be granted before
  // it moves. With three completed and one claimed, this pays the step at index 1.
  achievementSteps[state_->stepsClaimed].reward.GetRewards(REWARD_SOURCE);
  ++state_->stepsClaimed;
  OnStepClaim.Raise(this);
  return true;
}

// ---- WorldAchievement ----

bool WorldAchievement::CanActivateAchievement() const {
  const WorldManager* worlds = WorldManager::Instance();
  return worlds && worlds->CurrentWorldIndex() == worldIndex;
}

void WorldAchievement::LinkActivationListeners() {
  const ZK::Callback<std::int32_t> listener{this, &WorldAchievement::CheckIfActivationIsAvailable};
  // Initialize can run again on the same asset, possibly with another world manager, so the old
  // link is dropped before a new one is made.
  if (auto* old = dynamic_cast<WorldManager*>(linkedWorlds_.Get())) old->CurrentWorldChanged.RemoveListener(listener);
  WorldManager* worlds = WorldManager::Instance();
  if (worlds) worlds->CurrentWorldChanged.AddListener(listener);
  linkedWorlds_ = worlds;
  SetActiveFlag(CanActivateAchievement());
}

// The index passed in is ignored; the check reads the current world from the manager.
void WorldAchievement::CheckIfActivationIsAvailable(std::int32_t) { UpdateAchievementActiveState(); }

// ---- EndlessModeWorldAchievement ----

bool EndlessModeWorldAchievement::CanActivateAchievement() const {
  if (!WorldAchievement::CanActivateAchievement() || !runState()) return false;
  // The cast gives null for another mode and also when no mode is set, so both count as not
  // allowed.
  return dynamic_cast<const EndlessMode*>(runState()->Mode().get()) != nullptr;
}

void EndlessModeWorldAchievement::LinkActivationListeners() {
  if (RunState* run = runState()) {
    run->OnGameModeChanged.AddListener(
        ZK::Callback<std::shared_ptr<BaseMode>>{this, &EndlessModeWorldAchievement::OnGameModeChanged});
  }
  WorldAchievement::LinkActivationListeners();
}

void EndlessModeWorldAchievement::OnGameModeChanged(std::shared_ptr<BaseMode>) { UpdateAchievementActiveState(); }

// While these are installed, a run start clears the gathered value and a run end adds it to the
// total. Gains of 3 and 4 in one run reach UpdateProgress as 7.
void EndlessModeWorldAchievement::ActivateAchievement() {
  if (RunState* run = runState()) {
    run->runFinished.AddListener({this, &EndlessModeWorldAchievement::RunEnded});
    run->runStarted.AddListener({this, &EndlessModeWorldAchievement::RunStarted});
  }
}

void EndlessModeWorldAchievement::DeactivateAchievement() {
  if (RunState* run = runState()) {
    run->runFinished.RemoveListener({this, &EndlessModeWorldAchievement::RunEnded});
    run->runStarted.RemoveListener({this, &EndlessModeWorldAchievement::RunStarted});
  }
}

}  // namespace flipride
