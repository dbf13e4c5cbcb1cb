/*
 * Checks the statistics of a single run: which landed jumps are counted, and how score, distance,
 * bonus letters and revives add up. Jumps arrive through a run state that completes them, after an
 * explicit Start or after a run is started on the test rig, and those outside that span must leave
 * the totals alone. The other totals are fed straight into a statistics object.
 */
#include <gtest/gtest.h>

#include "gameplay/RunTestSupport.h"
#include "gameplay/run/StatisticsTrackerState.h"
#include "gameplay/run/ports/EconomyPorts.h"

namespace runtest {
namespace {

flipride::JumpData Jump(int forward, int backward, bool perfect, float airtime) {
  flipride::Flips flips;
  flips.forwardFlips = forward;
  flips.backwardFlips = backward;
  return flipride::JumpData(flips, perfect, airtime, {}, {});
}

TEST(StatisticsTrackerStateTest, CountsLandedJumpsBetweenStartAndStop) {
  flipride::RunState state;
  flipride::StatisticsTrackerState stats;
  state.CompleteJump(Jump(1, 0, false, 1.0f));
  stats.Start(state);
  // Seven flips land in the quintuple class, so that class also takes counts above five.
  state.CompleteJump(Jump(7, 0, true, 2.0f));
  // One forward and one backward flip count as a double: the class goes by the sum of both
  // directions.
  state.CompleteJump(Jump(1, 1, false, 0.5f));
  state.CompleteJump(Jump(0, 0, false, 0.25f));
  stats.Stop();
  state.CompleteJump(Jump(1, 0, true, 1.0f));

  // The jump without flips still counts as a jump. Flips are 7 + 2 + 0 = 9 and airtime is 2.0 +
  // 0.5 + 0.25 = 2.75; the jumps before Start and after Stop add nothing.
  EXPECT_EQ(stats.Jumps(), 3);
  EXPECT_EQ(stats.PerfectLandings(), 1);
  EXPECT_EQ(stats.TotalFlips(), 9);
  EXPECT_EQ(stats.QuintupleFlips(), 1);
  EXPECT_EQ(stats.DoubleFlips(), 1);
  EXPECT_EQ(stats.SingleFlips(), 0);
  EXPECT_FLOAT_EQ(stats.GetJumpData().airtime, 2.75f);
}

// The run state that started the run owns its statistics: no game scene
// needs to be registered, and another run state's jumps do not count.
TEST(StatisticsTrackerStateTest, ARunCountsTheJumpsOfItsOwnRunStateWithoutAGameScene) {
  RunRig rig;
  Journal journal;
  rig.state.SetNewMode(rig.Mode("A", &journal));
  rig.state.StartRun();
  ASSERT_EQ(rig.state.GameManager(), nullptr);
  flipride::RunState other;
  other.CompleteJump(Jump(1, 0, false, 1.0f));
  rig.state.CompleteJump(Jump(2, 0, true, 1.0f));
  EXPECT_EQ(rig.state.StatTracker()->Jumps(), 1);
  EXPECT_EQ(rig.state.StatTracker()->TotalFlips(), 2);
  // Finishing ends the counting, but StatTracker still hands out the totals of the finished run.
  rig.state.Finish(flipride::DeathReason::Obstacle, flipride::EndState::Defeat);
  rig.state.CompleteJump(Jump(1, 0, false, 1.0f));
  EXPECT_EQ(rig.state.StatTracker()->Jumps(), 1);
}

TEST(StatisticsTrackerStateTest, ScoreAfterTheFirstReviveOfferIsNotBeforeRevive) {
  flipride::StatisticsTrackerState stats;
  EXPECT_EQ(stats.AddScore(10), 10);
  // The offer itself fixes the score before revive at 10, with no claim needed. The 5 points that
  // follow reach only the running total, which AddScore returns as 15.
  stats.AddRevive(nullptr);
  EXPECT_EQ(stats.AddScore(5), 15);
  EXPECT_EQ(stats.ScoreBeforeRevive(), 10);
  EXPECT_EQ(stats.Revives(), 1);
}

TEST(StatisticsTrackerStateTest, OnlyPositivePenaltiesCountAndDistanceSubtractsThem) {
  flipride::StatisticsTrackerState stats;
  stats.SetDistance(100.0f);
  stats.AddDistancePenalty(0.0f);
  // If taken, this penalty would raise the distance to 103. Only the 12.5 below counts: 100 - 12.5
  // = 87.5.
  stats.AddDistancePenalty(-3.0f);
  EXPECT_EQ(stats.DistancePenalty(), 0.0f);
  stats.AddDistancePenalty(12.5f);
  EXPECT_FLOAT_EQ(stats.Distance(), 87.5f);
}

TEST(StatisticsTrackerStateTest, BonusLettersReportTheRunsLettersPlusTheWallets) {
  struct Wallet : flipride::IBonusLetterWallet {
    std::optional<std::int32_t> BonusLetterBalance() const override { return 4; }
  } wallet;
  flipride::StatisticsTrackerState stats;
  std::vector<int> raised;
  stats.OnBonusCurrencyChanged.AddListener(
      ZK::Callback<std::int32_t>::Bind(&raised, [&](std::int32_t v) { raised.push_back(v); }));
  // With no wallet installed the event reports the run's own count, 1. With the wallet's 4 below
  // it reports 3 + 4 = 7, while the run's own count stays at 3.
  stats.AddBonusLetterCurrency(1);
  {
    flipride::ScopedPort<flipride::IBonusLetterWallet> port(&wallet);
    stats.AddBonusLetterCurrency(2);
  }
  EXPECT_EQ(raised, (std::vector<int>{1, 7}));
  EXPECT_EQ(stats.BonusLetterCurrency(), 3);
}

TEST(StatisticsTrackerStateTest, ReviveClaimsCountOnlyAcceptedOffers) {
  flipride::StatisticsTrackerState stats;
  std::vector<int> raised;
  stats.OnReviveAcomplished.AddListener(
      ZK::Callback<std::int32_t>::Bind(&raised, [&](std::int32_t v) { raised.push_back(v); }));
  stats.AddRevive(nullptr);
  // A declined offer records its time but raises no event, which is why the list at the end holds
  // a single 1.
  stats.AddReviveClaimResult(false, 2.0f);
  EXPECT_EQ(stats.RevivesClaimed(), 0);
  EXPECT_EQ(stats.LastReviveDismissTime(), 2.0f);
  stats.AddReviveClaimResult(true, 1.5f);
  EXPECT_EQ(stats.RevivesClaimed(), 1);
  EXPECT_EQ(raised, (std::vector<int>{1}));
}

}  // namespace
}  // namespace runtest
