/*
 * Covers the rules that challenges share whatever their kind: lockout times, texts, order, state
 * changes, claims, saving and step progress. A test adds challenges to a rig, changes settings or
 * saved states, and then starts the rig, which puts the first challenge into the open slot. From
 * there runs, direct calls or clock moves drive the challenge through Active, Completed and
 * Claimed. Anything meant to be read at the start, such as a stored state, has to be in place
 * before Start.
 */
#include <gtest/gtest.h>

#include "engine/localization/Localization.h"
#include "engine/localization/TermTable.h"
#include "progression/ChallengeTestSupport.h"
#include "support/DevLogLines.h"

namespace flipride {
namespace {

using progressiontest::ChallengeRig;
using progressiontest::Objective;

TEST(ChallengeLockoutTest, TheTableGivesTheTimeOfTheFirstRowThatApplies) {
  ChallengeRig rig;
  const ZK::TimeSpan none, hour = ZK::TimeSpan::FromHours(1), four = ZK::TimeSpan::FromHours(4),
                           most = ZK::TimeSpan::FromHours(8);
  // A row applies to counts below its own number. With rows 3, 6 and 10, the counts 1 and 2 give
  // no time, 3 to 5 an hour, 6 to 9 four hours, and 10 upwards the maximum of eight.
  const ZK::TimeSpan expected[] = {none, none, hour, hour, hour, four, four, four, four, most, most, most};
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(rig.settings.GetChallengeTimeOut(n).Span(), expected[n - 1]);
  }
  // A row of 0 applies to every count, wherever it stands.
  rig.settings.challengeTimeout.challengeTimeouts.insert(rig.settings.challengeTimeout.challengeTimeouts.begin() + 1,
                                                         {0, ZK::TimeSpan::FromMinutes(5)});
  // The count 40 is past the row of 3, so the inserted row of 0 is the next one looked at and wins
  // with 5 minutes; without it the result would be 8 hours.
  EXPECT_EQ(rig.settings.GetChallengeTimeOut(40).Span(), ZK::TimeSpan::FromMinutes(5));
}

TEST(ChallengeTextTest, PlaceholdersAreReplacedAndAMissingTranslationIsNamed) {
  engine::TermTable table;
  table.language = "English";
  table.terms = {{"Challenges/Test", "Land {[X]} flips below {[Y]} in {[Z]} runs, {[X]} in all"}};
  // The tables are shared by the whole process. Clearing first keeps terms of other tests out, and
  // clearing at the end drops this table, which was passed by address and dies with the test.
  engine::Localization::Clear();
  engine::Localization::AddTable(&table);
  ChallengeRig rig;
  auto& challenge = rig.Add<LandFlipsChallenge>("CH_Text", Objective(ChallengeSetupType::XYZ, 3, 7, 2));
  challenge.localizedDescription = engine::LocalizedString("Challenges/Test");
  rig.Start();
  // X is 3, Y is 7 and Z is 2. X stands twice in the text, so both places must be filled, while
  // the description text below keeps its placeholders.
  EXPECT_EQ(challenge.GetUiText(), "Land 3 flips below 7 in 2 runs, 3 in all");
  EXPECT_EQ(challenge.GetDescriptionText(), "Land {[X]} flips below {[Y]} in {[Z]} runs, {[X]} in all");
  challenge.localizedDescription = engine::LocalizedString("Challenges/Absent");
  EXPECT_EQ(challenge.GetUiText(), "Missing description for CH_Text");
  engine::Localization::Clear();
}

TEST(ChallengeOrderTest, AnOrderWithARepeatAndAnUnknownIdYieldsEachChallengeOnce) {
  ChallengeRig rig;
  for (const char* id : {"A", "B", "C", "D"}) rig.Add<PlayRunsChallenge>(id, Objective(ChallengeSetupType::X, 1));
  rig.collection.challengeOrder = {"C", "Nope", "A", "C"};
  rig.Start();
  std::vector<std::string> ids;
  for (const BaseChallenge* c : rig.collection.GetOrderedChallenges()) ids.push_back(c->SaveName());
  // C and A come from the order, the unknown id and the second C are skipped, and the unlisted B
  // and D follow in the order they were added.
  EXPECT_EQ(ids, (std::vector<std::string>{"C", "A", "B", "D"}));
  EXPECT_TRUE(rig.collection.ContainsChallenge("D"));
  EXPECT_FALSE(rig.collection.ContainsChallenge("Nope"));
}

TEST(ChallengeStateTest, CompletingOutsideActiveIsRefusedWithTheMessage) {
  ChallengeRig rig;
  auto& first = rig.Add<PlayRunsChallenge>("CH_First", Objective(ChallengeSetupType::X, 1));
  auto& waiting = rig.Add<PlayRunsChallenge>("CH_Waiting", Objective(ChallengeSetupType::X, 1));
  rig.Start();
  // One slot is open at the start, so the first challenge becomes active and the second one waits
  // as Inactive.
  ASSERT_TRUE(first.IsActive());
  testsupport::DevLogLines log;
  waiting.Complete();
  EXPECT_EQ(waiting.ChallengeState(), ChallengeState::Inactive);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Challenge",
                      "Tried to complete the challenge CH_Waiting even though it was no longer in the Active state!"),
            1u);
  // The reset reason follows the state: a waiting challenge has none to offer, an active one can
  // be skipped.
  EXPECT_EQ(waiting.GetResetReason(), ChallengeReset::Invalid);
  EXPECT_EQ(first.GetResetReason(), ChallengeReset::ChallengeSkip);
}

// A stored completion after now, up to the calendar's last day, would lock
// the challenge out for ever: the lockout counts from now, with one line.
TEST(ChallengeClaimTest, AStoredCompletionAfterNowLocksOutFromNowWithOneLine) {
  for (const ZK::DateTime stored :
       {ZK::DateTime::MaxValue, ZK::DateTime(9999, 12, 31, 0, 0, 0, ZK::DateTimeKind::Utc)}) {
    SCOPED_TRACE(stored.ToString());
    ChallengeRig rig;
    auto& claimed = rig.Add<PlayRunsChallenge>("CH_Claimed", Objective(ChallengeSetupType::X, 1));
    rig.Add<PlayRunsChallenge>("CH_Next", Objective(ChallengeSetupType::X, 9));
    auto state = std::make_shared<BaseChallengeSaveState>();
    // The state of a challenge that was claimed while in slot 0: goal reached, with an hour of
    // lockout counted from the completion time.
    state->currentChallengeState = ChallengeState::Claimed;
    state->assignedSlot = 0;
    state->goal = 1;
    state->current = 1;
    state->completeTime = stored;
    state->lockoutTime = ZK::TimeSpanSerializable(ZK::TimeSpan::FromHours(1));
    rig.saved.Data().states.Set("CH_Claimed", state);
    // Capturing begins before Start, because the stored time is corrected and reported while the
    // rig starts.
    testsupport::DevLogLines log;
    rig.Start();
    EXPECT_EQ(claimed.CompleteTime(), rig.clock.now());
    EXPECT_EQ(claimed.lockoutTimeRemaining(), ZK::TimeSpan::FromHours(1));
    EXPECT_EQ(log.Count(engine::LogType::Error, "Save", "Challenges: saved CH_Claimed.completeTime"), 1u);
    // Two hours outlast the one-hour lockout, so it ends as usual; counted from the stored year
    // 9999 it would still hold.
    rig.clock.Advance(ZK::TimeSpan::FromHours(2));
    EXPECT_FALSE(claimed.IsLockedOut());
  }
}

TEST(ChallengeClaimTest, AClaimGrantsUnderTheMissionTagAndASkippedOneHasNoLockout) {
  ChallengeRig rig;
  auto& played = rig.Add<PlayRunsChallenge>("CH_Played", Objective(ChallengeSetupType::X, 1));
  rig.Add<PlayRunsChallenge>("CH_Next", Objective(ChallengeSetupType::X, 9));
  rig.Start();
  // With this one the fourth completion of the day: the fifth row count,
  // locked for an hour.
  rig.saved.SetChallengesCompletedToday(3);
  rig.StartRun();
  rig.EndRun();
  ASSERT_TRUE(played.IsCompleted());
  played.ClaimRewards();
  // One claim grants two rewards, of 5 and of 1, both under "Mission_" followed by the challenge's
  // save name.
  EXPECT_EQ(rig.reward.sources, (std::vector<std::string>{"Mission_CH_Played x5", "Mission_CH_Played x1"}));
  EXPECT_EQ(played.lockoutTime(), ZK::TimeSpan::FromHours(1));
  EXPECT_TRUE(played.IsLockedOut());
  // Claiming again changes nothing.
  played.ClaimRewards();
  EXPECT_EQ(rig.reward.sources.size(), 2u);

  ChallengeRig skip;
  auto& skipped = skip.Add<PlayRunsChallenge>("CH_Skipped", Objective(ChallengeSetupType::X, 5));
  skip.Start();
  // With 8 completions before it, a played challenge would be locked for 8 hours, so a lockout of
  // zero can only come from the skip.
  skip.saved.SetChallengesCompletedToday(8);
  skipped.ForceComplete();
  skipped.ClaimRewards();
  EXPECT_EQ(skipped.lockoutTime(), ZK::TimeSpan());
}

// The lockout of a claim is the table's time for the completions of the day,
// this one included, plus one: rows (3, 0), (6, 1 h), (10, 4 h), then 8 h.
TEST(ChallengeClaimTest, TheLockoutIsTheTimeOfTheNextCountAtEveryBoundary) {
  struct Case {
    std::int32_t completedBefore;
    ZK::TimeSpan lockout;
  };
  // The values sit on both sides of each boundary. With 0 before, the looked-up count is 0 + 1 + 1
  // = 2, below 3, so there is no lockout; with 1 before it is 3, which falls to the row of 6 and
  // gives an hour. In the same way 3 and 4 give counts 5 and 6, and 7 and 8 give 9 and 10.
  for (const Case& c : {Case{0, ZK::TimeSpan()}, Case{1, ZK::TimeSpan::FromHours(1)},
                        Case{3, ZK::TimeSpan::FromHours(1)}, Case{4, ZK::TimeSpan::FromHours(4)},
                        Case{7, ZK::TimeSpan::FromHours(4)}, Case{8, ZK::TimeSpan::FromHours(8)}}) {
    SCOPED_TRACE(c.completedBefore);
    ChallengeRig rig;
    auto& played = rig.Add<PlayRunsChallenge>("CH_Played", Objective(ChallengeSetupType::X, 1));
    rig.Start();
    rig.saved.SetChallengesCompletedToday(c.completedBefore);
    rig.StartRun();
    rig.EndRun();
    ASSERT_TRUE(played.IsCompleted());
    // The completion is counted when the run ends, before the claim, so the claim adds just one
    // more for its lookup.
    ASSERT_EQ(rig.saved.ChallengesCompletedToday(), c.completedBefore + 1);
    played.ClaimRewards();
    EXPECT_EQ(played.lockoutTime(), c.lockout);
  }
}

// A jump's progress is saved on its own; the end of the run marks the save
// for other reasons, so the check comes before it.
TEST(ChallengeProgressTest, ProgressShortOfTheGoalMarksTheSave) {
  ChallengeRig rig;
  auto& flips = rig.Add<LandFlipsChallenge>("CH_Flips", Objective(ChallengeSetupType::X, 5));
  rig.Start();
  ASSERT_TRUE(flips.IsActive());
  rig.StartRun();
  // Cleared after the run has started, so that a mark left by the start cannot pass for the jump's
  // own.
  rig.saved.SetIsDirtySaveData(false);
  JumpData jump;
  jump.flips.forwardFlips = 2;
  rig.run.state.CompleteJump(jump);
  ASSERT_EQ(flips.CurrentStepValue(), 2);
  ASSERT_FALSE(flips.IsCompleted());
  EXPECT_TRUE(rig.saved.IsDirtySaveData());
}

TEST(ChallengeStepTest, AnXyValueAboveTheBandShowsNoProgress) {
  ChallengeRig rig;
  auto& band = rig.Add<ScoreChallenge>("CH_Band", Objective(ChallengeSetupType::XY, 100, 150));
  rig.Start();
  band.SetCurrentValue(120);
  // The progress is measured against the lower bound and not capped: 120 / 100 is 1.2. Above the
  // upper bound of 150 the value no longer fits the band, so 160 shows 0.
  EXPECT_FLOAT_EQ(band.StepProgress(), 1.2f);
  band.SetCurrentValue(160);
  EXPECT_FLOAT_EQ(band.StepProgress(), 0.0f);
}

}  // namespace
}  // namespace flipride
