/*
 * Checks that a currency reward adds its amount to its own currency and passes the source of the
 * grant on to analytics. The fixture registers a Soft and a Hard reward asset, but the currency
 * service comes up only when a test calls StartService, so a grant can also be tried without one.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/lifecycle/LifecycleTestSupport.h"
#include "economy/EconomyTestSupport.h"
#include "economy/currency/GameCurrencyService.h"
#include "economy/rewards/CurrencyRewardAsset.h"
#include "economy/rewards/RewardDefinition.h"
#include "economy/rewards/Rewards.h"
#include "engine/platform/Log.h"

namespace {

using flipride::CurrencyType;

class CurrencyRewardAssetTest : public lifecycletest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The order matters: the tests take assets_[0] as Soft and assets_[1] as Hard.
    for (CurrencyType type : {CurrencyType::Soft, CurrencyType::Hard}) {
      auto& asset = Own<flipride::CurrencyRewardAsset>();
      asset.currencyType = type;
      assets_.emplace_back(&asset);
    }
    rewards_.assets = assets_;
    rewards_.Initialize();
  }

  flipride::GameCurrencyService& StartService() {
    auto& service = Own<flipride::GameCurrencyService>();
    service.SetSettings(&settings_);
    core_ = lifecycletest::MakeCore();
    // The service has to be listed before Initialize for the core to start with it.
    core_->serviceCreators.push_back(&service);
    core_->Initialize();
    return service;
  }

  flipride::CurrencySettings settings_;
  std::vector<engine::Ref<flipride::RewardAsset>> assets_;
  flipride::Rewards rewards_;
  std::unique_ptr<ZK::Core> core_;
};

TEST_F(CurrencyRewardAssetTest, ACurrencyRewardGainsItsAmountWithTheGrantsSource) {
  EXPECT_EQ(assets_[0]->UniqueName(), "Currency_Soft");
  EXPECT_EQ(static_cast<flipride::CurrencyRewardAsset*>(assets_[1].Get())->Label(), "Currency_Hard");
  // Without a currency service the grant changes nothing.
  flipride::RewardDefinition soft;
  soft.SetID("Currency_Soft");
  soft.amount = 50;
  soft.GetRewards("Endless");

  economytest::RecordingAnalytics analytics;
  flipride::GameCurrencyService& service = StartService();
  soft.GetRewards("Endless");
  // The earlier grant of 50 is lost, not kept for later, so the balance is 50 and not 100.
  EXPECT_EQ(service.Soft()->CurrentValue(), 50);
  ASSERT_EQ(analytics.events.size(), 1u);
  EXPECT_EQ(analytics.events[0].Parameters()[1], "placement:'Endless'");
}

TEST_F(CurrencyRewardAssetTest, AnAmountBeyondInt32IsGainedInTwoSteps) {
  engine::LogCapture quiet;
  economytest::RecordingAnalytics analytics;
  flipride::GameCurrencyService& service = StartService();
  // 3000000000 is above the int32 maximum of 2147483647, so that much is gained first and the
  // remaining 852516353 second. Each step raises its own event, while the balance stops at the
  // maximum.
  assets_[1]->Gain(3000000000u, "Gift", "");
  EXPECT_EQ(service.Hard()->CurrentValue(), std::numeric_limits<std::int32_t>::max());
  ASSERT_EQ(analytics.events.size(), 2u);
  EXPECT_EQ(analytics.events[0].Parameters()[0], "currencyAmountGained:2147483647");
  EXPECT_EQ(analytics.events[1].Parameters()[0], "currencyAmountGained:852516353");
}

}  // namespace
