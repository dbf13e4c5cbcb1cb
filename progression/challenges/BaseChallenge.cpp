/*
 * Carries a challenge through its states, from inactive over active and completed to claimed, and
 * keeps its values, rewards and texts. Initialize attaches the saved state and repairs its times;
 * ActivateChallenge or ReactivateChallenge then sets the objective data and hooks the game
 * listeners. Progress setters store the value and raise OnProgressChanged, TryComplete compares it
 * with the goal, and ClaimRewards pays out and starts the lockout. Most setters write straight
 * into the saved state, so it must be loaded first.
 */
#include "progression/challenges/BaseChallenge.h"

#include <stdexcept>
#include <typeindex>

#include "core/lifecycle/TypeNames.h"
#include "core/log/DevLog.h"
#include "core/save/SavedValueCheck.h"
#include "core/time/DeviceClock.h"
#include "engine/platform/Log.h"
#include "progression/challenges/ChallengeManager.h"
#include "progression/challenges/ChallengeSettings.h"
#include "progression/challenges/ChallengesSavedData.h"

namespace flipride {

namespace {

void ReplaceAll(std::string& text, const std::string& token, const std::string& value) {
  // The search goes on behind the inserted value, so a value that contains the token cannot loop
  // forever.
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
    text.replace(at, token.size(), value);
  }
}

}  // namespace

ZK::ChallengeID BaseChallenge::UniqueID() const {
  if (!uniqueID_) uniqueID_ = ZK::ChallengeID(uniqueChallengeID);
  return *uniqueID_;
}

// typeid on the object itself gives the concrete challenge class, not BaseChallenge.
std::string BaseChallenge::KindName() const { return ZK::ShortTypeName(std::type_index(typeid(*this))); }

float BaseChallenge::GetDifficultyMultiplier(const PlayerAverageActions&, float) const { return 0.5f; }

flipride::ChallengeState BaseChallenge::ChallengeState() const {
  // Can be asked before a state is loaded, unlike the setter below, which needs one.
  return state_ ? state_->currentChallengeState : ChallengeState::Uninitialized;
}

void BaseChallenge::SetChallengeState(flipride::ChallengeState value) {
  state_->currentChallengeState = value;
  OnProgressChanged.Raise(this);
}

// Tells what a reset would cut short: the lockout after a claim, or a challenge still being
// played. In other states there is nothing to skip.
ChallengeReset BaseChallenge::GetResetReason() const {
  switch (ChallengeState()) {
    case ChallengeState::Claimed:
      return ChallengeReset::TimerSkip;
    case ChallengeState::Active:
      return ChallengeReset::ChallengeSkip;
    default:
      return ChallengeReset::Invalid;
  }
}

bool BaseChallenge::CanBeSkipped() const {
  // Both sides are widened so that a signed and an unsigned count compare correctly. With
  // allowSkipAfterRuns at 3, two runs are not enough and the third allows the skip.
  return IsActive() && settings_ &&
         static_cast<std::int64_t>(state_->runsSinceStart) >= static_cast<std::int64_t>(settings_->allowSkipAfterRuns);
}

ZK::TimeSpan BaseChallenge::lockoutTime() const {
  return state_ && state_->lockoutTime ? state_->lockoutTime->Span() : ZK::TimeSpan();
}

ZK::TimeSpan BaseChallenge::lockoutTimeRemaining() const {
  // Not clamped at zero: a 30 minute lockout gives 20 minutes left after 10 minutes and minus 10
  // after 40.
  return lockoutTime() - (ZK::DeviceClock::UtcNow() - CompleteTime());
}

void BaseChallenge::SetStartValue(std::int32_t value) {
  state_->start = value;
  OnProgressChanged.Raise(this);
}

void BaseChallenge::SetGoalValue(std::int32_t value) {
  state_->goal = value;
  OnProgressChanged.Raise(this);
}

// Raises no event, unlike the single setters above.
void BaseChallenge::SetChallengeGoal(std::int32_t start, std::int32_t goal) {
  state_->start = start;
  state_->goal = goal;
}

void BaseChallenge::SetCurrentValue(std::int32_t value) {
  previousValue_ = state_->current;
  state_->current = value;
  OnProgressChanged.Raise(this);
}

// Tells whether progress has two levels: a step value measured against x, and state_->current
// measured against the goal. The setups with a Z have both.
bool BaseChallenge::UseSteps() const {
  switch (Setup()) {
    case ChallengeSetupType::X:
    case ChallengeSetupType::XY:
      return false;
    case ChallengeSetupType::XZ:
    case ChallengeSetupType::XYZ:
      return true;
  }
  throw std::out_of_range("ChallengeSetupType out of range in " + SaveName());
}

bool BaseChallenge::HasYData() const { return Setup() == ChallengeSetupType::XY || Setup() == ChallengeSetupType::XYZ; }

std::int32_t BaseChallenge::CurrentStepValue() const { return UseSteps() ? currentStepValue_ : state_->current; }

void BaseChallenge::SetCurrentStepValue(std::int32_t value) {
  if (!UseSteps()) {
    // SetCurrentValue raises the event itself, so returning here keeps it to one notification.
    SetCurrentValue(value);
    return;
  }
  // The step values live in this object and not in the saved state, so they do not survive a
  // restart.
  previousStepValue_ = currentStepValue_;
  currentStepValue_ = value;
  OnProgressChanged.Raise(this);
}

std::int32_t BaseChallenge::StepGoal() const { return UseSteps() ? activeObjectiveData_.x : state_->goal; }

float BaseChallenge::Progress() const { return static_cast<float>(state_->current) / static_cast<float>(state_->goal); }

float BaseChallenge::PreviousProgress() const {
  return static_cast<float>(previousValue_) / static_cast<float>(state_->goal);
}

// A value above y (XY, XYZ) is out of the allowed band: no progress.
float BaseChallenge::StepFraction(std::int32_t value, std::int32_t divisor) const {
  // With y at 5 and a divisor of 8, a value of 4 gives 0.5 and a value of 6 gives 0.
  if (HasYData() && value > activeObjectiveData_.y) return 0.0f;
  return static_cast<float>(value) / static_cast<float>(divisor);
}

float BaseChallenge::StepProgress() const {
  return UseSteps() ? StepFraction(CurrentStepValue(), activeObjectiveData_.x)
                    : StepFraction(state_->current, state_->goal);
}

float BaseChallenge::PreviousStepProgress() const {
  return UseSteps() ? StepFraction(previousStepValue_, activeObjectiveData_.x)
                    : StepFraction(previousValue_, state_->goal);
}

void BaseChallenge::Initialize(ChallengeManager& manager, RunState* runState,
                               std::shared_ptr<BaseChallengeSaveState> saveState) {
  settings_ = manager.Settings();
  savedData_ = manager.SavedData();
  runState_ = runState;
  // Everything below works on this state, and CheckStoredTimes also needs savedData_ from above to
  // mark a repair.
  LoadState(std::move(saveState));
  CheckStoredTimes();
  // A record that was never used becomes Inactive, the only state from which ActivateChallenge
  // assigns a slot and world.
  if (ChallengeState() == ChallengeState::Uninitialized) SetChallengeState(ChallengeState::Inactive);
  OnInitialize();
}

// A stored start or completion after now (a damaged save, a clock set back)
// would lock the challenge out until then, and one at the calendar's end
// makes the lockout's arithmetic overflow: both count from now instead.
void BaseChallenge::CheckStoredTimes() {
  if (!state_) return;
  using ZK::SaveSystem::SavedValueCheck;
  const ZK::DateTime now = ZK::DeviceClock::UtcNow();
  const std::string record = ChallengesSavedData::KEY;
  const ZK::DateTime first = ZK::DateTime::MinValue;
  bool changed = SavedValueCheck::Clamp(record, SaveName() + ".startTime", state_->startTime, first, now);
  // Uses |= rather than ||, so the second time is checked even when the first was already changed.
  changed |= SavedValueCheck::Clamp(record, SaveName() + ".completeTime", state_->completeTime, first, now);
  if (changed && savedData_) savedData_->SetDirty();
}

void BaseChallenge::ActivateChallenge(std::int32_t slot, std::int32_t world, ZK::DateTime startTime) {
  if (ChallengeState() == ChallengeState::Inactive) {
    state_->startTime = startTime;
    state_->assignedSlot = slot;
    state_->worldIndex = world;
    SetChallengeState(ChallengeState::Active);
    SetObjectiveData();
    // Drops the cached rewards so that GetRewards converts them again for this activation.
    runtimeRewards_.reset();
  }
  HookListeners();
}

void BaseChallenge::ReactivateChallenge() {
  // The objective data is not part of the saved state, so a challenge loaded as active has to set
  // it again.
  if (!hasObjectiveData_) {
    SetObjectiveData();
    runtimeRewards_.reset();
  }
  if (IsActive()) {
    HookListeners();
    // Catches a challenge whose saved value had already reached the goal, since no further
    // progress event may come.
    TryComplete();
  }
}

void BaseChallenge::SetObjectiveData() {
  if (!objective) {
    ZK::DevLog::LogError("BaseChallenge", "Missing objective settings found in " + name());
    return;
  }
  // Takes the lower end of the x and y ranges as the fixed values. Without an objective the flag
  // below stays false, so ReactivateChallenge tries again.
  activeObjectiveData_ = {objective->type, objective->x.min, objective->y.min, objective->z, objective->inARow};
  hasObjectiveData_ = true;
}

void BaseChallenge::TryComplete() {
  if (state_->current >= state_->goal) Complete();
}

void BaseChallenge::Complete() {
  if (!IsActive()) {
    ZK::DevLog::LogError(LOG_CATEGORY, "Tried to complete the challenge " + SaveName() +
                                           " even though it was no longer in the Active state!");
    return;
  }
  // Has to happen here, because StopChallenge unhooks only while the state is Active.
  UnhookListeners();
  // Set before OnComplete is raised, so a listener already sees the challenge as completed and may
  // claim it.
  SetChallengeState(ChallengeState::Completed);
  OnComplete.Raise(this);
}

void BaseChallenge::ForceComplete() {
  Complete();
  challengeSkipped_ = true;
}

std::string BaseChallenge::RewardSource() const {
  ChallengePlacement* placement = settings_ ? settings_->challengePlacement.Get() : nullptr;
  if (!placement) return "Mission_" + UniqueID().UniqueName();
  // The placement belongs to the settings and is not owned by this challenge, so it is pointed at
  // this one right before its tag is read. The cast is needed because this method is const.
  placement->SetChallenge(const_cast<BaseChallenge*>(this));
  return placement->Tag();
}

void BaseChallenge::ClaimRewards() {
  // The state turns to Claimed below, so a second call stops here and does not pay again.
  if (!IsCompleted()) return;
  const std::string source = RewardSource();
  for (const auto& reward : GetRewards()) reward->GetRewards(source);
  const std::int32_t completedToday = savedData_ ? savedData_->ChallengesCompletedToday() : 0;
  state_->completeTime = ZK::DeviceClock::UtcNow();
  // Adding 1 counts this challenge too: with two completed today, the timeout for the third is
  // used. A skipped challenge, or one without settings, gets no lockout.
  const ZK::TimeSpan lockout =
      challengeSkipped_ || !settings_ ? ZK::TimeSpan() : settings_->GetChallengeTimeOut(completedToday + 1).Span();
  state_->lockoutTime = ZK::TimeSpanSerializable(lockout);
  LogBrokenLockout(completedToday, lockout);
  // Comes after the completion time and lockout are stored, so listeners that ask for the
  // remaining time get the new values.
  SetChallengeState(ChallengeState::Claimed);
  OnClaim.Raise(this);
}

// A count past the first row that still got no lockout means the table is
// broken; the claim goes on.
void BaseChallenge::LogBrokenLockout(std::int32_t completedToday, ZK::TimeSpan lockout) const {
  if (!settings_ || settings_->GetChallengeTimeouts().empty()) return;
  const std::uint32_t firstUntil = settings_->GetChallengeTimeouts().front().untilChallenge;
  // With a first row reaching to 3, counts up to 3 return here; at 5 only a zero lockout goes on
  // to the log.
  if (static_cast<std::int64_t>(firstUntil) >= completedToday || lockout.TotalSeconds() > 0.0) return;
  engine::Debug::LogError("Broken " + SaveName() + " Challenge count: " + std::to_string(completedToday + 1) +
                          " timer: " + lockout.ToString() + " CompletionTime: " + state_->completeTime.ToString());
}

// Only stops listening. The state stays Active, so ReactivateChallenge can hook it again later.
void BaseChallenge::StopChallenge() {
  if (IsActive()) UnhookListeners();
}

void BaseChallenge::TryResetChallenge() {
  if (ShouldResetOnComplete()) state_->Reset();
}

const std::vector<std::shared_ptr<DirectedRewardDefinition>>& BaseChallenge::GetRewards() {
  // The converted rewards are kept, so repeated calls return the same objects. The returned
  // reference is valid until the cache is reset by an activation.
  if (runtimeRewards_) return *runtimeRewards_;
  std::vector<const RewardDefinition*> entries;
  if (objective) {
    for (const ChallengeRewardDefinition& reward : objective->reward) entries.push_back(&reward);
  }
  // The base reward comes on top of the objective's own rewards and is listed last.
  if (settings_) entries.push_back(isHard ? &settings_->hardBaseReward : &settings_->normalBaseReward);
  auto& rewards = runtimeRewards_.emplace();
  for (const RewardDefinition* entry : entries) {
    rewards.push_back(DirectedRewardDefinition::ConvertReward(*entry, UI_RewardType::Challenge));
  }
  return rewards;
}

const engine::LocalizedString& BaseChallenge::Description() const {
  return IsTimedChallenge() ? localizedAnyWorldDescription : localizedDescription;
}

std::string BaseChallenge::GetUiText() const {
  std::optional<std::string> text = Description().Translation();
  if (!text) return "Missing description for " + name();
  // The numbers come from the active objective data, so it must be set before this text is shown.
  // With x at 12, "{[X]}" becomes "12"; a token the translation lacks is passed over.
  ReplaceAll(*text, "{[X]}", std::to_string(activeObjectiveData_.x));
  ReplaceAll(*text, "{[Y]}", std::to_string(activeObjectiveData_.y));
  ReplaceAll(*text, "{[Z]}", std::to_string(activeObjectiveData_.z));
  return *text;
}

// Returns the translation with its placeholders still in it, and no value instead of a fallback
// text when there is none.
std::optional<std::string> BaseChallenge::GetDescriptionText() const { return Description().Translation(); }

}  // namespace flipride
