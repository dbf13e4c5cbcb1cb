/*
 * Drives a shop payment handler through free, video and currency prices and checks its answers,
 * its daily counters, its next free moment and its saved form. For free and video prices the
 * amount is the number of uses a day and the data the cool-down in minutes; for currency prices
 * they are the cost and the currency's name. The fixture replaces the clock and the video
 * provider, so time moves only when a test assigns it and a video answers immediately. The last
 * test looks at the price definitions alone, without a handler.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/save/SerializationUtility.h"
#include "core/util/Port.h"
#include "engine/platform/Log.h"
#include "shop/payment/GamePaymentDefinition.h"
#include "shop/payment/ShopPaymentHandler.h"

namespace {

using flipride::PaymentDefinition;
using flipride::PaymentOption;
using flipride::PaymentResponse;
using flipride::ShopPaymentHandler;
using ZK::DateTime;

// A rewarded video that is there (or not) and answers with the next scripted
// response when shown.
class ScriptedVideos : public flipride::IRewardedVideoPayments {
 public:
  bool IsRewardedVideoAvailable() override { return available; }
  // Notes the sink before answering, so cancelled videos are listed too. The callback runs inside
  // this call, which lets a payment finish without stepping any frames.
  void ShowRewardedVideo(const std::string& sink, flipride::PaymentCallback callback) override {
    sinks.push_back(sink);
    callback(next);
  }
  bool available = true;
  PaymentResponse next = PaymentResponse::Success;
  std::vector<std::string> sinks;
};

// Fills only the three fields that the handler tests vary; the rest keep their defaults.
PaymentDefinition Price(PaymentOption pay, int amount, std::string data) {
  PaymentDefinition p;
  p.pay = pay;
  p.amount = amount;
  p.data = std::move(data);
  return p;
}

class ShopPaymentHandlerTest : public ::testing::Test {
 protected:
  ShopPaymentHandlerTest() {
    // The clock reads the fixture's time at each call, so assigning it moves the handler's time at
    // once. It is installed in the constructor's body, when that later member already exists.
    handler.SetClock([this] { return now; });
  }

  // Pays once and answers the response.
  std::optional<PaymentResponse> Pay(const PaymentDefinition& price) {
    // Stays empty if the handler never answers, and an empty value equals no response, so a lost
    // callback fails the caller's comparison.
    std::optional<PaymentResponse> answer;
    int calls = 0;
    // The callback writes to locals by reference, so this helper only works for payments answered
    // before the call returns.
    handler.HandlePayment(price, "Shop", [&](PaymentResponse r) {
      answer = r;
      ++calls;
    });
    EXPECT_LE(calls, 1);
    return answer;
  }

  // A time in March 2026, on the 10th unless a test names another day.
  DateTime At(int hour, int minute, int day = 10) const { return DateTime(2026, 3, day, hour, minute, 0); }

  ScriptedVideos videos;
  // Declared after the videos it points to, so it is destroyed before them.
  flipride::ScopedPort<flipride::IRewardedVideoPayments> port{&videos};
  ShopPaymentHandler handler{"Coins"};
  DateTime now = DateTime(2026, 3, 10, 10, 0, 0);
};

// With 60 minutes of cool-down a use at 10:00 opens the next at 11:00, and one at 11:05 opens it
// at 12:05. The third use reaches the limit: the counter goes back to 0 and the next moment
// becomes the last millisecond of the day.
TEST_F(ShopPaymentHandlerTest, ThreeUsesADayWithAnHourOfCoolDown) {
  const PaymentDefinition free = Price(PaymentOption::Free, 3, "60");
  struct Step {
    const char* name;
    DateTime at;
    bool available;
    int used;
    DateTime next;
  };
  const DateTime endOfDay = DateTime(2026, 3, 10, 23, 59, 59, 999);
  const Step steps[] = {
      {"10:00, a fresh state", At(10, 0), true, 1, At(11, 0)},
      {"11:05, the cool-down over", At(11, 5), true, 2, At(12, 5)},
      {"12:10, the third use blocks the day", At(12, 10), true, 0, endOfDay},
      {"22:00, still blocked", At(22, 0), false, 0, endOfDay},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    now = s.at;
    // Asked before paying, because a successful payment changes the state this depends on.
    EXPECT_EQ(handler.CanBePurchased(free), s.available);
    EXPECT_EQ(Pay(free), s.available ? PaymentResponse::Success : PaymentResponse::NotAvailable);
    EXPECT_EQ(handler.FreeAmountUsed(), s.used);
    EXPECT_EQ(handler.FreeNextAvailable(), s.next);
  }
  // After local midnight the pair is there again and the next use counts 1.
  now = At(0, 1, 11);
  // The counter was already reset when the day was blocked, so this use counts as the first of
  // three.
  EXPECT_TRUE(handler.CanBePurchased(free));
  EXPECT_EQ(Pay(free), PaymentResponse::Success);
  EXPECT_EQ(handler.FreeAmountUsed(), 1);
}

TEST_F(ShopPaymentHandlerTest, EdgesOfTheDayAndOfTheLimits) {
  // A use at 23:30 with an hour of cool-down ends with the day, not at 00:30.
  now = At(23, 30);
  EXPECT_EQ(Pay(Price(PaymentOption::Free, 5, "60")), PaymentResponse::Success);
  EXPECT_EQ(handler.FreeNextAvailable(), DateTime(2026, 3, 10, 23, 59, 59, 999));
  // The cool-down passed: the time left is negative and no timer blocks.
  now = At(12, 0, 11);
  // The stored end of the 10th minus noon on the 11th is about minus twelve hours.
  EXPECT_LT(handler.TimeUntilPurchaseAvailable(Price(PaymentOption::Free, 5, "60")).Ticks(), 0);
  EXPECT_FALSE(handler.IsBlockedByTimer(Price(PaymentOption::Free, 5, "60")));
  // No uses a day: never available.
  for (int amount : {0, -1}) {
    SCOPED_TRACE(amount);
    EXPECT_FALSE(handler.CanBePurchased(Price(PaymentOption::Free, amount, "60")));
  }
  // One use a day blocks at once.
  EXPECT_EQ(Pay(Price(PaymentOption::Free, 1, "x")), PaymentResponse::Success);
  // The data holds no number of minutes here; the limit of one use blocks the day without it.
  EXPECT_FALSE(handler.CanBePurchased(Price(PaymentOption::Free, 1, "x")));
}

// Stored ticks beyond the calendar, or after today's end, neither throw nor
// block the payment for longer than today: one line each.
TEST_F(ShopPaymentHandlerTest, AStoredTimeBeyondTheCalendarOrAfterTodayEndsWithTheDay) {
  const PaymentDefinition free = Price(PaymentOption::Free, 5, "60");
  const PaymentDefinition video = Price(PaymentOption::RewardedVideo, 5, "60");
  const DateTime endOfToday(2026, 3, 10, 23, 59, 59, 999);
  // Four stored values: beyond the calendar, the calendar's last moment, a valid time two days
  // ahead and a negative count.
  for (const std::int64_t stored :
       {std::numeric_limits<std::int64_t>::max(), DateTime::MaxValue.Ticks(), At(9, 0, 12).Ticks(), std::int64_t{-5}}) {
    SCOPED_TRACE(stored);
    now = At(12, 0);
    ShopPaymentHandler::SaveData data;
    // One use of five is spent, so the daily limit plays no part and only the stored time can
    // block.
    data.freeAmountUsed = data.videoAmountUsed = 1;
    data.FreeAtTicks = data.VideoAtTicks = stored;
    const std::string text = ZK::Serialization::SerializationUtility::SerializeToBase64(data, false, nullptr);
    handler.LoadSaveDataWrapper(ZK::SaveSystem::SaveDataWrapper(text, 1));
    // Capturing starts after the load, so the counted lines come from reading the times. The later
    // reads of the free time add no line of their own, so a bad value is reported once and not at
    // every look.
    engine::LogCapture log;
    // A negative count becomes the earliest moment, which lies in the past and blocks nothing. The
    // other three are cut to the end of the 10th.
    const DateTime expected = stored < 0 ? DateTime(0) : endOfToday;
    EXPECT_EQ(handler.TimeUntilPurchaseAvailable(free), expected - now);
    EXPECT_EQ(handler.TimeUntilPurchaseAvailable(video), expected - now);
    EXPECT_EQ(handler.FreeNextAvailable(), expected);
    EXPECT_EQ(handler.IsBlockedByTimer(free), stored >= 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u) << "one line for each of the two times";
    // The section is dirty after the correction, so the corrected times can be written over the
    // stored ones.
    EXPECT_TRUE(handler.IsDirtySaveData());
  }
}

TEST_F(ShopPaymentHandlerTest, RewardedVideosCountOnlyWhenWatched) {
  const PaymentDefinition video = Price(PaymentOption::RewardedVideo, 2, "0");
  videos.next = PaymentResponse::Cancelled;
  EXPECT_EQ(Pay(video), PaymentResponse::Cancelled);
  EXPECT_EQ(handler.VideoAmountUsed(), 0);
  videos.next = PaymentResponse::Success;
  EXPECT_EQ(Pay(video), PaymentResponse::Success);
  EXPECT_EQ(handler.VideoAmountUsed(), 1);
  // The cancelled attempt showed its video as well; it just was not counted.
  EXPECT_EQ(videos.sinks, (std::vector<std::string>{"Shop", "Shop"}));
  // One use of two is left and the cool-down is zero minutes, so the missing video is the only
  // thing that can refuse this payment.
  videos.available = false;
  EXPECT_FALSE(handler.CanBePurchased(video));
  EXPECT_EQ(Pay(video), PaymentResponse::NotAvailable);
}

TEST_F(ShopPaymentHandlerTest, WhatNothingCanPayIsAnsweredOnce) {
  // The default handler answers an unpayable definition instead of leaving
  // the caller waiting.
  EXPECT_EQ(Pay(Price(PaymentOption::NotAvailable, 1, "")), PaymentResponse::NotAvailable);
  EXPECT_EQ(Pay(Price(static_cast<PaymentOption>(9), 1, "")), PaymentResponse::NotAvailable);
  // No wallet is loaded here: a currency price fails once.
  EXPECT_EQ(Pay(Price(PaymentOption::Currency, 10, "Soft")), PaymentResponse::Failure);
  // The price is refused up front too, not only when payment is tried.
  EXPECT_FALSE(handler.CanBePurchased(Price(PaymentOption::Currency, 10, "Soft")));
}

TEST_F(ShopPaymentHandlerTest, TheCountersAreSavedInTheirOrderUnderTheSectionsKey) {
  EXPECT_EQ(handler.SaveDataKey(), "Shop.Coins");
  EXPECT_EQ(handler.SaveDataVersion(), 1);
  // Paid at 10:00 with an hour of cool-down, so the stored free time has to be the ticks of 11:00.
  Pay(Price(PaymentOption::Free, 3, "60"));
  EXPECT_TRUE(handler.IsDirtySaveData());
  const std::string base64 = handler.GetSaveData().value();
  const ZK::Bytes bytes = ZK::Serialization::SerializationUtility::FromStringBase64(base64);
  const std::string xml(bytes.begin(), bytes.end());
  // Finds the opening tag with its brackets, so a name inside another name or in a value does not
  // match.
  const auto at = [&](const char* name) { return xml.find(std::string("<") + name + ">"); };
  EXPECT_NE(xml.find("<SaveData"), std::string::npos);
  // A missing element reads as the end of the text, which every order check
  // below would pass.
  for (const char* name : {"freeAmountUsed", "videoAmountUsed", "FreeAtTicks", "VideoAtTicks"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(at(name), std::string::npos);
  }
  EXPECT_LT(at("freeAmountUsed"), at("videoAmountUsed"));
  EXPECT_LT(at("videoAmountUsed"), at("FreeAtTicks"));
  EXPECT_LT(at("FreeAtTicks"), at("VideoAtTicks"));
  EXPECT_NE(xml.find("<FreeAtTicks>" + std::to_string(At(11, 0).Ticks()) + "</FreeAtTicks>"), std::string::npos);

  ShopPaymentHandler restored("Coins");
  restored.LoadSaveDataWrapper(ZK::SaveSystem::SaveDataWrapper(base64, 1));
  EXPECT_EQ(restored.FreeAmountUsed(), 1);
  EXPECT_EQ(restored.FreeNextAvailable(), At(11, 0));
}

TEST(PaymentDefinitionTest, DerivedValuesAndBuyTexts) {
  EXPECT_EQ(Price(PaymentOption::Currency, 100, "Soft").BuyString(), "Soft:100");
  EXPECT_EQ(Price(PaymentOption::Free, 1, "").BuyString(), "Free");
  EXPECT_EQ(Price(PaymentOption::RewardedVideo, 1, "").BuyString(), "RewardedVideo");
  EXPECT_EQ(Price(PaymentOption::Free, 1, "15").DataAsMinutes(), 15);
  // A trailing character spoils the whole number: the answer is -1, not 15.
  EXPECT_EQ(Price(PaymentOption::Free, 1, "15m").DataAsMinutes(), -1);
  EXPECT_EQ(Price(PaymentOption::Currency, 1, "Hard").DataAsCurrency(), flipride::CurrencyType::Hard);
  // A currency may also be given by its number. Names are case-sensitive, and the unrecognized
  // "hard" on the next line falls back to Soft.
  EXPECT_EQ(Price(PaymentOption::Currency, 1, "4").DataAsCurrency(), flipride::CurrencyType::Ticket);
  EXPECT_EQ(Price(PaymentOption::Currency, 1, "hard").DataAsCurrency(), flipride::CurrencyType::Soft);

  // The game's definition replaces the currency name with a sprite, and the sprite's index follows
  // the currency: 2 for Soft, 3 for Hard.
  flipride::GamePaymentDefinition game;
  game.pay = PaymentOption::Currency;
  game.amount = 100;
  game.data = "Soft";
  EXPECT_EQ(game.BuyString(), "100<sprite index=2 >");
  game.data = "Hard";
  EXPECT_EQ(game.BuyString(), "100<sprite index=3 >");
  game.pay = PaymentOption::RewardedVideo;
  // Searching backwards from position 0 can only match at the start, so this tests the prefix and
  // leaves the text after the sprite open.
  EXPECT_EQ(game.BuyString().rfind("<sprite index=0>", 0), 0u);
}

}  // namespace
