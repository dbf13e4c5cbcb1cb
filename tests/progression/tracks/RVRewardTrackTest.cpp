/*
 * Drives a five-step reward track with raised video events and reads the outcome from its
 * progress, the analytics events, the reward journal and the save handler. The fixture wires these
 * together once: the reward, then the track with its steps and save handler, then the track
 * collection that starts it. Without a trusted clock the day can't be reset; the last two tests
 * install a fixed clock whose local time decides which day it is.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/Port.h"
#include "economy/rewards/RewardTracks.h"
#include "economy/rewards/Rewards.h"
#include "engine/platform/Log.h"
#include "progression/ProgressionTestSupport.h"
#include "progression/tracks/RVRewardTrack.h"
#include "progression/tracks/RewardedVideoEvents.h"
#include "support/FixedTrustedClock.h"

namespace {

using progressiontest::JournalReward;

// Five steps reached at 1..5 watched videos, indexes 1..5, paying "Gem".
class RVRewardTrackTest : public ::testing::Test {
 protected:
  RVRewardTrackTest() {
    rewards.assets.emplace();
    rewards.assets->emplace_back(&gem);
    rewards.Initialize();
    track.SetName("RVRewardTrack");
    track.placementOverride = "RVRewardTrack";
    // Amount, required count, id and index all equal the step's number, so steps[2] is the third
    // step: reached at 3 videos and paying 3.
    for (std::uint32_t i = 1; i <= 5; ++i) {
      flipride::RewardTrack::Step step;
      step.SetID("Gem");
      step.amount = static_cast<std::int32_t>(i);
      step.required = i;
      step.id = i;
      step.index = i;
      track.steps.push_back(step);
    }
    saveHandler.CreateNewSaveData();
    track.saveHandler = &saveHandler;
    tracks.assets = std::vector<engine::Ref<flipride::RewardTrack>>{&track};
    tracks.Initialize();
    tracks.LoadSaveDataWrapper(std::nullopt);
  }
  static void Watch(int times) {
    for (int i = 0; i < times; ++i) flipride::RewardedVideoEvents::onSuccessfullyWatchedRv.Raise();
  }

  std::vector<std::string> journal;
  // Writes its grants into journal, so journal has to be declared first.
  JournalReward gem{"Gem", journal};
  flipride::Rewards rewards;
  flipride::RVRewardTrack track;
  flipride::RVRewardTrackSaveHandler saveHandler;
  flipride::RewardTracks tracks;
  progressiontest::JournalAnalytics analytics;
  flipride::ScopedPort<flipride::IRankAnalytics> port{&analytics};
};

TEST_F(RVRewardTrackTest, EachWatchedVideoIsOneStepAndEachNewUnlockIsReportedOnce) {
  Watch(3);
  EXPECT_EQ(track.CurrentProgress(), 3u);
  EXPECT_EQ(analytics.events, (std::vector<std::string>{"RvRewardTrack:Unlocked:Tier1", "RvRewardTrack:Unlocked:Tier2",
                                                        "RvRewardTrack:Unlocked:Tier3"}));
  int claimed = 0;
  track.onClaimedStep.AddListener(ZK::Callback<>::From([&] { ++claimed; }));
  EXPECT_TRUE(track.ClaimReward(track.steps[2]));
  // The second claim is refused without side effects: the journal still has one line and the
  // listener has run once.
  EXPECT_FALSE(track.ClaimReward(track.steps[2]));
  EXPECT_EQ(journal, (std::vector<std::string>{"Gem 3 RVRewardTrack"}));
  EXPECT_EQ(claimed, 1);
  EXPECT_EQ(analytics.events.back(), "RvRewardTrack:Claimed:Tier3");
  analytics.events.clear();
  // Three more on top of 3 would be 6; progress stops at 5 and just the two new tiers are
  // reported.
  Watch(3);
  EXPECT_EQ(track.CurrentProgress(), 5u) << "a full track takes no more";
  EXPECT_EQ(analytics.events,
            (std::vector<std::string>{"RvRewardTrack:Unlocked:Tier4", "RvRewardTrack:Unlocked:Tier5"}));
}

TEST_F(RVRewardTrackTest, TheDayResetsOnlyWhileTrustedTimeIsValid) {
  Watch(2);
  // No trusted clock is installed in the tests: the time is not valid.
  track.ResetTrackAndDay();
  EXPECT_EQ(track.CurrentProgress(), 2u);
  EXPECT_FALSE(track.IsDayDifferent());
  EXPECT_GT(track.TimeLeft().TotalSeconds(), 0.0);
  EXPECT_LE(track.TimeLeft().TotalHours(), 24.0);
}

TEST_F(RVRewardTrackTest, ANewDayWithTrustedTimeStartsTheTrackOver) {
  using ZK::DateTime;
  testsupport::FixedTrustedClock clock{DateTime(2026, 3, 10, 12, 0, 0, ZK::DateTimeKind::Utc)};
  clock.SetLocal(DateTime(2026, 3, 10, 20, 30, 0, ZK::DateTimeKind::Local));
  track.ResetTrackAndDay();
  ASSERT_FALSE(track.IsDayDifferent());
  Watch(3);
  ASSERT_TRUE(track.ClaimReward(track.steps[0]));
  // From 20:30 local time to midnight is 3.5 hours; counted from the clock's 12:00 UTC it would be
  // 12.
  EXPECT_DOUBLE_EQ(track.TimeLeft().TotalHours(), 3.5);

  // Just after local midnight it is another day; the reset clears the
  // progress and the claims, unclaimed steps included, and starts the count
  // down again from the new day.
  clock.SetLocal(DateTime(2026, 3, 11, 0, 0, 1, ZK::DateTimeKind::Local));
  EXPECT_TRUE(track.IsDayDifferent());
  track.ResetTrackAndDay();
  EXPECT_FALSE(track.IsDayDifferent());
  EXPECT_EQ(track.CurrentProgress(), 0u);
  EXPECT_FALSE(track.IsClaimed(track.steps[0]));
  EXPECT_TRUE(track.UnclaimedSteps().empty());
  EXPECT_EQ(saveHandler.LastDayShown(), DateTime(2026, 3, 11, 0, 0, 0, ZK::DateTimeKind::Local));
  // One second past midnight leaves about 23.9997 hours, inside the tolerance.
  EXPECT_NEAR(track.TimeLeft().TotalHours(), 24.0, 0.001);
  analytics.events.clear();
  Watch(1);
  EXPECT_EQ(analytics.events, (std::vector<std::string>{"RvRewardTrack:Unlocked:Tier1"})) << "a new day unlocks anew";
}

// A stored day after today, up to the calendar's last day, neither throws nor
// holds the track: one line, and the day is today.
TEST_F(RVRewardTrackTest, AStoredDayAfterTodayCountsAsTodayWithOneLine) {
  using ZK::DateTime;
  testsupport::FixedTrustedClock clock{DateTime(2026, 3, 10, 12, 0, 0, ZK::DateTimeKind::Utc)};
  clock.SetLocal(DateTime(2026, 3, 10, 20, 30, 0, ZK::DateTimeKind::Local));
  // MaxValue and 31 December 9999 have no day after them, so adding a day to either would
  // overflow; the third is an ordinary date two days ahead.
  for (const DateTime stored : {DateTime::MaxValue, DateTime(9999, 12, 31, 0, 0, 0, ZK::DateTimeKind::Local),
                                DateTime(2026, 3, 12, 0, 0, 0, ZK::DateTimeKind::Local)}) {
    SCOPED_TRACE(stored.ToString());
    saveHandler.State()->lastDayShown = stored;
    // Cleared so that the dirty flag checked below can come just from the correction in this pass.
    saveHandler.SetIsDirtySaveData(false);
    engine::LogCapture log;
    EXPECT_DOUBLE_EQ(track.TimeLeft().TotalHours(), 3.5);
    EXPECT_FALSE(track.IsDayDifferent());
    EXPECT_EQ(saveHandler.LastDayShown(), DateTime(2026, 3, 10, 0, 0, 0, ZK::DateTimeKind::Local));
    EXPECT_TRUE(saveHandler.IsDirtySaveData());
    // Three calls above look at the day, yet one error is logged: the correction is stored, so the
    // later calls find today and have nothing to report.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
  }
}

}  // namespace
