/*
 * Runs a track: progress raises its count, reached steps are claimed once, and a reset starts
 * over. The count and the claims sit in a state held by RewardTracks, while the next step, the
 * maximum and the unlocked flag are kept here and worked out from it by StateSetup and
 * HandleProgress. Initialize has to come first, as progress, claims and resets are refused without
 * a state. Accepted progress and claims mark the collection dirty through OnStateChange.
 */
#include "economy/rewards/RewardTrack.h"

#include <algorithm>

#include "core/util/StringCaseUtility.h"
#include "economy/rewards/RewardTracks.h"

namespace flipride {

std::string RewardTrack::Title() const { return ZK::StringCaseUtility::NicifyVariableName(name()); }

std::string RewardTrack::Placement() const {
  return placementOverride.empty() ? UniqueID().UniqueName() : placementOverride;
}

bool RewardTrack::HandleProgress(std::uint32_t value) {
  // A track without steps has a maximum of 0, so it refuses all progress too.
  if (!state_ || state_->progression >= maxProgression_) return false;
  std::uint32_t& progression = state_->progression;
  if (progressionType == ProgressionType::Incremental) {
    // Stops at the largest count rather than wrapping round to less.
    progression = value > NO_NEXT_STEP - progression ? NO_NEXT_STEP : progression + value;
  } else {
    if (progression >= value) return false;
    progression = value;
  }
  if (progression >= nextStepUnlocksAt_) {
    // The search goes on from the current next step, as progression only grows here. With steps at
    // 10, 20 and 30, a jump from 5 to 25 makes index 2 the next step. If no step lies ahead, the
    // maximum is reached and SetFullyUnlocked below sets the values.
    for (std::size_t i = static_cast<std::size_t>(std::max(nextStepIndex_, 0)); i < steps.size(); ++i) {
      if (steps[i].required > progression) {
        SetNextStep(static_cast<std::int32_t>(i), steps[i]);
        break;
      }
    }
  }
  if (progression >= maxProgression_) SetFullyUnlocked();
  OnStateChange();
  return true;
}

void RewardTrack::OnStateChange() {
  if (allTracks_) allTracks_->SetIsDirtySaveData(true);
}

void RewardTrack::SetNextStep(std::int32_t index, const Step& step) {
  nextStepIndex_ = index;
  nextStepUnlocksAt_ = step.required;
}

void RewardTrack::SetFullyUnlocked() {
  nextStepUnlocksAt_ = NO_NEXT_STEP;
  nextStepIndex_ = -1;
  isFullyUnlocked_ = true;
}

void RewardTrack::Initialize(RewardTracks& handler) {
  allTracks_ = &handler;
  StateSetup();
}

void RewardTrack::StateSetup() {
  if (!allTracks_) return;
  state_ = &allTracks_->GetRewardTrackState(*this);
  maxProgression_ = steps.empty() ? 0 : steps.back().required;
  // A step counts as reached when progression equals its `required`, hence the strict comparison:
  // with steps at 10 and 20 and a progression of 10, the next step is 20.
  const auto next = std::find_if(steps.begin(), steps.end(),
                                 [this](const Step& step) { return step.required > state_->progression; });
  if (next != steps.end()) {
    SetNextStep(static_cast<std::int32_t>(next - steps.begin()), *next);
  } else {
    // No step is ahead: the same values as a track that progress unlocked.
    SetFullyUnlocked();
  }
  // SetNextStep does not touch the flag, so this line is what clears it after a reset.
  isFullyUnlocked_ = state_->progression >= maxProgression_;
}

std::int32_t RewardTrack::GetStepIndex(const Step& step) const {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Compares addresses, so a copy of a step gives -1 even when its values are equal.
    if (&steps[i] == &step) return static_cast<std::int32_t>(i);
  }
  return -1;
}

bool RewardTrack::ClaimReward(const Step& step) {
  if (!state_ || state_->progression < step.required || state_->HasClaimed(step.id)) return false;
  // Recorded before the grant, so that if granting leads to another claim of this step, HasClaimed
  // refuses it.
  state_->idsClaimed.push_back(step.id);
  step.GetRewards(Placement());
  OnStateChange();
  return true;
}

bool RewardTrack::ResetTrack(bool checkUnclaimed) {
  if (!allTracks_ || !state_) return false;
  if (checkUnclaimed && HasReachedUnclaimedStep()) return false;
  allTracks_->RemoveRewardTrackState(state_);
  // The pointer led to the removed state, so it is dropped before StateSetup fetches a new one.
  state_ = nullptr;
  StateSetup();
  return true;
}

std::int32_t RewardTrack::PreviousStepIndex() const {
  // With no next step the last step is the previous one; -1 means that no step comes before.
  return nextStepIndex_ == -1 ? static_cast<std::int32_t>(steps.size()) - 1 : nextStepIndex_ - 1;
}

std::uint32_t RewardTrack::PreviousStepUnlockedAt() const {
  if (nextStepIndex_ < 1) return 0;
  return steps[static_cast<std::size_t>(nextStepIndex_ - 1)].required;
}

float RewardTrack::CurrentProgressLerp() const {
  if (maxProgression_ == 0) return 0.0f;
  return std::min(static_cast<float>(CurrentProgress()) / static_cast<float>(maxProgression_), 1.0f);
}

float RewardTrack::CurrentStepLerp() const {
  const std::uint32_t from = PreviousStepUnlockedAt();
  if (nextStepUnlocksAt_ == from) return 0.0f;
  // Both ends become floats before subtracting, so progress below `from` gives a negative number
  // for the clamp instead of wrapping round. With steps at 10 and 30 and progress 15, the result
  // is 5 / 20 = 0.25.
  const float t = (static_cast<float>(CurrentProgress()) - static_cast<float>(from)) /
                  (static_cast<float>(nextStepUnlocksAt_) - static_cast<float>(from));
  return std::clamp(t, 0.0f, 1.0f);
}

bool RewardTrack::IsUnclaimed(const Step& step) const { return !state_ || !state_->HasClaimed(step.id); }

// The pointers lead into `steps` and hold only while that vector is unchanged.
std::vector<const RewardTrack::Step*> RewardTrack::UnclaimedSteps() const {
  std::vector<const Step*> unclaimed;
  for (const Step& step : steps) {
    if (CurrentProgress() >= step.required && IsUnclaimed(step)) unclaimed.push_back(&step);
  }
  return unclaimed;
}

std::vector<std::uint32_t> RewardTrack::UnclaimedIDs() const {
  std::vector<std::uint32_t> ids;
  for (const Step* step : UnclaimedSteps()) ids.push_back(step->id);
  return ids;
}

const RewardTrack::Step* RewardTrack::GetReward(std::uint32_t id) const {
  for (const Step& step : steps) {
    if (step.id == id) return &step;
  }
  return nullptr;
}

std::int32_t RewardTrack::GetLastUnlockedIndexForProgress(std::uint32_t progress) const {
  std::int32_t last = 0;
  // With steps at 10, 20 and 30, progress 25 gives 1; progress 5 and progress 10 both give 0.
  for (std::size_t i = 0; i < steps.size() && steps[i].required <= progress; ++i) last = static_cast<std::int32_t>(i);
  return last;
}

bool RewardTrack::HasReachedUnclaimedStep() const { return !UnclaimedSteps().empty(); }

}  // namespace flipride
