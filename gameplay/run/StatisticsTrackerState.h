/*
 * Holds the running sums of a run behind Add and Set calls and plain getters. The jump counters
 * are filled by a listener that lives between Start and Stop, and the destructor calls Stop, so
 * the listener never outlasts this object. Four events tell listeners about currency changes and
 * claimed revives; the other values have to be polled.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "core/events/EventAction.h"
#include "gameplay/player/JumpData.h"
#include "gameplay/run/FlowDirectorStats.h"

namespace flipride {

// A declaration is enough here, because a shared_ptr may hold an incomplete type.
class ReviveQualificationData;
class RunState;

using IntEvent = ZK::EventActionOf<std::int32_t>;

// The statistics of one run. RunState makes a fresh one at each mode change
// and run start and keeps the one before as the previous run's.
class StatisticsTrackerState {
 public:
  StatisticsTrackerState() = default;
  // The listener is bound to this object's address; a copy would hold listeningTo_ without being
  // registered itself.
  StatisticsTrackerState(const StatisticsTrackerState&) = delete;
  StatisticsTrackerState& operator=(const StatisticsTrackerState&) = delete;
  ~StatisticsTrackerState();

  IntEvent OnSoftCurrencyChanged;
  IntEvent OnHardCurrencyChanged;
  IntEvent OnBonusCurrencyChanged;
  IntEvent OnReviveAcomplished;

  // Counts the landed jumps of `runState` until Stop.
  void Start(RunState& runState);
  // Does nothing when not listening, so repeated calls do no harm.
  void Stop();
  void OnJumpCompleted(JumpData jump);

  // Returns the new total, not the amount added.
  std::int32_t AddScore(std::int32_t add);
  void AddDistanceOnRoad(float distance) { distanceOnRoad_ += distance; }
  void AddSoftCurrency(std::int32_t amount);
  void AddHardCurrency(std::int32_t amount);
  void AddBonusLetterCurrency(std::int32_t amount);
  // Soft currency of the gems the bike collected on the road, a part of
  // SoftCurrency (a bonus ride also turns its score into soft currency).
  void AddRoadGems(std::int32_t amount) { roadGems_ += amount; }
  // Replaces the last qualification, and ends the growth of ScoreBeforeRevive.
  void AddRevive(std::shared_ptr<ReviveQualificationData> qualification);
  // Counted apart from RevivesClaimed; neither call changes the other's counter.
  void AddRvRevive() { ++rvRevivesClaimed_; }
  // The dismiss time is stored whether or not the revive was claimed.
  void AddReviveClaimResult(bool didClaim, float dismissTime);
  // Only a positive penalty counts.
  void AddDistancePenalty(float penalty);
  // Replaces the stored count, as SetDistance does with the distance, so callers pass the running
  // total and not a step.
  void SetChunksPassed(std::int32_t count) { chunksPassed_ = count; }
  void SetDistance(float distance) { distanceRaw_ = distance; }

  std::int32_t Score() const { return score_; }
  std::int32_t ScoreBeforeRevive() const { return scoreBeforeRevive_; }
  float DistanceRaw() const { return distanceRaw_; }
  std::int32_t ChunksPassed() const { return chunksPassed_; }
  float DistanceOnRoad() const { return distanceOnRoad_; }
  float DistancePenalty() const { return distancePenalty_; }
  // Worked out on each call and not clamped: 120 raw less 20 penalty gives 100, while 10 less 20
  // gives -10.
  float Distance() const { return distanceRaw_ - distancePenalty_; }
  std::int32_t SoftCurrency() const { return softCurrency_; }
  std::int32_t RoadGems() const { return roadGems_; }
  std::int32_t BonusLetterCurrency() const { return bonusLetterCurrency_; }
  // The run's letters plus the wallet's, when a wallet exists.
  std::int32_t BonusLetterCurrencyTotal() const;
  std::int32_t HardCurrency() const { return hardCurrency_; }
  std::int32_t Jumps() const { return jumps_; }
  std::int32_t PerfectLandings() const { return perfectLandings_; }
  std::int32_t Revives() const { return revives_; }
  std::int32_t RvRevivesClaimed() const { return rvRevivesClaimed_; }
  std::int32_t RevivesClaimed() const { return revivesClaimed_; }
  const std::shared_ptr<ReviveQualificationData>& LastReviveQualification() const { return lastReviveQualification_; }
  float LastReviveDismissTime() const { return lastReviveDismissTime_; }
  std::int32_t TotalFlips() const { return jumpData_.flips.TotalFlips(); }
  std::int32_t SingleFlips() const { return jumpData_.flips.singleFlips; }
  std::int32_t DoubleFlips() const { return jumpData_.flips.doubleFlips; }
  std::int32_t TripleFlips() const { return jumpData_.flips.tripleFlips; }
  std::int32_t QuadrupleFlips() const { return jumpData_.flips.quadrupleFlips; }
  std::int32_t QuintupleFlips() const { return jumpData_.flips.quintupleFlips; }
  // A copy in which only the airtime and flip figures are summed; perfect landings are counted in
  // PerfectLandings instead.
  JumpData GetJumpData() const { return jumpData_; }
  // The type needs its namespace here, since inside the class the bare name means this method.
  flipride::FlowDirectorStats& FlowDirectorStats() { return flowDirectorStats_; }
  const flipride::FlowDirectorStats& FlowDirectorStats() const { return flowDirectorStats_; }

 private:
  std::int32_t score_ = 0;
  // Keeps step with score_ while revives_ is 0.
  std::int32_t scoreBeforeRevive_ = 0;
  float distanceRaw_ = 0.0f;
  std::int32_t chunksPassed_ = 0;
  float distanceOnRoad_ = 0.0f;
  float distancePenalty_ = 0.0f;
  std::int32_t softCurrency_ = 0;
  std::int32_t roadGems_ = 0;
  std::int32_t bonusLetterCurrency_ = 0;
  std::int32_t hardCurrency_ = 0;
  std::int32_t jumps_ = 0;
  std::int32_t perfectLandings_ = 0;
  std::int32_t revives_ = 0;
  std::int32_t rvRevivesClaimed_ = 0;
  std::int32_t revivesClaimed_ = 0;
  std::shared_ptr<ReviveQualificationData> lastReviveQualification_;
  float lastReviveDismissTime_ = 0.0f;
  JumpData jumpData_;
  flipride::FlowDirectorStats flowDirectorStats_;
  // Not owned; null while not listening. Stop dereferences it, so the RunState must live until
  // Stop or this object's destruction.
  RunState* listeningTo_ = nullptr;
};

}  // namespace flipride
