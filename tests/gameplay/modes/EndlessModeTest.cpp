/*
 * Plays endless modes on a headless rig and checks what a finished run leaves behind: reward sets
 * asked of the factory, stored high scores, analytics sent and lifetime play time. The fixture
 * hooks a tracker to the run state and puts fakes behind the ports. A test starts a run, feeds the
 * stat tracker and calls Finish, which pays, stores and reports before it returns when no revive
 * is on offer. Stats must be added between StartRun and Finish, because a new run begins from
 * zero.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Log.h"
#include "gameplay/modes/EndlessMode.h"
#include "gameplay/modes/EndlessTestSupport.h"
#include "gameplay/run/RunsTracker.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "gameplay/run/ports/TutorialsPorts.h"

namespace flipride {
namespace {

// Starts, deaths and finishes share one list, so a test compares their order as well as their
// content. Item use is not recorded.
class RecordingAnalytics : public IGameplayAnalytics {
 public:
  std::vector<std::string> sent;
  void SendItemUsed() override {}
  void SendEndlessModeDeath(const BaseMode& mode, const RunState&) override {
    sent.push_back("death " + mode.UniqueName());
  }
  void SendEndlessModeStart(const BaseMode& mode) override { sent.push_back("start " + mode.UniqueName()); }
  void SendEndlessModeFinish(const BaseMode& mode, const RunState&) override {
    sent.push_back("finish " + mode.UniqueName());
  }
};

struct FirstRunActive : ITutorialService {
  bool active = false;
  bool IsFirstRunTutorialActive() const override { return active; }
};

class EndlessModeTest : public ::testing::Test {
 protected:
  EndlessModeTest() { rig.run.state.analyticsRunsTracker = &tracker; }

  RunState& state() { return rig.run.state; }
  std::shared_ptr<EndlessMode> Start(std::int32_t world = 0) {
    auto mode = std::make_shared<EndlessMode>(world);
    state().SetNewMode(mode);
    state().StartRun();
    return mode;
  }

  endlesstest::EndlessRig rig;
  RunsTracker tracker;
  RecordingAnalytics analytics;
  ScopedPort<IGameplayAnalytics> analyticsPort{&analytics};
  FirstRunActive tutorials;
  ScopedPort<ITutorialService> tutorialPort{&tutorials};
};

TEST_F(EndlessModeTest, TheModeOfAWorldIsNamedByItAndEqualsEveryEndlessModeOfIt) {
  const std::shared_ptr<BaseMode> zero = std::make_shared<EndlessMode>(0);
  // The second argument is the run seed, seen below in the start state; it takes no part in
  // equality.
  const std::shared_ptr<BaseMode> again = std::make_shared<EndlessMode>(0, 17);
  const std::shared_ptr<BaseMode> two = std::make_shared<EndlessMode>(2);
  EXPECT_EQ(zero->UniqueName(), "Endless_World0");
  EXPECT_EQ(two->UniqueName(), "Endless_World2");
  // These are two separate objects, so plain shared_ptr comparison would call them different; the
  // check relies on mode pointers being compared by what they hold.
  EXPECT_TRUE(zero == again);
  EXPECT_TRUE(zero != two);
  EXPECT_EQ(zero->GetRunMode(), RunMode::Endless);
  EXPECT_FALSE(zero->AutoClaimRewards());
  EXPECT_TRUE(zero->SpawnsSoftCurrency());
  EXPECT_TRUE(zero->AreFtueChunksAllowed());

  // Starts from a value neither mode carries, so that the 0 shows a mode without a seed
  // overwriting the old one rather than leaving it.
  rig.run.start.seed = 5;
  state().SetNewMode(zero);
  EXPECT_EQ(rig.run.start.seed, 0);
  state().SetNewMode(again);
  EXPECT_EQ(rig.run.start.seed, 17);
}

TEST_F(EndlessModeTest, TheRoadAndSettingsAreTheCurrentWorldsReadOnEveryUse) {
  ChunkCollection road0, road1;
  rig.worlds[0]->roadChunks = &road0;
  rig.worlds[1]->roadChunks = &road1;
  rig.worldData.Data().highestUnlockedWorld = 2;
  EndlessMode mode(0);
  EXPECT_EQ(mode.RoadChunks(), &road0);
  rig.worldManager->SetCurrentWorld(1);
  // The world follows the world manager, not the mode's id.
  EXPECT_EQ(mode.RoadChunks(), &road1);
  EXPECT_EQ(mode.Settings(), &rig.settings);
  EXPECT_TRUE(mode.Settings()->TracksScore());
  EXPECT_FALSE(mode.Settings()->TracksTime());
  EXPECT_TRUE(mode.Settings()->ComplimentLanding());
  EXPECT_EQ(mode.Settings()->GetJumpBonusScore(), &rig.settings.jumpBonusScore);
  EXPECT_EQ(mode.Settings()->GetJumpBonusTimeReduction(), nullptr);
}

// The amount is multiplied by the world and global factors, then rounded: 5 x 0.5 = 2.5 goes down
// to 2, while 7 x 0.5 = 3.5 goes up to 4. Other fractions go to the nearest number, so 10 x 0.26 =
// 2.6 becomes 3.
TEST_F(EndlessModeTest, AFormulaRoundsAnExactHalfToTheEvenNeighbour) {
  EndlessRewardStack stack;
  stack.rewardID = "Currency_Star";
  struct Case {
    std::int32_t amount;
    float world;
    float global;
    // Empty means no reward at all. A zero product still yields a reward of 0, whereas the
    // negative product -5 yields none.
    std::optional<std::int32_t> expected;
  } cases[] = {
      {5, 0.5f, 1.0f, 2},
      {7, 0.5f, 1.0f, 4},
      {3, 0.5f, 1.0f, 2},
      {1, 0.5f, 1.0f, 0},
      {0, 1.0f, 1.0f, 0},
      {10, 1.0f, 0.26f, 3},
      {5, -1.0f, 1.0f, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.amount) + " x " + std::to_string(c.world) + " x " + std::to_string(c.global));
    stack.values.global = c.global;
    const std::optional<RunReward> reward = stack.CreateReward(state(), c.world, c.amount, 1.0f);
    ASSERT_EQ(reward.has_value(), c.expected.has_value());
    if (!reward) continue;
    EXPECT_EQ(reward->amount, *c.expected);
    EXPECT_EQ(reward->rewardID.UniqueName(), "Currency_Star");
    EXPECT_EQ(reward->rewardType, std::optional<std::int32_t>(RunReward::ENDLESS_REWARD_TYPE));
  }
}

TEST_F(EndlessModeTest, ARunWithOnlyAScoreEarnsExperienceAloneAndOneWithNothingEarnsNoSet) {
  // 1200 points x 0.5 here x the rig's global factor of 1 gives the 600 expected below.
  rig.worlds[0]->xpSettings.worldXPMultiplier = 0.5f;
  const auto mode = Start();
  state().StatTracker()->AddScore(1200);
  state().Finish(DeathReason::Obstacle, EndState::Defeat);
  ASSERT_EQ(rig.factory.made.size(), 1u);
  // Gems and letters were not collected, and they add no zero entries to the set.
  ASSERT_EQ(rig.factory.made[0].size(), 1u);
  EXPECT_EQ(rig.factory.made[0][0].rewardID.UniqueName(), "Currency_Star");
  EXPECT_EQ(rig.factory.made[0][0].amount, 600);
  EXPECT_TRUE(state().RunEarnings().HasUnclaimedRewards());

  // The second run scores nothing, which shows that the 1200 points did not carry over. The
  // factory is not called for it, and the first run's earnings are gone from the state.
  state().StartRun();
  state().Finish(DeathReason::OutOfBounds, EndState::Defeat);
  EXPECT_EQ(rig.factory.made.size(), 1u);
  EXPECT_FALSE(state().RunEarnings().HasUnclaimedRewards());
  EXPECT_EQ(state().RunEarnings().State(), nullptr);
}

TEST_F(EndlessModeTest, GemsAndLettersArePaidInOrderAfterTheExperience) {
  Start();
  state().StatTracker()->AddScore(3);
  state().StatTracker()->AddSoftCurrency(12);
  state().StatTracker()->AddBonusLetterCurrency(2);
  state().Finish(DeathReason::Obstacle, EndState::Defeat);
  ASSERT_EQ(rig.factory.made.size(), 1u);
  // This reference holds only while no further set is made, since another push_back could move the
  // inner vectors.
  const auto& kept = rig.factory.made[0];
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0].rewardID.UniqueName() + " " + std::to_string(kept[0].amount), "Currency_Star 3");
  EXPECT_EQ(kept[1].rewardID.UniqueName() + " " + std::to_string(kept[1].amount), "Currency_Soft 12");
  EXPECT_EQ(kept[2].rewardID.UniqueName() + " " + std::to_string(kept[2].amount), "Currency_Bonus 2");
  // Letters are a plain reward, the formulas' results directed ones.
  EXPECT_FALSE(kept[2].rewardType.has_value());
}

TEST_F(EndlessModeTest, AFinishedRunStoresItsHighScoresAndReportsUnlessTheFirstRunTutorialIsActive) {
  Start();
  state().StatTracker()->AddScore(40);
  state().Finish(DeathReason::Obstacle, EndState::Defeat);
  ASSERT_NE(rig.scores.CurrentWorldHighScores(), nullptr);
  EXPECT_EQ(rig.scores.CurrentWorldHighScores()->highScore, 40);
  EXPECT_EQ(rig.scores.CurrentWorldHighScores()->totalWorldRuns, 1);
  EXPECT_EQ(analytics.sent,
            (std::vector<std::string>{"start Endless_World0", "death Endless_World0", "finish Endless_World0"}));

  // Cleared so that the last comparison sees the second run alone. The tutorial holds back just
  // the finish report: start and death are still sent, and the score of 55 and the rewards are
  // still kept.
  analytics.sent.clear();
  tutorials.active = true;
  state().StartRun();
  state().StatTracker()->AddScore(55);
  state().Finish(DeathReason::Obstacle, EndState::Defeat);
  EXPECT_EQ(rig.scores.CurrentWorldHighScores()->highScore, 55);
  EXPECT_TRUE(state().RunEarnings().HasUnclaimedRewards());
  EXPECT_EQ(analytics.sent, (std::vector<std::string>{"start Endless_World0", "death Endless_World0"}));
}

TEST_F(EndlessModeTest, ARevivedRunCountsPlayTimeOnlyUpToTheCrash) {
  // Close to the world's best: the run qualifies for an offer.
  rig.scores.CurrentWorldHighScores()->highScore = 100;
  const auto mode = Start();
  state().StatTracker()->AddScore(90);
  EXPECT_EQ(tracker.CountLifetimeEndless(), 1);
  EXPECT_TRUE(mode->IsTrackingRunTime());
  rig.engine.StepFrames(10);
  const double ridden = tracker.SecondsPlayedLifetimeEndless();
  EXPECT_GT(ridden, 0.0);
  state().Finish(DeathReason::Obstacle, EndState::Defeat);
  ASSERT_TRUE(state().IsInRun());
  // The offer is open for a while.
  rig.engine.StepFrames(3);
  state().reviveAnswered.Raise(RevivalState::Success);
  EXPECT_TRUE(state().IsRunning());
  rig.engine.StepFrames(10);
  // Exact equality works because neither the 3 frames of the offer nor the 10 after the revive may
  // add anything to the total.
  EXPECT_EQ(tracker.SecondsPlayedLifetimeEndless(), ridden);
  EXPECT_FALSE(mode->IsTrackingRunTime());
  EXPECT_EQ(tracker.CountLifetimeEndless(), 1);
}

TEST_F(EndlessModeTest, WithoutAReviveOfferTheRunEndsAtOnce) {
  Start();
  // With no score and no high score set up, no offer is made, so the run is closed by the time
  // this call returns.
  state().Finish(DeathReason::Obstacle, EndState::Defeat);
  EXPECT_FALSE(state().IsInRun());
}

}  // namespace
}  // namespace flipride
