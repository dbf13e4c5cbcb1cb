/*
 * Exercises the endless mode's revive offer from the choice of a reason, through the price, to the
 * player's answer, with fakes for letters, challenges and analytics. The fixture puts thresholds
 * into the rig's settings and starts a run; a test then sets the run's statistics and either asks
 * a rule directly or calls Offer. An accepted offer raises revivePrompted, and the outcome follows
 * later, when the test raises reviveAnswered. Loops that change the run reset its statistics
 * before each case, since settings, run state and fakes are shared within a test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/modes/EndlessModeRevive.h"
#include "gameplay/modes/EndlessTestSupport.h"
#include "gameplay/modes/IBonusLetterSchedule.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "gameplay/run/ports/ProgressionPorts.h"
#include "gameplay/track/BaseChunkProcess.h"

namespace flipride {
namespace {

// Both a chunk process and a letter schedule, so the one pointer the fixture puts in the container
// can answer the letter questions too.
class FakeLetters : public BaseChunkProcess, public IBonusLetterSchedule {
 public:
  bool unlocked = true;
  std::int32_t letters = 5;
  bool nearby = true;
  void ProcessSpawnedChunk(TrovikChunk&) override {}
  bool HasUnlockedBonusMode() const override { return unlocked; }
  std::int32_t MaxBonusLettersCount() const override { return letters; }
  bool IsLetterNearby(std::int32_t) const override { return nearby; }
};

class FakeChallenges : public IChallengeSlots {
 public:
  std::vector<SlottedChallenge> slotted;
  std::vector<SlottedChallenge> GetSlottedChallenges() const override { return slotted; }
};

// Keeps all events in one list, so a test can check their order across kinds. The video event
// drops its type and text and leaves just "rv".
class RecordingReviveAnalytics : public IReviveAnalytics {
 public:
  std::vector<std::string> sent;
  void SendRewardedVideoOffered(RewardedVideoType, const std::string&) override { sent.push_back("rv"); }
  void SendReviveHighScoreOffered() override { sent.push_back("HighScoreOffered"); }
  void SendReviveChallengeOffered(const std::string& name) override { sent.push_back("ChalRunOffered " + name); }
  void SendReviveBonusOffered() override { sent.push_back("BonusLetterOffered"); }
  void SendNoReviveIncentiveOffered() override { sent.push_back("NoneOffered"); }
  void SendReviveHighScoreUsed() override { sent.push_back("HighScoreUsed"); }
  void SendReviveChallengeUsed(const std::string& name) override { sent.push_back("ChalRunUsed " + name); }
  void SendReviveBonusUsed() override { sent.push_back("BonusLetterUsed"); }
  void SendNoReviveIncentiveUsed() override { sent.push_back("NoneUsed"); }
};

SlottedChallenge TrackedChallenge(float progress) {
  SlottedChallenge c;
  c.slot = 1;
  c.className = "FlipsChallenge";
  c.isGameChallenge = c.isTrackedRunMode = c.canTriggerRevive = c.useSteps = true;
  c.setup = SlottedChallenge::SetupType::XYZ;
  c.stepProgress = progress;
  return c;
}

class EndlessReviveTest : public ::testing::Test {
 protected:
  EndlessReviveTest() {
    revive().runState = &state();
    revive().highScore.chance = 0.8f;
    revive().challenge.chance = 0.75f;
    revive().bonusLetters = 1;
    revive().minimumDistance = 30;
    revive().hardCurrencyReviveSettings.amount = 10;
    // Locked by default, because an unlocked letter rule is tried first and would hide the other
    // reasons.
    letters.unlocked = false;
    rig.container->endlessChunkProcess = &letters;
    state().SetNewMode(std::make_shared<runtest::RecordingMode>("Run", nullptr));
    state().StartRun();
  }

  RunState& state() { return rig.run.state; }
  EndlessReviveSettings& revive() { return rig.settings.revive; }
  StatisticsTrackerState& stats() { return *state().StatTracker(); }
  void SetHighScore(std::int32_t best) { rig.scores.CurrentWorldHighScores()->highScore = best; }
  // Dereferences the result unchecked: a run with no reason still yields an object, with reason
  // None.
  ReviveQualification Reason() { return revive().CheckAllReviveQualifications(state())->reason; }

  // Offers through the revive flow and counts the two actions.
  bool Offer() {
    // Returns whether an offer was made. The two callbacks run only once an answer is raised, so
    // both counters are still unchanged when this returns.
    return EndlessModeRevive::ResumeWithRevive(
        state(), revive(), [this] { ++died; }, [this] { ++revived; });
  }

  endlesstest::EndlessRig rig;
  FakeLetters letters;
  FakeChallenges challenges;
  // Declared after the fake it points to, so it is destroyed first and the port never outlasts its
  // target.
  ScopedPort<IChallengeSlots> challengePort{&challenges};
  RecordingReviveAnalytics analytics;
  ScopedPort<IReviveAnalytics> analyticsPort{&analytics};
  int died = 0;
  int revived = 0;
};

// With a best of 1000 and a chance of 0.8, 800 is the lowest score that qualifies. Reaching the
// best ends the offer, as there is nothing left to beat. 995 is 99.5 percent and shows as 100 but
// still qualifies, because the score itself is compared and not the rounded percentage.
TEST_F(EndlessReviveTest, TheHighScoreIncentiveNeedsTheChanceAndStaysBelowTheBest) {
  struct Case {
    std::int32_t score;
    bool reached;
    std::int32_t progress;
  } cases[] = {{800, true, 80}, {799, false, 0}, {1000, false, 0}, {1001, false, 0}, {995, true, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    const auto result =
        EndlessReviveSettings::Qualifies(revive().highScore, 0.0f, 1000.0f, static_cast<float>(c.score));
    EXPECT_EQ(result.reached, c.reached);
    if (c.reached) {
      EXPECT_EQ(result.percentage, c.progress);
    }
  }
  // A world without a best score never offers it.
  EXPECT_FALSE(revive().QualifiesWithScore(0.0f, 10.0f).reached);
}

// Earlier cases leave several rules reachable at once, so the expected reason shows which is tried
// first. In the first, 4 of 5 letters, 900 of 1000 points, a challenge at 0.8 and a distance of
// 100 all qualify, and the letters win. The last case shows that the minimum distance does not
// hold back a score incentive.
TEST_F(EndlessReviveTest, TheRulesAreTriedInOrderAndTheFirstReachedDecides) {
  struct Case {
    const char* name;
    bool letters;
    std::int32_t best;
    std::int32_t score;
    float distance;
    bool challenge;
    ReviveQualification expected;
  } cases[] = {
      {"letters before the high score", true, 1000, 900, 100.0f, true, ReviveQualification::BonusMeter},
      {"high score before challenges", false, 1000, 900, 100.0f, true, ReviveQualification::Score},
      {"challenge before distance", false, 0, 900, 100.0f, true, ReviveQualification::Challenge},
      {"distance exactly the minimum", false, 0, 0, 30.0f, false, ReviveQualification::Distance},
      {"just short of the minimum", false, 0, 0, 29.9f, false, ReviveQualification::None},
      {"an incentive below the minimum", false, 1000, 900, 5.0f, false, ReviveQualification::Score},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    letters.unlocked = c.letters;
    SetHighScore(c.best);
    state().RunResetStats();
    stats().AddScore(c.score);
    stats().SetDistance(c.distance);
    // One letter short of a set.
    stats().AddBonusLetterCurrency(4);
    challenges.slotted =
        c.challenge ? std::vector<SlottedChallenge>{TrackedChallenge(0.8f)} : std::vector<SlottedChallenge>{};
    EXPECT_EQ(Reason(), c.expected);
  }
  // Relies on the last case having left letters locked and no challenge slotted. Progress is 800 /
  // 1000 = 80 for the score, then 45 / 30 = 150 for the distance, which is not capped at 100.
  SetHighScore(1000);
  state().RunResetStats();
  stats().AddScore(800);
  EXPECT_EQ(revive().CheckAllReviveQualifications(state())->progress, 80);
  SetHighScore(0);
  stats().SetDistance(45.0f);
  EXPECT_EQ(revive().CheckAllReviveQualifications(state())->progress, 150);
}

// A set is 5 letters and one may be missing. Holding 4 leaves 1 missing and qualifies if a letter
// is near; holding 3 leaves 2 and fails. A full set still counts as reached, with percentage 0.
// The percentage is filled in even when the rule is not reached.
TEST_F(EndlessReviveTest, TheLetterIncentiveNeedsALetterNearbyAndFewLettersMissing) {
  letters.unlocked = true;
  struct Case {
    std::int32_t held;
    bool nearby;
    bool reached;
  } cases[] = {{4, true, true}, {3, true, false}, {4, false, false}, {5, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.held) + (c.nearby ? " nearby" : " far"));
    state().RunResetStats();
    stats().AddBonusLetterCurrency(c.held);
    letters.nearby = c.nearby;
    const auto result = revive().QualifiesWithBonusMeter();
    EXPECT_EQ(result.reached, c.reached);
    EXPECT_EQ(result.percentage, (5 - c.held) * 100);
  }
}

// The 0.75 limit is inclusive. Progress of 0.995 rounds to 100 and is refused for an ordinary
// challenge, unlike the score rule, but accepted for one in a row whose current value is 1.
TEST_F(EndlessReviveTest, AChallengeCountsByItsStepProgressOrItsInARowRule) {
  struct Case {
    const char* name;
    float progress;
    bool inARow;
    std::int32_t value;
    bool reached;
  } cases[] = {
      {"far enough", 0.75f, false, 0, true},
      {"not far enough", 0.74f, false, 0, false},
      {"rounds to 100 without in a row", 0.995f, false, 0, false},
      {"rounds to 100 in a row", 0.995f, true, 1, true},
      {"in a row not begun", 0.1f, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlottedChallenge challenge = TrackedChallenge(c.progress);
    challenge.inARow = c.inARow;
    challenge.currentValue = c.value;
    EXPECT_EQ(revive().QualifiesWithChallenge(challenge).reached, c.reached);
  }
  // Each of these three has enough progress at 0.8 and is refused for its own reason: completed,
  // not allowed to trigger a revive, or an XZ setup with objectiveZ at 2. The fourth, at 0.9, is
  // then found behind them, so unfit slots do not end the search.
  SlottedChallenge done = TrackedChallenge(0.8f);
  done.isCompleted = true;
  SlottedChallenge untracked = TrackedChallenge(0.8f);
  untracked.canTriggerRevive = false;
  SlottedChallenge xz = TrackedChallenge(0.8f);
  xz.setup = SlottedChallenge::SetupType::XZ;
  xz.objectiveZ = 2;
  challenges.slotted = {done, untracked, xz};
  EXPECT_FALSE(revive().QualifiesWithChallenges().reached);
  challenges.slotted.push_back(TrackedChallenge(0.9f));
  const auto q = revive().CheckAllReviveQualifications(state());
  ASSERT_EQ(q->reason, ReviveQualification::Challenge);
  ASSERT_TRUE(q->challengeSlot.has_value());
  EXPECT_EQ(q->challengeSlot->challengeClassName, "FlipsChallenge");
  EXPECT_EQ(q->progress, 90);
}

// The price is the base times two for each claimed revive: 10 after two is 10 * 2 * 2 = 40. Forty
// doublings would overflow 32 bits, so the result stops at the largest int32 instead of wrapping.
TEST_F(EndlessReviveTest, TheHardPriceDoublesWithEveryReviveTakenAndSaturates) {
  const std::int32_t max = std::numeric_limits<std::int32_t>::max();
  struct Case {
    std::int32_t base;
    int taken;
    std::int32_t price;
  } cases[] = {{10, 0, 10}, {10, 1, 20}, {10, 2, 40}, {10, 40, max}, {max, 1, max}, {0, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.base) + " after " + std::to_string(c.taken));
    state().RunResetStats();
    revive().hardCurrencyReviveSettings.amount = c.base;
    for (int i = 0; i < c.taken; ++i) stats().AddReviveClaimResult(true, 1.0f);
    const PaymentDefinition price = revive().GetHardDefinition();
    EXPECT_EQ(price.amount, c.price);
    // A copy: the configured price stays.
    EXPECT_EQ(revive().hardCurrencyReviveSettings.amount, c.base);
  }
}

TEST_F(EndlessReviveTest, ACancelledRunOrOneThatDoesNotQualifyGetsNoOffer) {
  int prompts = 0;
  state().revivePrompted.AddListener(ZK::Callback<>::Bind(this, [&prompts] { ++prompts; }));
  // Far enough to qualify by distance, so the refusal below can only come from the cancelled run.
  stats().SetDistance(100.0f);
  state().RunEndState()->deathReason = DeathReason::RunCancel;
  EXPECT_FALSE(Offer());
  state().RunEndState()->deathReason = DeathReason::Obstacle;
  stats().SetDistance(10.0f);
  EXPECT_FALSE(Offer());
  EXPECT_EQ(prompts, 0);
  EXPECT_EQ(stats().Revives(), 0);
  EXPECT_TRUE(analytics.sent.empty());
}

// Each case is answered twice. The second answer is a Success, which would revive a cancelled or
// timed-out run if the flow still listened after the first.
TEST_F(EndlessReviveTest, TheAnswerIsHandledOnceAndOnlySuccessRevives) {
  struct Case {
    RevivalState answer;
    int died;
    int revived;
    std::vector<std::string> sent;
  } cases[] = {
      {RevivalState::Success, 0, 1, {"rv", "NoneOffered", "NoneUsed"}},
      {RevivalState::Cancelled, 1, 0, {"rv", "NoneOffered"}},
      {RevivalState::Timeout, 1, 0, {"rv", "NoneOffered"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumToName(c.answer));
    state().RunResetStats();
    died = revived = 0;
    analytics.sent.clear();
    stats().SetDistance(40.0f);
    int prompts = 0;
    const auto prompted = ZK::Callback<>::Bind(this, [&prompts] { ++prompts; });
    state().revivePrompted.AddListener(prompted);
    ASSERT_TRUE(Offer());
    EXPECT_EQ(prompts, 1);
    // The revive is counted when it is offered; RevivesClaimed below grows only on success.
    EXPECT_EQ(stats().Revives(), 1);
    EXPECT_EQ(stats().LastReviveQualification()->reason, ReviveQualification::Distance);
    EXPECT_EQ(died + revived, 0);
    state().reviveAnswered.Raise(c.answer);
    state().reviveAnswered.Raise(RevivalState::Success);
    EXPECT_EQ(died, c.died);
    EXPECT_EQ(revived, c.revived);
    EXPECT_EQ(stats().RevivesClaimed(), c.revived);
    EXPECT_FLOAT_EQ(stats().LastReviveDismissTime(), 1.0f);
    EXPECT_EQ(analytics.sent, c.sent);
    // The callback writes to this iteration's prompts, so it must go before that variable does, or
    // the next offer would call it.
    state().revivePrompted.RemoveListener(prompted);
  }
  EXPECT_EQ(state().reviveAnswered.DataListenerCount(), 0u);
}

TEST_F(EndlessReviveTest, AChallengeOfferReportsTheChallenge) {
  challenges.slotted = {TrackedChallenge(0.8f)};
  ASSERT_TRUE(Offer());
  state().reviveAnswered.Raise(RevivalState::Success);
  EXPECT_EQ(analytics.sent,
            (std::vector<std::string>{"rv", "ChalRunOffered FlipsChallenge", "ChalRunUsed FlipsChallenge"}));
}

}  // namespace
}  // namespace flipride
