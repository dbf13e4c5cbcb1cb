/*
 * Checks the currency service over its life: start amounts for a new save, the stored form of the
 * balances, loading, reloading and the static lookups. Start builds a core with one fresh service,
 * and a later Start in the same test reads what an earlier core stored, which is how a restart is
 * played through. Analytics and log recorders are created just before the step they observe, so
 * that they hold nothing from the preparation.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/lifecycle/LifecycleTestSupport.h"
#include "core/remote/RemoteJson.h"
#include "core/save/SaveLayers.h"
#include "core/util/ArgumentException.h"
#include "economy/EconomyTestSupport.h"
#include "economy/currency/GameCurrencyService.h"

namespace {

using economytest::RecordingAnalytics;
using flipride::CurrencyType;
using flipride::GameCurrencyService;

class CurrencyServiceTest : public lifecycletest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // These amounts are read when the service starts, so a test that wants others sets them before
    // calling Start.
    settings_.softStartCurrency = 250;
    settings_.hardStartCurrency = 10;
  }

  // A core whose one service is a fresh currency service, started.
  GameCurrencyService& Start() {
    // The settings and the service have to be in place before Initialize, which starts the service
    // and grants the start amounts.
    auto& service = Own<GameCurrencyService>();
    service.SetName("GameCurrencyService");
    service.SetSettings(&settings_);
    cores_.push_back(lifecycletest::MakeCore());
    ZK::Core& core = *cores_.back();
    core.serviceCreators.push_back(&service);
    core.Initialize();
    return service;
  }
  // The newest core, so after a second Start the helpers work on that one; the earlier ones are
  // kept until the test ends.
  ZK::Core& core() { return *cores_.back(); }
  void Stop() { core().Shutdown(); }

  // The stored record of "Currencies".
  ZK::SaveSystem::SaveDataWrapper StoredRecord() {
    auto store = lifecycletest::ReadStore(core());
    ZK::SaveSystem::SaveDataWrapper record;
    // A missing record fails the test here but still returns the empty default, so the caller's
    // own checks run as well.
    EXPECT_TRUE(store->GetObject("Currencies", record, ZK::SaveSystem::SaveDataWrapper{}));
    return record;
  }

  flipride::CurrencySettings settings_;
  std::vector<std::unique_ptr<ZK::Core>> cores_;
};

TEST_F(CurrencyServiceTest, ANewSaveGainsTheStartAmountsFromRank) {
  RecordingAnalytics analytics;
  GameCurrencyService& service = Start();
  ASSERT_EQ(GameCurrencyService::Instance(), &service);
  ASSERT_EQ(flipride::CurrencyService::Instance(), &service);
  EXPECT_EQ(service.Soft()->CurrentValue(), 250);
  EXPECT_EQ(service.Hard()->CurrentValue(), 10);
  EXPECT_EQ(service.BonusLetter()->CurrentValue(), 0);
  EXPECT_TRUE(service.IsDirtySaveData());
  // Exactly two events: the soft and the hard amount are each reported as a gain, and the other
  // currencies start at 0 without a report.
  ASSERT_EQ(analytics.events.size(), 2u);
  EXPECT_EQ(analytics.events[0].name, "currencySource");
  EXPECT_EQ(analytics.events[0].Parameters(),
            (std::vector<std::string>{"currencyAmountGained:250", "placement:'Rank'", "currencyID:0",
                                      "currencyAmountRemaining:250"}));
  EXPECT_EQ(analytics.events[1].name, "currencySource");
  EXPECT_EQ(analytics.events[1].Parameters(), (std::vector<std::string>{"currencyAmountGained:10", "placement:'Rank'",
                                                                        "currencyID:1", "currencyAmountRemaining:10"}));
}

TEST_F(CurrencyServiceTest, StartAmountsOfZeroOrLessGrantNothing) {
  RecordingAnalytics analytics;
  settings_.softStartCurrency = 0;
  settings_.hardStartCurrency = -3;
  GameCurrencyService& service = Start();
  EXPECT_EQ(service.Soft()->CurrentValue(), 0);
  EXPECT_EQ(service.Hard()->CurrentValue(), 0);
  EXPECT_TRUE(analytics.events.empty());
}

TEST_F(CurrencyServiceTest, TheSaveHoldsTheFiveBalancesAsBase64XmlAndReadsBack) {
  GameCurrencyService& service = Start();
  service.Star()->Gain(7, "Endless");
  service.Ticket()->Gain(2, "Events");
  core().Save();

  const ZK::SaveSystem::SaveDataWrapper record = StoredRecord();
  EXPECT_EQ(record.version, 1);
  ASSERT_TRUE(record.data);
  const auto xml = ZK::SaveSystem::SaveLayers::Unwrap(*record.data, false, nullptr, nullptr);
  ASSERT_TRUE(xml);
  std::string text(xml->begin(), xml->end());
  // The byte order mark takes three bytes in UTF-8 and is cut off so that the text can be compared
  // from its first tag.
  if (text.rfind(ZK::Serialization::XmlUtility::BOM, 0) == 0) text.erase(0, 3);
  EXPECT_EQ(text,
            "<Currencies><soft><value>250</value></soft><hard><value>10</value></hard><bonus><value>0</value>"
            "</bonus><star><value>7</value></star><ticket><value>2</value></ticket></Currencies>");

  // A second start reads the same balances and grants no start amounts.
  Stop();
  RecordingAnalytics analytics;
  GameCurrencyService& again = Start();
  // Granting the start amounts again would make this 500; a stored record is what marks the save
  // as no longer new.
  EXPECT_EQ(again.Soft()->CurrentValue(), 250);
  EXPECT_EQ(again.Star()->CurrentValue(), 7);
  EXPECT_EQ(again.Ticket()->CurrentValue(), 2);
  EXPECT_FALSE(again.IsDirtySaveData());
  EXPECT_TRUE(analytics.events.empty());
  // A change of the loaded state marks the save dirty.
  again.BonusLetter()->Gain(1, "Endless");
  EXPECT_TRUE(again.IsDirtySaveData());
}

TEST_F(CurrencyServiceTest, AStoredNegativeBalanceReadsAsZeroWithOneLineAndTheOthersStay) {
  flipride::CurrencySaveData stored;
  stored.soft.SetCurrentValue(-500);
  stored.hard.SetCurrentValue(10);
  stored.star.SetCurrentValue(7);
  // The smallest int32 has no positive counterpart, so it checks that the balance is set to 0 and
  // not merely negated.
  stored.ticket.SetCurrentValue(std::numeric_limits<std::int32_t>::min());
  // This core is never initialized; it only gives access to the store, so the record is written
  // before any service loads it.
  cores_.push_back(lifecycletest::MakeCore());
  auto store = lifecycletest::ReadStore(core());
  store->SetObject("Currencies", ZK::SaveSystem::SaveDataWrapper(
                                     ZK::Serialization::SerializationUtility::SerializeToBase64(stored, false, nullptr), 1));
  ASSERT_TRUE(store->Save(true));
  economytest::DevLogLines log;
  GameCurrencyService& service = Start();
  // One line for each of the two negative balances, soft and ticket.
  EXPECT_EQ(log.Messages("Save").size(), 2u);
  EXPECT_EQ(service.Soft()->CurrentValue(), 0);
  EXPECT_EQ(service.Ticket()->CurrentValue(), 0);
  EXPECT_EQ(service.Hard()->CurrentValue(), 10);
  EXPECT_EQ(service.Star()->CurrentValue(), 7);
  EXPECT_TRUE(service.IsDirtySaveData());
}

TEST_F(CurrencyServiceTest, LookupsByNameAndType) {
  using flipride::CurrencyService;
  // No live service yet.
  EXPECT_EQ(CurrencyService::GetCurrency("Soft"), nullptr);
  try {
    // The name is checked before the service is looked up: an unknown name throws even now, while
    // a known one gives null.
    CurrencyService::GetCurrency("Gems");
    ADD_FAILURE() << "no error for Gems";
  } catch (const ZK::RemoteSettings::InvalidDataException& e) {
    EXPECT_STREQ(e.what(), "Gems is not defined in CurrencyType");
  }

  GameCurrencyService& service = Start();
  EXPECT_EQ(CurrencyService::GetCurrency("Soft"), service.Soft());
  EXPECT_EQ(CurrencyService::GetCurrency(CurrencyType::Ticket), service.Ticket());
  try {
    // The cast makes a value outside the enum, which reaches the lookup by type without passing
    // the check of names.
    CurrencyService::GetCurrency(static_cast<CurrencyType>(9));
    ADD_FAILURE() << "no error for type 9";
  } catch (const ZK::NotImplementedException& e) {
    EXPECT_STREQ(e.what(), "9 is not implemented in CurrencySaveData");
  }
}

TEST_F(CurrencyServiceTest, AReloadMakesNewCurrenciesAndTellsItsSubscribers) {
  GameCurrencyService& service = Start();
  // The save comes first because the reload below takes its record from the store.
  core().Save();
  const flipride::SoftCurrency* before = service.Soft();
  int reloads = 0;
  service.OnReloadState().AddListener(ZK::Callback<>::Bind(&reloads, [&] { ++reloads; }));
  service.ReloadSaveDataWrapper(StoredRecord());
  EXPECT_EQ(reloads, 1);
  // The pointer is only compared, not followed. Whoever keeps a currency has to fetch it again
  // after a reload, and the event tells when.
  EXPECT_NE(service.Soft(), before);
  EXPECT_EQ(service.Soft()->CurrentValue(), 250);
}

TEST_F(CurrencyServiceTest, SpriteTextsExistForSoftAndHardOnly) {
  // No service is started in this test: the texts depend on the type alone.
  EXPECT_EQ(GameCurrencyService::GetCurrencySpriteText(CurrencyType::Soft), "<sprite index=2 >");
  EXPECT_EQ(GameCurrencyService::GetCurrencySpriteText(CurrencyType::Hard), "<sprite index=3 >");
  try {
    GameCurrencyService::GetCurrencySpriteText(CurrencyType::Star);
    ADD_FAILURE() << "no error for Star";
  } catch (const ZK::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "type");
  }
}

}  // namespace
