/*
 * Checks how a tracker turns runs and play time into counters, and what survives when its save
 * data is loaded into a second tracker. The fixture installs an analytics session through a scoped
 * port, and the reload helper hands one tracker's data straight to another. The session number
 * decides whether the per-session counts are kept, so one test changes it between saving and
 * loading. Other tests cover damaged play times, the precision of long totals, the frame step as a
 * source of time and the order of elements in the saved text.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/lifecycle/Core.h"
#include "core/save/XmlUtility.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/platform/Log.h"
#include "gameplay/RunTestSupport.h"
#include "gameplay/run/RunsTracker.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "gameplay/run/ports/Port.h"

namespace flipride {
namespace {

// The number is a plain field, so a test can move on to another session while the port keeps
// pointing at the same object.
struct FixedSession : IAnalyticsSession {
  std::int32_t id = 7;
  std::int32_t SessionID() const override { return id; }
};

class RunsTrackerTest : public ::testing::Test {
 protected:
  // The tracker's state as saved, then loaded into a fresh tracker.
  void ReloadInto(RunsTracker& other) {
    // Marked dirty by hand so that a reload does not depend on what the test did before; setting
    // the rarity flags, for one, leaves the tracker clean.
    tracker.SetIsDirtySaveData(true);
    other.LoadSaveDataWrapper(ZK::SaveSystem::SaveDataWrapper(tracker.GetSaveData(), RunsTracker::VERSION));
  }

  FixedSession session;
  // Members are built in this order and destroyed in reverse: the port is in place before the
  // tracker exists, and is released while the session is still alive.
  ScopedPort<IAnalyticsSession> sessionPort{&session};
  RunsTracker tracker;
};

TEST_F(RunsTrackerTest, FailedFirstRunsAndTimedLevelsAreNotRunsPlayed) {
  for (int i = 0; i < 3; ++i) tracker.AddEndlessRun();
  tracker.AddFailedFirstRun();
  tracker.AddTimedLevelRun();
  EXPECT_EQ(tracker.CountLifetimeEndless(), 3);
  // 3 endless runs less the 1 failed first run give 2. The timed level is not added, or this would
  // be 3.
  EXPECT_EQ(tracker.TotalRunsPlayed(), 2);
  EXPECT_EQ(tracker.CountLifetimeTimedLevels(), 1);
  EXPECT_EQ(tracker.CountLifetimeLevels(), 1);
  EXPECT_EQ(tracker.CountSessionEndless(), 3);
  EXPECT_EQ(tracker.CountSessionTimedLevels(), 1);
  EXPECT_TRUE(tracker.IsDirtySaveData());
}

TEST_F(RunsTrackerTest, MinutesPlayedAreWholeMinutes) {
  struct Case {
    float seconds;
    std::int32_t minutes;
  } cases[] = {{0.0f, 0}, {59.9f, 0}, {60.0f, 1}, {119.9f, 1}, {120.0f, 2}};
  // Part minutes are cut off: 59.9 s gives 0 and 119.9 s gives 1, where rounding to the nearest
  // minute would give 1 and 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    tracker.SetSecondsPlayed(c.seconds);
    EXPECT_EQ(tracker.MinutesPlayed(), c.minutes);
  }
}

TEST_F(RunsTrackerTest, OnlyRareEpicAndLegendaryHaveAnEventStillToSend) {
  struct Case {
    CardRarity rarity;
    bool alreadySent;
  } cases[] = {{CardRarity::Common, true},     {CardRarity::Rare, false},   {CardRarity::Epic, false},
               {CardRarity::Legendary, false}, {CardRarity::Special, true}, {CardRarity::Any, true}};
  tracker.CreateNewSaveData();
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumToName(c.rarity));
    EXPECT_EQ(tracker.HasAlreadySentAnalyticsEventForAllItemRarity(c.rarity), c.alreadySent);
    tracker.SetAnalyticsEventsSentForAllItemWithRarity(c.rarity);
    // Holds for all six rarities: the three with an event have just been marked, the others
    // counted as sent from the start.
    EXPECT_TRUE(tracker.HasAlreadySentAnalyticsEventForAllItemRarity(c.rarity));
  }
  // The flags go out with the next save that writes the tracker.
  EXPECT_FALSE(tracker.IsDirtySaveData());
  EXPECT_TRUE(tracker.Data().sentAllItemAtLeastEpicEvent);
}

TEST_F(RunsTrackerTest, ASaveOfTheSameSessionKeepsItsCountsAndAnOlderOneStartsEmpty) {
  tracker.NewSession();
  EXPECT_EQ(tracker.SessionID(), 7);
  tracker.AddEndlessRun();
  tracker.AddEndlessRun();
  tracker.SetSecondsPlayed(30.0f);

  // The save arrives before the analytics service has settled its session
  // number during the core's start: the check waits for the core.
  session.id = 0;
  RunsTracker same;
  // With the session number at 0 the load cannot settle whether the session is the same, so the
  // loaded count of 2 stands for now.
  ReloadInto(same);
  EXPECT_EQ(same.CountSessionEndless(), 2);
  session.id = 7;
  runtest::TempDataFolder folder;
  ZK::Core core;
  // Starting the core lets the waiting check run. Saved 7 meets current 7, so the counts stay and
  // there is nothing new to save.
  core.Initialize();
  EXPECT_EQ(same.SessionID(), 7);
  EXPECT_EQ(same.CountSessionEndless(), 2);
  EXPECT_FALSE(same.IsDirtySaveData());

  // The core is already up, so this load compares at once: saved 7 against current 8. The session
  // count drops from 2 to 0, while the lifetime count and the 30 seconds are kept.
  session.id = 8;
  RunsTracker next;
  ReloadInto(next);
  EXPECT_EQ(next.SessionID(), 8);
  EXPECT_EQ(next.CountSessionEndless(), 0);
  EXPECT_EQ(next.CountLifetimeEndless(), 2);
  EXPECT_FLOAT_EQ(next.SecondsPlayed(), 30.0f);
  EXPECT_TRUE(next.IsDirtySaveData());
  core.Shutdown();
}

TEST_F(RunsTrackerTest, DamagedStoredPlayTimesAreBroughtIntoRangeWithOneLineEach) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  const struct {
    float stored;
    float expected;
  } cases[] = {{std::numeric_limits<float>::quiet_NaN(), 0.0f}, {inf, 1e9f}, {-inf, 0.0f}, {-5.0f, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    tracker.SetSecondsPlayed(c.stored);
    // A second damaged field in each case, hence two errors in the log: one for this total and one
    // for the stored seconds.
    tracker.Data().endlessSecondsPlayed = std::numeric_limits<double>::quiet_NaN();
    RunsTracker loaded;
    engine::LogCapture log;
    ReloadInto(loaded);
    EXPECT_FLOAT_EQ(loaded.SecondsPlayed(), c.expected);
    EXPECT_EQ(loaded.SecondsPlayedLifetimeEndless(), 0.0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
    EXPECT_TRUE(loaded.IsDirtySaveData());
    // NaN plus 60 would stay NaN, so reaching a full minute shows that the repaired value can be
    // counted on from.
    loaded.AddSecondsPlayed(60.0);
    EXPECT_GE(loaded.MinutesPlayed(), 1);
  }
}

TEST_F(RunsTrackerTest, PlayTimeKeepsCountingFramesBeyondTheFloatsStep) {
  // 2^19 s (about 145 h): a float step there is 1/16 s, more than a frame.
  tracker.SetSecondsPlayed(524288.0f);
  // 60 steps of 1/60 s make 1 s. In a float each step of about 0.017 s is less than half of 1/16 s
  // and would round away, leaving 524288.
  for (int frame = 0; frame < 60; ++frame) tracker.AddSecondsPlayed(1.0 / 60.0);
  EXPECT_NEAR(tracker.SecondsPlayedExact(), 524289.0, 1e-6);
  EXPECT_FLOAT_EQ(tracker.SecondsPlayed(), 524289.0f);
  RunsTracker loaded;
  ReloadInto(loaded);
  EXPECT_FLOAT_EQ(loaded.SecondsPlayed(), 524289.0f);
}

TEST_F(RunsTrackerTest, EndlessPlayTimeIsTheUnscaledFrameStep) {
  engine::HeadlessEngine engine(0.25);
  engine.StepFrame();
  // Both calls fall in the same frame and each adds its 0.25 s step, which gives 0.5.
  tracker.AddEndlessRunTime();
  tracker.AddEndlessRunTime();
  EXPECT_DOUBLE_EQ(tracker.SecondsPlayedLifetimeEndless(), 0.5);
}

TEST_F(RunsTrackerTest, TheSavedTextNamesEveryFieldInOrder) {
  tracker.AddEndlessRun();
  const std::string xml = ZK::Serialization::XmlUtility::ObjectToXml(tracker.Data(), false, true);
  std::size_t at = 0;
  for (const char* element :
       {"<RunsTrackerSaveData", "<countEndless>1</countEndless>", "<countFirstTutorialFailed>", "<secondsPlayed>",
        "<nextLoggedMinute>", "<endlessSecondsPlayed>", "<countTimedLevels>", "<sentAllItemAtLeastRareEvent>",
        "<sentAllItemAtLeastEpicEvent>", "<sentAllItemAtLeastLegendaryEvent>", "<session>", "<sessionID>",
        "<countEndless>1</countEndless>", "<countTimedLevels>"}) {
    SCOPED_TRACE(element);
    const std::size_t found = xml.find(element, at);
    // Must stop on a miss: npos + 1 wraps to 0, and the next search would start again from the
    // beginning.
    ASSERT_NE(found, std::string::npos) << xml;
    // Searching on from the last match proves the order. It also makes the second countEndless and
    // countTimedLevels match inside the session element and not at the top level again.
    at = found + 1;
  }
}

}  // namespace
}  // namespace flipride
