/*
 * Checks how the scheduler turns a two-week plan and a rotation list into dated event windows. The
 * moments are passed in as arguments, so neither the core nor the test clock takes part.
 * InitializeGameEventData derives the start entries from the plan, and GetActiveEvents and
 * GetUpcomingEvents then pick the windows around the given moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "progression/events/GameEventTestSupport.h"

namespace eventtest {
namespace {

using flipride::GameEventTimeData;
using flipride::ScoreGameEvent;

class GameEventScheduleTest : public GameEventTest {
 protected:
  void SetUp() override {
    GameEventTest::SetUp();
    for (const char* id : {"A", "B", "C"}) AddEvent<ScoreGameEvent>(id);
    // Three ids for two Wednesdays per cycle: the lengths differ on purpose, so each cycle begins
    // at another place in the rotation.
    PlanScoreShowdownOnWednesdays({"A", "B", "C"});
    // Called by hand because this fixture never starts the core. It has to follow the plan, from
    // which it builds the start entries.
    manager->scheduler.InitializeGameEventData();
  }

  static std::vector<std::string> Ids(const std::vector<GameEventTimeData>& windows) {
    std::vector<std::string> ids;
    for (const GameEventTimeData& window : windows) ids.push_back(window.gameEvent->UniqueID().UniqueName());
    return ids;
  }
  std::vector<std::string> ActiveAt(DateTime now) const { return Ids(manager->scheduler.GetActiveEvents(now)); }
  std::vector<std::string> UpcomingAt(DateTime now) const { return Ids(manager->scheduler.GetUpcomingEvents(now)); }
};

TEST_F(GameEventScheduleTest, NothingIsActiveOrUpcomingBeforeTheFirstMondayOf2023) {
  EXPECT_EQ(flipride::GameEventScheduler::GetFirstMonday(), Local(2023, 1, 2));
  EXPECT_TRUE(ActiveAt(Local(2023, 1, 1, 23, 59, 59)).empty());
  EXPECT_TRUE(UpcomingAt(Local(2023, 1, 1, 23, 59, 59)).empty());
  // From Monday the look-ahead of seven days reaches A on 4 January but not B on 11 January.
  EXPECT_EQ(UpcomingAt(Local(2023, 1, 2)), (std::vector<std::string>{"A"}));
}

TEST_F(GameEventScheduleTest, TheRotationAdvancesByTheTypesEntriesPerCycleEveryFourteenDays) {
  const auto& entries = manager->scheduler.EventStartData();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].date, Local(2023, 1, 4));
  EXPECT_EQ(entries[0].offset, 0);
  EXPECT_EQ(entries[1].date, Local(2023, 1, 11));
  EXPECT_EQ(entries[1].offset, 1);
  EXPECT_EQ(manager->scheduler.EventsPerCycle(flipride::GameEventType::ScoreShowdown), 2);
  EXPECT_EQ(manager->scheduler.DaysInACycle(), 14);

  // The position is the entry's offset plus two per finished cycle, modulo the three ids. For 18
  // January that is 0 + 2 = 2, so C; for 25 January 1 + 2 = 3, which wraps to 0, so A; for 1
  // February 0 + 4 = 4, which wraps to 1, so B.
  const struct {
    int month, day;
    const char* active;
  } windows[] = {{1, 4, "A"}, {1, 11, "B"}, {1, 18, "C"}, {1, 25, "A"}, {2, 1, "B"}};
  for (const auto& w : windows) {
    SCOPED_TRACE(std::to_string(w.month) + "/" + std::to_string(w.day));
    EXPECT_EQ(ActiveAt(Local(2023, w.month, w.day, 12)), (std::vector<std::string>{w.active}));
    EXPECT_TRUE(ActiveAt(Local(2023, w.month, w.day).AddDays(1)).empty()) << "a window lasts one day";
  }
}

TEST_F(GameEventScheduleTest, UpcomingWindowsLieStrictlyBetweenNowAndTheHorizon) {
  // Monday 9 January 10:00: A has begun, C and the next A lie beyond 16 January 10:00.
  EXPECT_EQ(UpcomingAt(Local(2023, 1, 9, 10)), (std::vector<std::string>{"B"}));
  // A window starting exactly now is not upcoming; one starting exactly at
  // the horizon (B, 11 January 00:00) is not listed either.
  EXPECT_TRUE(UpcomingAt(Local(2023, 1, 4)).empty());
  EXPECT_EQ(UpcomingAt(Local(2023, 1, 3, 23, 59, 59)), (std::vector<std::string>{"A"}));

  const std::vector<GameEventTimeData> next = manager->scheduler.GetUpcomingEvents(Local(2023, 1, 9, 10));
  EXPECT_EQ(next[0].start, Local(2023, 1, 11));
  EXPECT_EQ(next[0].end, Local(2023, 1, 12));
  // 14 hours are left of 9 January and 24 more pass on the 10th, which makes 38.
  EXPECT_EQ(next[0].TimeLeftToStart(Local(2023, 1, 9, 10)), TimeSpan::FromHours(38));
}

TEST_F(GameEventScheduleTest, AWindowTooLongForTheCalendarEndsAtItsLastDay) {
  for (const char* id : {"A", "B", "C"}) {
    // Close to the largest signed 64-bit value, about 9.22e18, so the end must be held at the
    // calendar's limit instead of being added up past it.
    collection.Find(ZK::GameEventID(id))->duration.ticks = 9'000'000'000'000'000'000;
  }
  collection.Initialize();
  // 20 January is a Friday, on which no one-day window would be open, so whatever is active here
  // comes from the long duration.
  const std::vector<GameEventTimeData> active = manager->scheduler.GetActiveEvents(Local(2023, 1, 20));
  ASSERT_FALSE(active.empty());
  for (const GameEventTimeData& window : active) EXPECT_EQ(window.end, DateTime::MaxValue);
}

TEST_F(GameEventScheduleTest, AnAssetNamedTwiceInOneCycleIsListedOnceAtItsFirstWindow) {
  // With one id in the rotation, both Wednesdays resolve to A. Looking 14 days ahead from 2
  // January covers the 4th and the 11th, and only the earlier window is kept.
  manager->scheduler.repeating[flipride::GameEventType::ScoreShowdown].items = {"A"};
  manager->scheduler.upcomingEventsDaysInAdvance = 14;
  manager->scheduler.InitializeGameEventData();
  const std::vector<GameEventTimeData> upcoming = manager->scheduler.GetUpcomingEvents(Local(2023, 1, 2));
  ASSERT_EQ(Ids(upcoming), (std::vector<std::string>{"A"}));
  EXPECT_EQ(upcoming[0].start, Local(2023, 1, 4));
}

TEST_F(GameEventScheduleTest, AnOffsetWindowRunsFromWednesdayEveningToThursdayMorning) {
  auto& late = static_cast<ScoreGameEvent&>(*collection.Find(ZK::GameEventID("A")));
  // The offset counts from midnight of the planned day: Wednesday 18:00 plus 12 hours ends on
  // Thursday at 06:00. The cases show that the start belongs to the window and the end does not.
  late.startOffset = TimeSpan::FromHours(18);
  late.duration = TimeSpan::FromHours(12);
  const struct {
    DateTime now;
    bool active;
  } cases[] = {{Local(2023, 1, 4, 17, 59, 59), false},
               {Local(2023, 1, 4, 18), true},
               {Local(2023, 1, 5, 5, 59, 59), true},
               {Local(2023, 1, 5, 6), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.now.ToString());
    EXPECT_EQ(!ActiveAt(c.now).empty(), c.active);
  }
}

TEST_F(GameEventScheduleTest, ATypeWithoutARotationOrAnIdWithoutAnAssetYieldsNoWindow) {
  // The id without an asset keeps its place in the rotation, so 4 January stays empty and B is not
  // moved forward from 11 January.
  manager->scheduler.repeating[flipride::GameEventType::ScoreShowdown].items = {"Missing", "B"};
  manager->scheduler.InitializeGameEventData();
  EXPECT_TRUE(ActiveAt(Local(2023, 1, 4, 12)).empty());
  EXPECT_EQ(ActiveAt(Local(2023, 1, 11, 12)), (std::vector<std::string>{"B"}));
  // The start entries are not rebuilt here, so the query itself must cope with a planned type that
  // has no list.
  manager->scheduler.repeating.clear();
  EXPECT_TRUE(ActiveAt(Local(2023, 1, 11, 12)).empty());

  // A malformed plan says what is wrong with it.
  manager->scheduler.weeks[1].days.resize(6);
  economytest::DevLogLines log;
  manager->scheduler.InitializeGameEventData();
  EXPECT_EQ(log.Messages("GameEventScheduler"),
            (std::vector<std::string>{"Week 1 of the event plan has 6 days instead of 7",
                                      "The event plan names ScoreShowdown but has no rotation list for it"}));
}

}  // namespace
}  // namespace eventtest
