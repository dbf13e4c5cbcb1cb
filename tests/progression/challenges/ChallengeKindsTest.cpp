/*
 * Tests how single challenge kinds turn runs, jumps, scores and frames into progress. Most cases
 * go through the rig's run state, as in play; the jump score and upside-down cases call the
 * challenge directly to give exact inputs. Two values matter: the step value grows within a run,
 * and the current value counts runs that met the goal.
 */
#include <gtest/gtest.h>

#include "gameplay/scoring/JumpScoreData.h"
#include "progression/ChallengeTestSupport.h"

namespace flipride {
namespace {

using progressiontest::ChallengeRig;
using progressiontest::Objective;

JumpData Jump(int flips, bool perfect = false) {
  JumpData jump;
  jump.flips.forwardFlips = flips;
  jump.perfect = perfect;
  return jump;
}

TEST(ChallengeKindsTest, FlipsInARowOverRunsOfThreeOneFourFiveCompleteAtTheFourth) {
  for (const bool inARow : {true, false}) {
    SCOPED_TRACE(inARow);
    ChallengeRig rig;
    auto& flips = rig.Add<LandFlipsChallenge>("CH_Flips", Objective(ChallengeSetupType::XZ, 3, 0, 2, inARow));
    rig.Start();
    // The goal is 3 flips in a run, in 2 runs. In a row, 3 counts, 1 resets to 0, then 4 and 5
    // make two. Without the row condition the run of 1 is merely skipped, so the third run already
    // completes it.
    const int runs[] = {3, 1, 4, 5};
    const int withRow[] = {1, 0, 1, 2};
    const int withoutRow[] = {1, 1, 2, 2};
    for (int i = 0; i < 4; ++i) {
      rig.StartRun();
      rig.run.state.CompleteJump(Jump(runs[i]));
      rig.EndRun();
      if (i < 3 || inARow) {
        EXPECT_EQ(flips.CurrentValue(), inARow ? withRow[i] : withoutRow[i]) << "run " << i;
      }
      // Stops here, as the fourth run has nothing left to test once the challenge is complete.
      if (!inARow && i == 2) {
        EXPECT_TRUE(flips.IsCompleted());
        break;
      }
      EXPECT_EQ(flips.IsCompleted(), i == 3);
    }
  }
}

TEST(ChallengeKindsTest, AnXyScoreRunOutsideTheBandResetsAndOneInsideCompletes) {
  ChallengeRig rig;
  auto& score = rig.Add<ScoreChallenge>("CH_Band", Objective(ChallengeSetupType::XY, 100, 150));
  rig.Start();
  rig.StartRun();
  rig.run.state.StatTracker()->AddScore(160);
  rig.EndRun();
  // 160 is over the upper bound of 150, so the run counts nothing, and the challenge stays active
  // for another try.
  EXPECT_EQ(score.CurrentValue(), 0);
  EXPECT_TRUE(score.IsActive());
  rig.StartRun();
  rig.engine.StepSeconds(0.3);  // the poll sees the fresh run
  rig.run.state.StatTracker()->AddScore(120);
  rig.EndRun();
  EXPECT_TRUE(score.IsCompleted());
}

TEST(ChallengeKindsTest, AOneJumpScoreCountsOnlyAJumpThatReachesTheGoal) {
  ChallengeRig rig;
  auto& jump = rig.Add<JumpScoreChallenge>("CH_Jump", Objective(ChallengeSetupType::X, 500));
  jump.scoreInOneJump = true;
  rig.Start();
  rig.StartRun();
  for (const int points : {300, 400}) jump.OnJumpScore(JumpScoreData(Jump(1), points));
  // 300 and 400 would add up to 700 and pass the goal of 500, so 0 shows that jumps are not
  // summed. The 600 then counts in full and is not cut to the goal.
  EXPECT_EQ(jump.CurrentStepValue(), 0);
  jump.OnJumpScore(JumpScoreData(Jump(1), 600));
  EXPECT_EQ(jump.CurrentStepValue(), 600);
  rig.EndRun();
  EXPECT_TRUE(jump.IsCompleted());
}

TEST(ChallengeKindsTest, LandFlipsCountsJumpsOrFlipsByItsMinimum) {
  struct Case {
    int minimalFlips;
    int flips;
    // With a minimum of 2 flips a jump counts as one or not at all, so 3 flips give 1. With a
    // minimum of 1 the flips themselves count, so 3 flips give 3. The goal of 99 keeps completion
    // out of the way.
    int counted;
  } cases[] = {{2, 1, 0}, {2, 3, 1}, {1, 3, 3}, {1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.minimalFlips << " / " << c.flips);
    ChallengeRig rig;
    auto& flips = rig.Add<LandFlipsChallenge>("CH_Flips", Objective(ChallengeSetupType::X, 99));
    flips.minimalFlips = c.minimalFlips;
    rig.Start();
    rig.StartRun();
    rig.run.state.CompleteJump(Jump(c.flips));
    EXPECT_EQ(flips.CurrentStepValue(), c.counted);
  }
}

TEST(ChallengeKindsTest, UpsideDownTimeAddsUpOverSeparateJumps) {
  ChallengeRig rig;
  auto& upside = rig.Add<UpsideDownChallenge>("CH_Upside", Objective(ChallengeSetupType::X, 5));
  rig.Start();
  // 0.6 s in one jump, then 0.6 s in a later one: one second.
  for (int frame = 0; frame < 7; ++frame) upside.Accumulate(true, 0.1f);
  upside.Accumulate(false, 0.1f);
  EXPECT_EQ(upside.CurrentStepValue(), 0);
  for (int frame = 0; frame < 7; ++frame) upside.Accumulate(true, 0.1f);
  // Neither stretch fills a second alone, so a 1 shows that the fraction of the first survives the
  // upright frame between them.
  EXPECT_EQ(upside.CurrentStepValue(), 1);
  // The direction is compared with straight down, and the second argument is the largest angle
  // that still counts, in degrees.
  EXPECT_TRUE(UpsideDownChallenge::IsUpsideDown({0.0f, -1.0f, 0.0f}, 40.0f));
  EXPECT_TRUE(UpsideDownChallenge::IsUpsideDown({0.5f, -1.0f, 0.0f}, 40.0f));   // about 27 degrees
  EXPECT_FALSE(UpsideDownChallenge::IsUpsideDown({1.0f, -1.0f, 0.0f}, 40.0f));  // 45 degrees
  EXPECT_TRUE(UpsideDownChallenge::IsUpsideDown({0.0f, 0.0f, 0.0f}, 40.0f));    // no direction reads as 0
}

TEST(ChallengeKindsTest, ARunOfAnotherModeCountsNothing) {
  ChallengeRig rig;
  auto& runs = rig.Add<PlayRunsChallenge>("CH_Runs", Objective(ChallengeSetupType::X, 2));
  auto& flips = rig.Add<LandFlipsChallenge>("CH_Flips", Objective(ChallengeSetupType::X, 5));
  // Opens the second slot before the start, so that both challenges are active; a waiting one
  // would stay at 0 in any mode and prove nothing.
  rig.saved.Data().maxSlotUnlocked = 1;
  rig.Start();
  ASSERT_TRUE(flips.IsActive());
  rig.StartRun(RunMode::TimedLevel);
  rig.run.state.CompleteJump(Jump(3));
  rig.EndRun();
  EXPECT_EQ(runs.CurrentValue(), 0);
  EXPECT_EQ(runs.State()->runsSinceStart, 0);
  EXPECT_EQ(flips.CurrentStepValue(), 0);
}

}  // namespace
}  // namespace flipride
