/*
 * Drives currency objects through gains, spends and direct balance changes, and checks the
 * balance, the dirty flag, the change callback and the reported analytics events together. A test
 * creates its currency as a local, connects it with Watch, brings it to a starting balance and
 * calls Settle, so that later assertions see just the effects of the calls under test. The
 * fixture's flag and counter are shared by each currency a test watches. The last two tests cover
 * display texts and the mapping between currency types, reward ids and sprite names.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/util/ArgumentException.h"
#include "economy/EconomyTestSupport.h"
#include "economy/currency/BaseBigValueCurrency.h"
#include "economy/currency/CurrencyHelper.h"
#include "economy/currency/CurrencySettings.h"
#include "economy/currency/GameCurrencies.h"
#include "engine/platform/Log.h"

namespace {

using economytest::DevLogLines;
using economytest::DirtyFlag;
using economytest::RecordingAnalytics;
using flipride::CurrencyType;

// A currency whose protected subtraction a test can reach (nothing public
// subtracts more than the balance).
class OpenSoft : public flipride::GameCurrency<flipride::GameBaseCurrency, CurrencyType::Soft> {
 public:
  using GameCurrency::Subtract;
};

class CurrencyTest : public ::testing::Test {
 protected:
  // The currency marks `handler` dirty and counts its change calls.
  template <class C>
  void Watch(C& currency) {
    currency.Initialize(&handler);
    // The listener captures the fixture, which outlives the currencies because the tests hold them
    // as locals.
    currency.OnChangeCallback().AddListener(ZK::Callback<>::Bind(this, [this] { ++changes; }));
  }
  // Call this after the starting balance is set and before the step under test, otherwise the
  // exact counts below would include the set-up.
  void Settle() {
    handler.dirty = false;
    changes = 0;
    analytics.events.clear();
  }

  DirtyFlag handler;
  // No currency is handed this recorder, yet the events of reported flows arrive here.
  RecordingAnalytics analytics;
  int changes = 0;
};

TEST_F(CurrencyTest, NonPositiveGainsAndUnaffordableSpendsChangeNothing) {
  flipride::SoftCurrency soft;
  Watch(soft);
  soft.SetCurrentValue(30);
  Settle();

  struct Case {
    const char* name;
    bool gain;
    std::int32_t amount;
  };
  // The amounts sit on the edges of the rule for a balance of 30: zero, negative, and one more
  // than is there. The negative ones matter because plain arithmetic would turn a spend of -5 into
  // a balance of 35.
  const Case refused[] = {{"gain 0", true, 0},
                          {"gain -5", true, -5},
                          {"spend 0", false, 0},
                          {"spend -5", false, -5},
                          {"spend 31", false, 31}};
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.gain ? soft.Gain(c.amount, "Endless") : soft.Spend(c.amount, "Shop"));
    EXPECT_EQ(soft.CurrentValue(), 30);
    EXPECT_FALSE(handler.dirty);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(analytics.events.empty());
  }

  // Spending exactly the balance is allowed and leaves 0, with a single change call.
  EXPECT_TRUE(soft.CanAfford(30));
  EXPECT_FALSE(soft.CanAfford(31));
  EXPECT_TRUE(soft.Spend(30, "Shop"));
  EXPECT_EQ(soft.CurrentValue(), 0);
  EXPECT_TRUE(handler.dirty);
  EXPECT_EQ(changes, 1);
}

TEST_F(CurrencyTest, TheBalanceStopsAtTheInt32LimitsWithAnExceptionLine) {
  engine::LogCapture quiet;
  DevLogLines log;
  flipride::HardCurrency hard;
  Watch(hard);
  // 2147483640 + 10 would be 2147483650, which is 3 above the int32 maximum. The gain still
  // succeeds and notifies once, but the balance stays at 2147483647.
  hard.SetCurrentValue(2147483640);
  Settle();
  EXPECT_TRUE(hard.Gain(10, "Shop"));
  EXPECT_EQ(hard.CurrentValue(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(log.Messages("Currencies").size(), 1u);
  EXPECT_EQ(log.lines()[0].level, engine::LogType::Exception);
  EXPECT_NE(log.Messages("Currencies")[0].find("Hard had an overflow"), std::string::npos);
  // The requested amount is reported, with the clamped balance.
  ASSERT_EQ(analytics.events.size(), 1u);
  EXPECT_EQ(analytics.events[0].Parameters(),
            (std::vector<std::string>{"currencyAmountGained:10", "placement:'Shop'", "currencyID:1",
                                      "currencyAmountRemaining:2147483647"}));

  // Without this the overflow line of the hard currency would still be counted when one underflow
  // line is expected.
  log.Clear();
  OpenSoft soft;
  Watch(soft);
  // A directly set balance may be negative. From here, subtracting 10 would give -2147483650, 2
  // below the int32 minimum, so the balance stops at -2147483648.
  soft.SetCurrentValue(-2147483640);
  Settle();
  soft.Subtract(10);
  EXPECT_EQ(soft.CurrentValue(), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(log.Messages("Currencies").size(), 1u);
  EXPECT_NE(log.Messages("Currencies")[0].find("Soft had an underflow"), std::string::npos);
}

TEST_F(CurrencyTest, OnlySoftHardAndTicketFlowsAreReported) {
  flipride::StarCurrency star;
  flipride::BonusCurrency bonus;
  flipride::TicketCurrency ticket;
  Watch(star);
  Watch(bonus);
  Watch(ticket);
  Settle();

  EXPECT_TRUE(star.Gain(40, "Endless"));
  EXPECT_TRUE(bonus.Gain(1, "Endless"));
  EXPECT_TRUE(handler.dirty);
  // Both currencies share the fixture's counter, so one gain each adds up to 2.
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(analytics.events.empty());

  // Setting the balance is not a flow and sends no event, which is why the spend below is the one
  // event expected. The remaining amount it reports, 3 - 2 = 1, is the balance after the spend.
  ticket.SetCurrentValue(3);
  EXPECT_TRUE(ticket.Spend(2, "Events"));
  ASSERT_EQ(analytics.events.size(), 1u);
  EXPECT_EQ(analytics.events[0].name, "currencySink");
  EXPECT_EQ(analytics.events[0].targets, 0u);
  EXPECT_EQ(analytics.events[0].Parameters(), (std::vector<std::string>{"currencyAmountSpent:2", "placement:'Events'",
                                                                        "currencyID:4", "currencyAmountRemaining:1"}));
}

TEST_F(CurrencyTest, TheInstalledHandlerHearsEachReportedFlowFirst) {
  // Notes how many events the recorder held at the time of the call. "after 0" therefore shows
  // that the handler ran before the event was recorded.
  struct Handler : flipride::ICurrencyAnalyticsHandler {
    std::vector<std::string> heard;
    RecordingAnalytics* analytics = nullptr;
    void SendSourceEvent(const flipride::ICurrencyIO& c, const flipride::AnalyticsParameterValue& amount,
                         const std::string& source) override {
      // std::get throws if the amount holds another type, so this also checks that an ordinary
      // currency passes an int32 value.
      heard.push_back("source " + std::to_string(static_cast<int>(c.Type())) + " " +
                      std::to_string(std::get<std::int32_t>(amount)) + " " + source + " after " +
                      std::to_string(analytics->events.size()));
    }
    void SendSinkEvent(const flipride::ICurrencyIO&, const flipride::AnalyticsParameterValue&,
                       const std::string& sink) override {
      heard.push_back("sink " + sink);
    }
  } handlerOfGame;
  handlerOfGame.analytics = &analytics;
  flipride::CustomCurrencyAnalytics::Set(&handlerOfGame);
  flipride::SoftCurrency soft;
  flipride::StarCurrency star;
  soft.Gain(5, "Gift");
  star.Gain(5, "Gift");
  soft.Spend(1, "Shop");
  // The handler is a local, so it has to be uninstalled before the test ends or later flows would
  // reach a destroyed object.
  flipride::CustomCurrencyAnalytics::Set(nullptr);
  // The star gain is neither heard nor recorded. The two soft flows reach both places, so the
  // handler adds to the recording and does not replace it.
  EXPECT_EQ(handlerOfGame.heard, (std::vector<std::string>{"source 0 5 Gift after 0", "sink Shop"}));
  EXPECT_EQ(analytics.events.size(), 2u);
}

TEST_F(CurrencyTest, ABigValueCurrencyReportsItsDisplayTextAndAtMostTheInt32Limit) {
  struct Gold : flipride::BaseBigValueCurrency {
    CurrencyType Type() const override { return CurrencyType::Hard; }
  } gold;
  Watch(gold);
  EXPECT_FALSE(gold.Gain(0, "Shop"));
  EXPECT_TRUE(gold.Gain(5, "Shop"));
  // 1e12 does not fit an int32, so the analytics value is capped. The event count stays at 1: the
  // gain of 0 was refused and setting the balance reports nothing.
  gold.SetCurrentValue(ZK::BigValue(1e12));
  EXPECT_EQ(gold.AnalyticsValue(), std::numeric_limits<std::int32_t>::max());
  ASSERT_EQ(analytics.events.size(), 1u);
  // The amount is sent as quoted display text here, where the int32 currencies above send a bare
  // number.
  EXPECT_EQ(analytics.events[0].Parameters()[0],
            "currencyAmountGained:'" + gold.ToLargeNumberString(gold.FromInt(5)) + "'");
  EXPECT_TRUE(gold.CanAfford(1000));
}

TEST_F(CurrencyTest, DisplayTextsGroupDigitsUpTo99998AndShortenBeyond) {
  struct Case {
    std::int32_t amount;
    const char* text;
  };
  // Shortened texts are cut, not rounded: 99999 is 99.999 thousand and shows as 99.99 K, and
  // 1234567 shows as 1.234 M. Four digits remain in each shortened case.
  const Case cases[] = {{0, "0"},           {99998, "99,998"},    {-9998, "-9,998"},
                        {99999, "99.99 K"}, {1234567, "1.234 M"}, {2147483647, "2.147 B"}};
  flipride::SoftCurrency soft;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(soft.ToLargeNumberString(c.amount), c.text);
  }
  soft.SetCurrentValue(1500);
  EXPECT_EQ(soft.ToLargeNumberString(), "1,500");
}

TEST_F(CurrencyTest, CurrencyRewardIdsAndSpriteNames) {
  EXPECT_EQ(flipride::CurrencyHelper::GetRewardID(CurrencyType::Soft).UniqueName(), "Currency_Soft");
  EXPECT_EQ(flipride::CurrencyHelper::GetCurrencyType(ZK::RewardID("Currency_Ticket")), CurrencyType::Ticket);
  // The prefix is not checked, only its length.
  EXPECT_EQ(flipride::CurrencyHelper::GetCurrencyType(ZK::RewardID("Anything_Hard")), CurrencyType::Hard);
  // A name that matches no currency throws instead of falling back to a default type.
  EXPECT_THROW(flipride::CurrencyHelper::GetCurrencyType(ZK::RewardID("Currency_Gems")), ZK::ArgumentException);
  EXPECT_EQ(flipride::CurrencyHelper::Currencies(),
            (std::vector<std::string>{"Soft", "Hard", "Bonus", "Star", "Ticket"}));

  flipride::CurrencySettings settings;
  // Two names for five currencies: Hard finds the second entry, while Ticket lies past the end and
  // yields an empty text instead of failing.
  settings.currencySpriteNames.data = {"Coin", "Gem"};
  EXPECT_EQ(settings.GetSpriteName(CurrencyType::Hard), "Gem");
  EXPECT_EQ(settings.GetSpriteName(CurrencyType::Ticket), "");
  // Populate pads the list to one entry per currency and keeps the names already there.
  settings.currencySpriteNames.Populate();
  EXPECT_EQ(settings.currencySpriteNames.data, (std::vector<std::string>{"Coin", "Gem", "", "", ""}));
}

}  // namespace
