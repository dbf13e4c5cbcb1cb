/*
 * Turns each watched-video event into one unit of progress and reports unlocks and claims when an
 * analytics port is installed. The day logic compares the clock's date with the day in the save
 * handler; no timer here checks it, so StartOverOnNewDay has to be called from outside. Without a
 * save handler the stored day reads as today, and the day never counts as changed.
 */
#include "progression/tracks/RVRewardTrack.h"

#include "core/time/TimeChecking.h"
#include "core/util/Port.h"
#include "progression/rank/RankPorts.h"
#include "progression/tracks/RewardedVideoEvents.h"

namespace flipride {

RVRewardTrack::~RVRewardTrack() {
  RewardedVideoEvents::onSuccessfullyWatchedRv.RemoveListener({this, &RVRewardTrack::OnSuccessfullyWatchedRv});
}

void RVRewardTrack::Initialize(RewardTracks& handler) {
  RewardedVideoEvents::onSuccessfullyWatchedRv.AddListener({this, &RVRewardTrack::OnSuccessfullyWatchedRv});
  GameRewardTrack::Initialize(handler);
}

void RVRewardTrack::StartOverOnNewDay() {
  if (IsDayDifferent()) ResetTrackAndDay();
}

void RVRewardTrack::OnSuccessfullyWatchedRv() {
  const std::optional<std::uint32_t> before = LastUnclaimedIndex();
  HandleProgress(1);
  const std::optional<std::uint32_t> after = LastUnclaimedIndex();
  // A video that reaches no new step leaves the last index as it was: with step 2 waiting, before
  // and after are both 2 and nothing is sent.
  if (after && after != before) {
    if (auto* analytics = Port<IRankAnalytics>::Current()) analytics->SendRvRewardTrackUnlocked(*after);
  }
}

std::optional<std::uint32_t> RVRewardTrack::LastUnclaimedIndex() const {
  const std::vector<const Step*> unclaimed = UnclaimedSteps();
  if (unclaimed.empty()) return std::nullopt;
  return unclaimed.back()->index;
}

bool RVRewardTrack::ClaimReward(const Step& step) {
  if (!GameRewardTrack::ClaimReward(step)) return false;
  if (auto* analytics = Port<IRankAnalytics>::Current()) analytics->SendRvRewardTrackClaimed(step.index);
  onClaimedStep.Raise();
  return true;
}

ZK::DateTime RVRewardTrack::Today() { return ZK::TimeChecking::Now().Date(); }
ZK::DateTime RVRewardTrack::Now() { return ZK::TimeChecking::Now(); }

ZK::DateTime RVRewardTrack::LastDayShown() const { return saveHandler ? saveHandler->LastDayShown() : Today(); }

bool RVRewardTrack::IsDayDifferent() const { return Today() != LastDayShown(); }

// Counts to the midnight that ends the stored day: at 18:00 on that day 6 hours are left. Past
// that midnight the result is negative until the track is reset.
ZK::TimeSpan RVRewardTrack::TimeLeft() const { return LastDayShown().AddDays(1) - Now(); }

bool RVRewardTrack::IsClaimed(const Step& step) const { return State() && State()->HasClaimed(step.id); }

void RVRewardTrack::ResetTrackAndDay() {
  // Progress and day change together or not at all, so a call refused here leaves the old day in
  // place for a later one.
  if (!ZK::TimeChecking::IsTimeValid()) return;
  ResetTrack(false);
  if (saveHandler) saveHandler->SetLastDayShown(Today());
}

}  // namespace flipride
