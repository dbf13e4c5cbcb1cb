/*
 * Checks how tickets grow back, one per three hours up to five, from a stored countdown start. The
 * spend that takes the balance below five sets that start, a menu load pays the whole cooldowns
 * that have passed, and the wait for the next ticket stops with the menu. Tests move the clock by
 * hand, except the last one, where engine time drives it. SetUp leaves StartCore to the tests,
 * since some need things in place before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "progression/events/GameEventTestSupport.h"

namespace eventtest {
namespace {

class TicketCurrencySaveHandlerTest : public GameEventTest {
 protected:
  void SetUp() override {
    GameEventTest::SetUp();
    clock.now = Local(2023, 3, 1, 12);
  }
  // Spends singly, so each balance in between occurs: from 7, three spends pass 6 and 5 before 4.
  // A failed ASSERT leaves only this helper, not the calling test.
  void Spend(int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(currencies->Ticket()->Spend(1, "Events"));
  }
};

TEST_F(TicketCurrencySaveHandlerTest, ANewPlayerGetsTheFullCountAsAGiftAndNoCountdown) {
  // Has to exist before StartCore, because the gift is granted during the start.
  economytest::RecordingAnalytics currencyAnalytics;
  StartCore();
  EXPECT_EQ(Tickets(), 5);
  EXPECT_FALSE(tickets->HasLessThanMax());
  std::vector<std::string> placements;
  for (const auto& event : currencyAnalytics.events) {
    for (const auto& parameter : event.Parameters()) {
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test.
      if (parameter.rfind("placement:", 0) == 0) placements.push_back(event.name + " " + parameter);
    }
  }
  EXPECT_EQ(placements.back(), "currencySource placement:'Gift'");
  EXPECT_TRUE(tickets->IsDirtySaveData());
}

TEST_F(TicketCurrencySaveHandlerTest, ASpendFromTheFullCountStartsAThreeHourCountdown) {
  StartCore();
  LoadMenu();
  Spend(1);
  EXPECT_EQ(tickets->State()->lastTimeBellowMax, Local(2023, 3, 1, 12));
  EXPECT_EQ(tickets->TimeToGainTicket(), TimeSpan::FromHours(3));
  EXPECT_TRUE(tickets->IsWaiting());

  clock.now = Local(2023, 3, 1, 15);
  tickets->TryGiveCurrencyFromTimer();
  EXPECT_EQ(Tickets(), 5);
  EXPECT_FALSE(tickets->HasLessThanMax()) << "the countdown hides";
  EXPECT_FALSE(tickets->IsWaiting());
}

// In the first case 6.5 hours hold two whole cooldowns, which fill 3 up to 5; the start stays at
// 12:00, so the time to the next ticket is 15:00 minus 18:30. In the second, 4 hours pay one
// ticket and the start moves to 15:00, not to 16:00, so the hour already waited still counts.
TEST_F(TicketCurrencySaveHandlerTest, AMenuLoadPaysEveryElapsedCooldownUpToTheMaximum) {
  const struct {
    const char* name;
    int spent;
    DateTime menu;
    int after;
    DateTime lastBelowMax;
    TimeSpan toNext;
  } cases[] = {
      {"3 of 5 at 18:30", 2, Local(2023, 3, 1, 18, 30), 5, Local(2023, 3, 1, 12), TimeSpan::FromHours(-3.5)},
      {"2 of 5 at 16:00", 3, Local(2023, 3, 1, 16), 3, Local(2023, 3, 1, 15), TimeSpan::FromHours(2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clock.now = Local(2023, 3, 1, 12);
    StartCore();
    Spend(c.spent);
    clock.now = c.menu;
    LoadMenu();
    EXPECT_EQ(Tickets(), c.after);
    EXPECT_EQ(tickets->State()->lastTimeBellowMax, c.lastBelowMax);
    EXPECT_EQ(tickets->TimeToGainTicket(), c.toNext);
    UnloadMenu();
    EXPECT_FALSE(tickets->IsWaiting()) << "the wait stops with the menu";
    StopCore();
  }
}

TEST_F(TicketCurrencySaveHandlerTest, BoughtTicketsAboveTheMaximumPauseTheRegeneration) {
  StartCore();
  LoadMenu();
  Spend(1);
  ASSERT_TRUE(tickets->IsWaiting());
  currencies->Ticket()->Gain(4, "Shop");
  EXPECT_EQ(Tickets(), 8);
  EXPECT_FALSE(tickets->IsWaiting());
  clock.now = Local(2023, 3, 1, 13);
  Spend(1);
  EXPECT_FALSE(tickets->IsWaiting()) << "7 of 5 starts nothing";
  EXPECT_EQ(tickets->State()->lastTimeBellowMax, Local(2023, 3, 1, 12));
  clock.now = Local(2023, 3, 1, 14);
  Spend(3);
  EXPECT_EQ(Tickets(), 4);
  EXPECT_EQ(tickets->State()->lastTimeBellowMax, Local(2023, 3, 1, 14)) << "the spend to 4 of 5 starts the cooldown";
  EXPECT_TRUE(tickets->IsWaiting());
}

TEST_F(TicketCurrencySaveHandlerTest, AStoredCountdownStartAfterNowStartsNowWithOneLine) {
  // The first start plus three hours would fall in the year 10000, so it also covers a date sum
  // that runs out of range; the second is merely a day ahead.
  for (const DateTime stored : {DateTime(9999, 12, 31, 23, 0, 0, ZK::DateTimeKind::Local), Local(2023, 3, 2, 12)}) {
    SCOPED_TRACE(stored.ToString());
    clock.now = Local(2023, 3, 1, 12);
    StartCore();
    Spend(2);
    tickets->State()->lastTimeBellowMax = stored;
    // Opened after the start and the spends, so the single error line belongs to the menu load.
    engine::LogCapture log;
    LoadMenu();
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
    EXPECT_EQ(tickets->State()->lastTimeBellowMax, Local(2023, 3, 1, 12));
    EXPECT_EQ(tickets->TimeToGainTicket(), TimeSpan::FromHours(3));
    EXPECT_EQ(Tickets(), 3);
    UnloadMenu();
    // The next round must find five tickets again, or its two spends would not leave 3.
    StopCore();
  }
}

TEST_F(TicketCurrencySaveHandlerTest, LockedEventsGrantNothingUntilTheyUnlock) {
  rank.rank = 0;
  StartCore();
  Spend(2);
  clock.now = Local(2023, 3, 1, 19);
  LoadMenu();
  EXPECT_EQ(Tickets(), 3);
  // The rank changes before the signal, so a listener that reads it sees the unlocked rank. Seven
  // hours hold two whole cooldowns, which take 3 to 5.
  rank.rank = 9;
  flipride::GameEventRankSignals::rankUp.Raise(9);
  EXPECT_EQ(Tickets(), 5) << "unlocking pays the elapsed tickets at once";
}

TEST_F(TicketCurrencySaveHandlerTest, TheCooldownStartSurvivesARestart) {
  StartCore();
  Spend(2);
  Restart();
  EXPECT_EQ(Tickets(), 3);
  EXPECT_EQ(tickets->State()->lastTimeBellowMax, Local(2023, 3, 1, 12));
  clock.now = Local(2023, 3, 1, 15, 30);
  LoadMenu();
  EXPECT_EQ(Tickets(), 4);
}

TEST_F(TicketCurrencySaveHandlerTest, ARecordThatCannotBeReadDoesNotGiveTheNewPlayersGiftAgain) {
  StartCore();
  Spend(2);
  ZK::Core::Instance()->Save();
  {
    auto store = lifecycletest::ReadStore(*ZK::Core::Instance());
    // Only this record is spoiled. The balance of 3 was saved before and survives, so a gift given
    // again would show up as a different count.
    store->SetString("Ticket Currency", "not a record");
    ASSERT_TRUE(store->Save(true));
  }
  StopCore();
  StartCore();
  EXPECT_EQ(Tickets(), 3);
  EXPECT_TRUE(tickets->IsDirtySaveData());
}

TEST_F(TicketCurrencySaveHandlerTest, AWaitThatEndsWhileTheMenuIsOpenGrantsTheNextTicket) {
  engine::HeadlessEngine engine;
  // The device clock runs with the game's time from 12:00.
  ZK::DeviceClock::Override([this] {
    // clock.now stays at noon and the engine's seconds are added to it. SpecifyKind changes only
    // the label of the value, not its hour.
    return DateTime::SpecifyKind(clock.now.AddSeconds(engine::Time::unscaledTimeAsDouble()), DateTimeKind::Utc);
  });
  tickets->ticketGainCooldown = TimeSpan::FromSeconds(10);
  StartCore();
  LoadMenu();
  Spend(2);
  engine.StepSeconds(9.0);
  EXPECT_EQ(Tickets(), 3);
  // 10.3 seconds in all pass the first cooldown of 10; the next step reaches 20.5 and passes the
  // second.
  engine.StepSeconds(1.3);
  EXPECT_EQ(Tickets(), 4);
  EXPECT_TRUE(tickets->IsWaiting()) << "waiting for the last one";
  engine.StepSeconds(10.2);
  EXPECT_EQ(Tickets(), 5);
  EXPECT_FALSE(tickets->IsWaiting());
}

}  // namespace
}  // namespace eventtest
