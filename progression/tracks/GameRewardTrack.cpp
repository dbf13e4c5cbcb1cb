/*
 * Tells listeners about the track after initialisation and after every state change, the waiting
 * steps first and the progress second, so OnStepUnlocked is raised again for as long as a step
 * stays unclaimed.
 */
#include "progression/tracks/GameRewardTrack.h"

namespace flipride {

const std::vector<RewardDefinition>& GameRewardTrack::UnclaimedRewards() {
  // The returned reference is to this one buffer, so the next call overwrites what an earlier
  // caller still holds.
  unclaimedCache_.clear();
  for (const Step* step : UnclaimedSteps()) unclaimedCache_.push_back(*step);
  return unclaimedCache_;
}

void GameRewardTrack::InformListeners() {
  if (!UnclaimedSteps().empty()) OnStepUnlocked.Raise();
  OnProgressChanged.Raise(CurrentProgress());
}

bool GameRewardTrack::HandleProgress(std::uint32_t value) {
  if (CurrentProgress() >= MaxProgression()) return false;
  return RewardTrack::HandleProgress(value);
}

void GameRewardTrack::OnStateChange() {
  RewardTrack::OnStateChange();
  InformListeners();
}

void GameRewardTrack::Initialize(RewardTracks& handler) {
  RewardTrack::Initialize(handler);
  InformListeners();
}

}  // namespace flipride
