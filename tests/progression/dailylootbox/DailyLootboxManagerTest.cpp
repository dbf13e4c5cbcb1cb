/*
 * Checks the daily box: flips earn experience, experience sets the level, and the first check on a
 * later day freezes the result as one box to claim. Jumps come in through the run state's event,
 * day changes through the shared ticker, and a claim goes out to the inbox. The device clock is
 * overridden throughout, so moving the time does nothing until a tick or a direct check looks at
 * it. From the roll-over to the claim two amounts exist side by side, the frozen one and that of
 * the new day.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/DeviceClock.h"
#include "core/util/Port.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"
#include "gameplay/run/RunState.h"
#include "progression/ManualTicker.h"
#include "progression/dailylootbox/DailyLootboxManager.h"
#include "progression/dailylootbox/RecordingLootboxInbox.h"

namespace {

using flipride::DailyLootboxManager;
using ZK::DateTime;

// Levels needing {0, 10, 20, 40} experience, boxes B0..B3, on a device clock
// the test sets (local time).
class DailyLootboxManagerTest : public ::testing::Test {
 protected:
  DailyLootboxManagerTest() {
    SetLocal(DateTime(2026, 3, 10, 12, 0, 0, ZK::DateTimeKind::Local));
    saved.CreateNewSaveData();
  }
  // The override is global, so it has to be removed or later tests would keep this fixed time.
  ~DailyLootboxManagerTest() override { ZK::DeviceClock::Override({}); }

  // The clock hands out UTC, so the local time is converted first; that puts midnight at the right
  // moment in any time zone of the machine.
  static void SetLocal(DateTime local) {
    const DateTime utc = local.ToUniversalTime();
    ZK::DeviceClock::Override([utc] { return utc; });
  }
  DailyLootboxManager& Make() {
    engine::GameObject* object = engine::GameObject::Create("Daily");
    auto* made = object->AddComponent<DailyLootboxManager>();
    made->runState = &run;
    made->saveData = &saved;
    // Costs from one level to the next, not totals: the levels begin at 0, 10, 30 and 70
    // experience.
    std::uint32_t xp[] = {0, 10, 20, 40};
    for (int i = 0; i < 4; ++i) made->lootboxXpDefinitions.push_back({xp[i], "B" + std::to_string(i)});
    // Called last, as it already looks at the saved day and may roll it over. A test that needs a
    // certain saved day or experience has to set it before Make.
    made->Awake();
    return *made;
  }
  // Raises the event directly, so no run has to be started.
  void Jump(int flips, bool perfect) {
    flipride::JumpData jump;
    jump.flips.forwardFlips = flips;
    jump.perfect = perfect;
    run.jumpCompleted.Raise(jump);
  }

  engine::HeadlessEngine engine;
  flipride::RunState run;
  flipride::DailyLootboxSaveHandler saved;
  progressiontest::RecordingLootboxInbox inbox;
  flipride::ScopedPort<flipride::ILootboxInbox> inboxPort{&inbox};
  progressiontest::ManualTicker ticker;
};

TEST_F(DailyLootboxManagerTest, LevelsAndTheBarFollowTheExperience) {
  DailyLootboxManager& daily = Make();
  struct Case {
    std::uint32_t xp;
    std::int32_t level;
    std::uint32_t current, needed;
  };
  // 29 is 19 past the start of level 1, out of the 20 that lead to level 2. At 70 the last level
  // is reached, and the bar shows a full 40 of 40 since no further level follows.
  for (const Case& c :
       {Case{0, 0, 0, 10}, Case{10, 1, 0, 20}, Case{29, 1, 19, 20}, Case{30, 2, 0, 40}, Case{70, 3, 40, 40}}) {
    SCOPED_TRACE(c.xp);
    saved.SetXP(c.xp);
    EXPECT_EQ(daily.GetCurrentLevel(), c.level);
    EXPECT_EQ(daily.GetCurrentProgress(), std::make_pair(c.current, c.needed));
  }
  EXPECT_TRUE(daily.IsMaxLevel());
}

TEST_F(DailyLootboxManagerTest, FlipsEarnExperiencePerfectLandingsDouble) {
  DailyLootboxManager& daily = Make();
  int levelUps = 0;
  daily.onLeveledUp.AddListener(ZK::Callback<>::From([&] { ++levelUps; }));
  // 3 flips doubled give 6. A perfect landing without flips doubles 0 and adds nothing, and 4
  // plain flips then reach exactly 10, which is enough for level 1.
  Jump(3, true);
  EXPECT_EQ(saved.XP(), 6u);
  Jump(0, true);
  EXPECT_EQ(saved.XP(), 6u);
  EXPECT_EQ(levelUps, 0);
  Jump(4, false);
  EXPECT_EQ(saved.XP(), 10u);
  EXPECT_EQ(levelUps, 1);
}

// Each change of the box reaches the next save: a day's flips, the
// roll-over at midnight and the claim.
TEST_F(DailyLootboxManagerTest, FlipsTheRollOverAndTheClaimEachMarkTheSave) {
  DailyLootboxManager& daily = Make();
  // The mark is cleared ahead of each step, so that an earlier change cannot answer for a later
  // one.
  saved.SetIsDirtySaveData(false);
  Jump(2, false);
  EXPECT_TRUE(saved.IsDirtySaveData()) << "flips";
  saved.SetIsDirtySaveData(false);
  SetLocal(DateTime(2026, 3, 11, 0, 0, 1, ZK::DateTimeKind::Local));
  ticker.Tick();
  ASSERT_TRUE(daily.HasLootboxToClaim());
  EXPECT_TRUE(saved.IsDirtySaveData()) << "roll-over";
  saved.SetIsDirtySaveData(false);
  daily.TryClaim();
  EXPECT_TRUE(saved.IsDirtySaveData()) << "claim";
}

TEST_F(DailyLootboxManagerTest, MidnightFreezesTheDayAndAJumpBeforeTheTickCountsForNoDay) {
  DailyLootboxManager& daily = Make();
  int canClaim = 0;
  daily.onCanClaim.AddListener(ZK::Callback<>::From([&] { ++canClaim; }));
  Jump(15, false);
  SetLocal(DateTime(2026, 3, 11, 0, 0, 1, ZK::DateTimeKind::Local));
  Jump(5, false);
  EXPECT_EQ(saved.XP(), 15u) << "the jump after midnight waits for the roll-over";
  // Engine time passes without a tick, which shows that the manager runs no timer of its own for
  // the day change.
  engine.StepSeconds(3.0);
  EXPECT_EQ(canClaim, 0) << "the roll-over comes with the shared tick";
  ticker.Tick();
  EXPECT_EQ(canClaim, 1);
  EXPECT_TRUE(daily.HasLootboxToClaim());
  EXPECT_EQ(saved.LastLootboxXP(), 15u);
  EXPECT_EQ(saved.XP(), 0u);
  Jump(2, false);
  // The 2 new flips already count for the new day but stay hidden behind the frozen 15; after the
  // claim the shown value drops to 2.
  EXPECT_EQ(daily.XP(), 15u) << "the frozen day shows until the claim";
  daily.TryClaim();
  ASSERT_EQ(inbox.Queued().size(), 1u);
  // 15 experience lies between 10 and 30, so the frozen day is worth level 1 and its box B1.
  EXPECT_EQ(inbox.Queued()[0], std::make_pair(std::string("B1"), std::string("Chests")));
  EXPECT_FALSE(daily.HasLootboxToClaim());
  EXPECT_EQ(daily.XP(), 2u);
  daily.TryClaim();
  EXPECT_EQ(inbox.Queued().size(), 1u) << "nothing waits any more";
}

TEST_F(DailyLootboxManagerTest, TwoDaysAwayFreezeTheLastPlayedDayOnce) {
  saved.SetDay(DateTime(2026, 3, 8, 0, 0, 0, ZK::DateTimeKind::Local));
  saved.SetXP(12);
  DailyLootboxManager& daily = Make();
  EXPECT_TRUE(daily.HasLootboxToClaim());
  EXPECT_EQ(saved.LastLootboxXP(), 12u);
  // The day jumps from the 8th to the 10th in one go, so the day in between yields no box of its
  // own.
  EXPECT_EQ(saved.Day(), DateTime(2026, 3, 10, 0, 0, 0, ZK::DateTimeKind::Local));
  // Stands in for a claim, so that a second freeze on the same day would become visible.
  saved.SetHasLastLootboxToClaim(false);
  daily.CheckState();
  EXPECT_FALSE(daily.HasLootboxToClaim()) << "the same day freezes nothing again";
}

TEST_F(DailyLootboxManagerTest, AStoredDayAfterTodayCountsFromTodayWithOneLine) {
  // The last day of the calendar, a day far ahead and simply tomorrow: any of them would hold back
  // the roll-over until that date.
  for (const DateTime stored : {DateTime(9999, 12, 31, 0, 0, 0, ZK::DateTimeKind::Local),
                                DateTime(9999, 6, 1, 0, 0, 0, ZK::DateTimeKind::Local),
                                DateTime(2026, 3, 11, 0, 0, 0, ZK::DateTimeKind::Local)}) {
    SCOPED_TRACE(stored.ToString());
    saved.SetDay(stored);
    saved.SetXP(12);
    engine::LogCapture log;
    DailyLootboxManager& daily = Make();
    EXPECT_EQ(saved.Day(), DateTime(2026, 3, 10, 0, 0, 0, ZK::DateTimeKind::Local));
    EXPECT_EQ(saved.XP(), 12u);
    engine.StepFrames(200);
    ticker.Tick();
    // Still one after many frames and a tick: the day is corrected once, and the report is not
    // repeated.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
    SetLocal(DateTime(2026, 3, 11, 0, 0, 1, ZK::DateTimeKind::Local));
    ticker.Tick();
    EXPECT_TRUE(daily.HasLootboxToClaim()) << "the next day comes again";
    engine::Object::Destroy(daily.gameObject());
    // The frame lets the removal take effect before the next pass makes another manager on the
    // same run and ticker. The clock and the save then go back to their first state.
    engine.StepFrames(1);
    SetLocal(DateTime(2026, 3, 10, 12, 0, 0, ZK::DateTimeKind::Local));
    saved.CreateNewSaveData();
  }
}

TEST_F(DailyLootboxManagerTest, ANewPlayerStartsToday) {
  Make();
  EXPECT_EQ(saved.Day(), DateTime(2026, 3, 10, 0, 0, 0, ZK::DateTimeKind::Local));
  // Setting the first day is no roll-over, so a new player gets no box for a day that was never
  // played.
  EXPECT_FALSE(saved.HasLastLootboxToClaim());
}

}  // namespace
