/*
 * Returns one challenge's saved progress to its idle values, and turns summed run statistics into
 * whole-number averages. UpdateData adds one run's counts and raises the run count that Average
 * divides by.
 */
#include "progression/challenges/ChallengeSaveState.h"

#include <cmath>

#include "gameplay/run/StatisticsTrackerState.h"

namespace flipride {

void BaseChallengeSaveState::Reset() {
  // Inactive, not the Uninitialized of a new object. ChallengesSavedData::SetState removes the
  // stored entry of a challenge in this state.
  currentChallengeState = ChallengeState::Inactive;
  assignedSlot = -1;
  start = current = goal = runsSinceStart = 0;
  hasSentSkipOfferedEvent = false;
  startTime = completeTime = ZK::DateTime::MinValue;
  lockoutTime.reset();
  worldIndex = -1;
}

float PlayerAverageActions::Average(std::int32_t total) const {
  if (runs == 0) return 0.0f;
  // For example, 7 flips over 2 runs make 3.5, which is returned as 3.
  return std::floor(static_cast<float>(total) / static_cast<float>(runs));
}

void PlayerAverageActions::UpdateData(const StatisticsTrackerState& statistics) {
  scoreTotal += statistics.Score();
  softCurrencyTotal += statistics.SoftCurrency();
  flipsTotal += statistics.TotalFlips();
  singleFlipsTotal += statistics.SingleFlips();
  doubleFlipsTotal += statistics.DoubleFlips();
  tripleFlipsTotal += statistics.TripleFlips();
  quadrupleFlipsTotal += statistics.QuadrupleFlips();
  quintupleFlipsTotal += statistics.QuintupleFlips();
  perfectLandingsTotal += statistics.PerfectLandings();
  ++runs;
}

}  // namespace flipride
