/*
 * Runs a game-event manager through menu loads, ticks, focus changes, rank signals and restarts,
 * and checks which events are active, what is saved and which analytics lines go out. The fixture
 * registers a score showdown and a level event that share the same Wednesday windows. A test sets
 * the clock and rank first, then starts the core, loads the menu, and moves the clock before each
 * tick, because a pass compares the windows with the clock at that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "engine/platform/Log.h"
#include "progression/events/GameEventTestSupport.h"
#include "support/DevLogLines.h"

namespace eventtest {
namespace {

using flipride::BaseGameEvent;
using flipride::LevelGameEvent;
using flipride::ScoreGameEvent;

// A showdown that notes every absence handed to it.
class AwayNotingEvent : public ScoreGameEvent {
 public:
  // Does not call the base handler, so each span is kept just as the manager passed it, one entry
  // per call.
  void OnPlayerWasOffline(TimeSpan span) override { spans.push_back(span); }
  std::vector<TimeSpan> spans;
};

class GameEventManagerTest : public GameEventTest {
 protected:
  // The core is not started here, so that each test can set the clock and the rank before the
  // manager first reads them.
  void SetUp() override {
    GameEventTest::SetUp();
    showdown = &AddEvent<AwayNotingEvent>("Showdown_A");
    // A single reward tier of 40 soft currency, which is the exact gain the claim test expects for
    // final rank 1.
    flipride::ScoreShowdownReward first;
    first.rewards.emplace_back();
    first.rewards.back().SetID("Currency_Soft");
    first.rewards.back().amount = 40;
    showdown->rewards = {first};
    levels = &AddEvent<LevelGameEvent>("Levels_A");
    // Both kinds start on the Wednesdays.
    PlanScoreShowdownOnWednesdays({"Showdown_A"});
    // Must come after PlanScoreShowdownOnWednesdays, which rebuilds the weeks and would wipe this
    // entry. Days count from Monday, so days[2] is Wednesday, and appending puts the level event
    // behind the showdown.
    for (auto& week : manager->scheduler.weeks) week.days[2].events.push_back(flipride::GameEventType::Level);
    manager->scheduler.repeating[flipride::GameEventType::Level].items = {"Levels_A"};
  }

  // Keeps the manager's own order, so comparing with a list checks the order of activation as well
  // as the members.
  std::vector<std::string> ActiveIds() const {
    std::vector<std::string> ids;
    for (const BaseGameEvent* event : manager->ActiveEvents()) ids.push_back(event->UniqueID().UniqueName());
    return ids;
  }

  // Both events are created in SetUp and are kept by the fixture, not by the core, so the pointers
  // stay usable after StopCore and Restart.
  AwayNotingEvent* showdown = nullptr;
  LevelGameEvent* levels = nullptr;
};

TEST_F(GameEventManagerTest, AMenuLoadOpensTheWindowsThatContainNowAndStartsTicking) {
  // 4 January 2023 is the first planned Wednesday. Its one-day window runs from midnight to
  // midnight, so nine in the morning lies inside it and the end date is 5 January.
  clock.now = Local(2023, 1, 4, 9);
  StartCore();
  EXPECT_TRUE(manager->ActiveEvents().empty()) << "nothing happens before the menu";
  LoadMenu();
  EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"Showdown_A", "Levels_A"}));
  EXPECT_TRUE(showdown->IsNew());
  EXPECT_EQ(showdown->EndDate(), Local(2023, 1, 5));
  EXPECT_EQ(analytics.events,
            (std::vector<std::string>{"EventNew:ScoreShowdown:Showdown_A", "EventNew:Level:Levels_A"}));
  EXPECT_TRUE(manager->IsTicking());
  EXPECT_EQ(ticker.listeners.size(), 1u) << "ticking is subscribed once";

  // Both windows still contain now, so this pass meets the same two assets again and must not send
  // a second EventNew for either.
  ticker.Tick();
  EXPECT_EQ(analytics.events.size(), 2u) << "an active asset is not added twice";
  UnloadMenu();
  EXPECT_FALSE(manager->IsTicking());
  EXPECT_TRUE(ticker.listeners.empty());
}

TEST_F(GameEventManagerTest, TheEndPassRemovesSilentlyUnlessTheEventWasSeenAndPlayedEnough) {
  RecordingScreens screens;
  clock.now = Local(2023, 1, 4, 9);
  StartCore();
  LoadMenu();
  // Both seen; the showdown played once, the level event never counts runs.
  showdown->RemoveNewState();
  // With the new marker gone from both events, only the number of runs tells them apart: one for
  // the showdown, none for the level event.
  levels->RemoveNewState();
  showdown->State()->runs = 1;
  showdown->State()->highScore = 90;
  analytics.events.clear();

  // The end is exclusive for expiry: an event runs out only when now is later than its end date,
  // so midnight itself changes nothing and the next second does.
  clock.now = Local(2023, 1, 5);
  ticker.Tick();
  EXPECT_EQ(ActiveIds().size(), 2u) << "at the end date exactly nothing has run out";

  clock.now = Local(2023, 1, 5, 0, 0, 1);
  ticker.Tick();
  // The level event has left with final rank 0 and without its state. The showdown stays active
  // because its done pop-up is queued and its reward is still to be claimed.
  EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"Showdown_A"}));
  EXPECT_EQ(analytics.events, (std::vector<std::string>{"EventFinalRank:Level:Levels_A:0"}));
  EXPECT_FALSE(levels->HasSaveData());
  ASSERT_EQ(screens.queued.size(), 1u);
  EXPECT_EQ(screens.queued[0], showdown);
  ticker.Tick();
  EXPECT_EQ(analytics.events.size(), 1u) << "pending done pop-ups hold the pass";

  const std::int32_t soft = currencies->Soft()->CurrentValue();
  // Claiming pays the reward, and closed() is the callback handed over with the queued pop-ups.
  // Once both have run, the showdown is neither active nor unclaimed, and its high score of 90 is
  // in the list of last scores.
  manager->HandleEventEndClaimRewards(*showdown);
  screens.closed();
  EXPECT_EQ(currencies->Soft()->CurrentValue(), soft + 40);
  EXPECT_TRUE(manager->ActiveEvents().empty());
  EXPECT_TRUE(manager->UnclaimedEvents().empty());
  EXPECT_EQ(analytics.events.back(), "EventFinalRank:ScoreShowdown:Showdown_A:1");
  EXPECT_EQ(manager->State()->scoreGameEventLastScores.Find(0)->scores, (std::vector<std::int32_t>{90}));
}

// A stored end after one window from now, up to the calendar's last day,
// would hold the event open for ever: it is brought to that bound with one
// line, and the event ends then.
TEST_F(GameEventManagerTest, AStoredEndLaterThanOneWindowFromNowIsBroughtBackWithOneLine) {
  // The first two values lie at the calendar's end, while 9 January is an ordinary date that is
  // still more than one day after now, so the bound is not just a check for extreme dates.
  for (const DateTime stored : {DateTime::MaxValue, Local(9999, 12, 31), Local(2023, 1, 9)}) {
    SCOPED_TRACE(stored.ToString());
    clock.now = Local(2023, 1, 4, 9);
    StartCore();
    LoadMenu();
    ASSERT_EQ(ActiveIds().size(), 2u);
    // Set after the menu load, so it is the pass of the next tick that finds the late end.
    showdown->State()->endDate = stored;
    testsupport::DevLogLines log;
    ticker.Tick();
    // The second tick finds an end that is already within the bound, so the count of log lines
    // stays at one.
    ticker.Tick();
    EXPECT_EQ(showdown->EndDate(), Local(2023, 1, 5, 9)) << "one window (a day) from now";
    EXPECT_EQ(log.Count(engine::LogType::Error, "Save", "GameEvents: saved Showdown_A.endDate"), 1u);
    // One second after the new bound of 5 January 09:00. The showdown still has its new marker, so
    // it leaves without waiting for a pop-up, and the level event ended at midnight.
    clock.now = Local(2023, 1, 5, 9, 0, 1);
    ticker.Tick();
    EXPECT_TRUE(manager->ActiveEvents().empty());
    UnloadMenu();
    StopCore();
  }
}

TEST_F(GameEventManagerTest, AnEventWhoseNewMarkerWasNeverTappedEndsWithoutADonePopUp) {
  RecordingScreens screens;
  clock.now = Local(2023, 1, 4, 9);
  StartCore();
  LoadMenu();
  // Five runs would be enough for a done pop-up, so the untouched new marker alone is what keeps
  // it away.
  showdown->State()->runs = 5;
  clock.now = Local(2023, 1, 6);
  ticker.Tick();
  EXPECT_TRUE(screens.queued.empty());
  EXPECT_TRUE(manager->ActiveEvents().empty());
}

TEST_F(GameEventManagerTest, TheLongestAbsenceBeforeTheNextMenuLoadGoesToTheEvents) {
  clock.now = Local(2023, 1, 4, 9);
  StartCore();
  EXPECT_FALSE(manager->OfflineTime().has_value()) << "a new save has never been away";
  LoadMenu();
  // Two absences follow: 9:00 to 9:40 and 9:40 to 9:50. The longer one, 40 minutes, has to win
  // although the shorter one is more recent.
  manager->OnFocus(false);
  clock.Advance(TimeSpan::FromMinutes(40));
  manager->OnFocus(true);
  manager->OnFocus(false);
  clock.Advance(TimeSpan::FromMinutes(10));
  manager->OnFocus(true);
  EXPECT_TRUE(showdown->spans.empty()) << "handed over only when the menu loads";
  // The stamp still reads 9:40 after the return at 9:50, so coming back does not move it.
  EXPECT_EQ(manager->State()->lastTimeOffline, Local(2023, 1, 4, 9, 40));
  UnloadMenu();
  LoadMenu();
  EXPECT_EQ(showdown->spans, (std::vector<TimeSpan>{TimeSpan::FromMinutes(40)}));
  EXPECT_FALSE(manager->OfflineTime().has_value());
  // The absence was used up by the previous load, so a further load without a focus change hands
  // over nothing.
  UnloadMenu();
  LoadMenu();
  EXPECT_EQ(showdown->spans.size(), 1u);
}

TEST_F(GameEventManagerTest, EventsUnlockAtTheRankBeforeTheDisplayedOne) {
  // One below the rank that unlocks the events, which is 9 in this test.
  rank.rank = 8;
  clock.now = Local(2023, 1, 4, 9);
  StartCore();
  int unlocked = 0;
  manager->onUnlocked.AddListener(ZK::Callback<>::Bind(this, [&] { ++unlocked; }));
  LoadMenu();
  EXPECT_FALSE(manager->IsUnlocked());
  EXPECT_TRUE(manager->ActiveEvents().empty()) << "no pass from scene loads before unlocking";
  flipride::GameEventRankSignals::rankUp.Raise(8);
  EXPECT_EQ(unlocked, 0);

  // The rank port and the signal are given the same value, so the result does not depend on which
  // of the two the manager reads.
  rank.rank = 9;
  flipride::GameEventRankSignals::rankUp.Raise(9);
  EXPECT_EQ(unlocked, 1);
  ASSERT_FALSE(analytics.events.empty());
  EXPECT_EQ(analytics.events[0], "EventTabUnlocked");
  EXPECT_EQ(ActiveIds().size(), 2u) << "unlocking runs the pass wherever the player is";
  flipride::GameEventRankSignals::rankUp.Raise(10);
  EXPECT_EQ(unlocked, 1) << "the rank listener removed itself";
}

// In the game the saved state arrives before any scene's rank manager: the
// lock is decided when the rank can first be read.
TEST_F(GameEventManagerTest, TheUnlockIsSentOnceEvenWhenTheRankArrivesAfterTheSave) {
  clock.now = Local(2023, 1, 4, 9);
  // Starting at 9 means the tab was unlocked earlier, so nothing may be sent. Starting at 8 means
  // the later step to 9 is the real unlock and is sent once.
  for (const std::int32_t startRank : {9, 8}) {
    SCOPED_TRACE(startRank);
    analytics.events.clear();
    rank.rank = startRank;
    {
      // The null port covers only this block, so the core starts and loads its save while no rank
      // can be read.
      flipride::ScopedPort<flipride::IPlayerRank> noRankYet{nullptr};
      StartCore();
    }
    flipride::GameEventRankSignals::initialized.Raise();
    // A second scene can raise this again. The lock has been decided by then, and the repeat must
    // not send the unlock or add another one later.
    flipride::GameEventRankSignals::initialized.Raise();
    rank.rank = 9;
    flipride::GameEventRankSignals::rankUp.Raise(9);
    rank.rank = 10;
    flipride::GameEventRankSignals::rankUp.Raise(10);
    const long unlocks = std::count(analytics.events.begin(), analytics.events.end(), "EventTabUnlocked");
    EXPECT_EQ(unlocks, startRank == 9 ? 0 : 1);
    StopCore();
  }
}

TEST_F(GameEventManagerTest, TheEventStatesSurviveARestartAndUnknownIdsAreDropped) {
  clock.now = Local(2023, 1, 4, 9);
  StartCore();
  LoadMenu();
  showdown->RemoveNewState();
  showdown->State()->highScore = 321;
  manager->SetHasSeenEvent(true);
  EXPECT_EQ(analytics.events.back(), "EventTabFirstOpen");
  // An id that has no asset in the collection. The state is edited directly, so SetDirty marks the
  // change for the save that Restart makes.
  manager->State()->events.Set(ZK::GameEventID("Gone"), "");
  manager->SetDirty();
  economytest::DevLogLines log;

  Restart();
  // No menu load follows the restart, so both events are active again from their saved states
  // alone.
  EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"Showdown_A", "Levels_A"}));
  EXPECT_EQ(log.Messages("GameEventManager"), (std::vector<std::string>{"Failed to get asset for event with ID Gone"}));
  EXPECT_FALSE(manager->State()->events.ContainsKey(ZK::GameEventID("Gone")));
  ASSERT_TRUE(showdown->HasSaveData());
  EXPECT_FALSE(showdown->IsNew());
  EXPECT_EQ(showdown->HighScore(), 321);
  EXPECT_EQ(showdown->GetOpponents().size(), 19u);
  ASSERT_TRUE(levels->HasSaveData());
  EXPECT_EQ(levels->State()->levels.size(), levels->levelsSetup.size());
  EXPECT_TRUE(manager->HasSeenEvent());
  // Entry text of an event state: its class as root, base fields first.
  const std::string text = showdown->Serialize();
  // rfind with position 0 matches only at the very start, so this is a test for the prefix.
  EXPECT_EQ(text.rfind("<ScoreGameEventSaveData><endDate>", 0), 0u) << text;
  EXPECT_NE(text.find("</endDate><isNew>false</isNew><runs>0</runs><opponents>"), std::string::npos) << text;
}

// The tab's first opening is reported once per player; a lost record counts
// it as done where the rank has unlocked the tab.
TEST_F(GameEventManagerTest, ALostRecordCountsAnUnlockedTabAsOpenedSoItsFirstOpeningIsNotSentAgain) {
  for (const bool unlocked : {true, false}) {
    SCOPED_TRACE(unlocked);
    // Rank 20 is above the unlocking rank and rank 0 is below it, which gives one round for each
    // side of the fallback.
    rank.rank = unlocked ? 20 : 0;
    clock.now = Local(2023, 1, 4, 9);
    StartCore();
    engine::LogCapture quiet;
    manager->LoadSaveDataWrapper(ZK::SaveSystem::SaveDataWrapper(std::string("%%not a record"), 0));
    ASSERT_TRUE(manager->LastLoadError());
    EXPECT_EQ(manager->HasSeenEvent(), unlocked);
    // Clears what the start and the failed load sent, so the count covers only the SetHasSeenEvent
    // call. When the flag is already set, that call sends nothing.
    analytics.events.clear();
    manager->SetHasSeenEvent(true);
    EXPECT_EQ(std::count(analytics.events.begin(), analytics.events.end(), "EventTabFirstOpen"), unlocked ? 0 : 1);
    StopCore();
  }
}

TEST_F(GameEventManagerTest, AStateTextThatCannotBeReadLeavesTheEventWithoutAState) {
  clock.now = Local(2023, 1, 4, 9);
  StartCore();
  economytest::DevLogLines log;
  // The run count is not a number and the elements are never closed, so reading fails and no
  // half-filled state is kept. Without a state there is no end date, so the event does not count
  // as run out either.
  showdown->Deserialize("<ScoreGameEventSaveData><runs>x");
  EXPECT_FALSE(showdown->HasSaveData());
  EXPECT_FALSE(showdown->HasTimeRunOut());
  EXPECT_EQ(log.Messages("GameEvent"),
            (std::vector<std::string>{"Could not deserialize data of type ScoreGameEventSaveData"}));
}

}  // namespace
}  // namespace eventtest
