#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/NeighbourConnections.h"
#include "economy/currency/CurrencyHelper.h"
#include "economy/currency/CurrencyService.h"
#include "economy/rewards/RewardSet.h"
#include "economy/rewards/UnlockRewardAsset.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackQueue.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "gameplay/modes/EndlessMode.h"
#include "gameplay/run/RunEarnings.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/StatisticsTrackerState.h"
#include "gameplay/run/ports/EconomyPorts.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/PresentationPorts.h"
#include "services/analytics/TrovikAnalytics.h"
#include "services/consent/UserConsentService.h"
#include "services/platform/PlatformServices.h"
#include "support/TempDataFolder.h"

namespace {

class NeighbourConnectionsTest : public ::testing::Test {
 protected:
  NeighbourConnectionsTest() {
    flipride::ConnectNeighbours();
    flipride::TrovikAnalytics::ClearRecentEvents();
  }
  ~NeighbourConnectionsTest() override { flipride::DisconnectNeighbours(); }

  testsupport::TempDataFolder folder_{"neighbours"};
};

TEST_F(NeighbourConnectionsTest, RunEarningsAreGrantedIntoTheWalletOnce) {
  auto set = std::make_shared<flipride::RewardSet>();
  set->rewards.emplace();
  auto soft = std::make_shared<flipride::DirectedRewardDefinition>();
  soft->rewardID = flipride::CurrencyHelper::GetRewardID(flipride::CurrencyType::Soft);
  soft->amount = 40;
  set->rewards->push_back(soft);
  set->rewards->push_back(nullptr);

  flipride::RunEarnings earnings;
  earnings.SetRewards(set);
  earnings.Claim("Run_Test");
  earnings.Claim("Run_Test");
  flipride::CurrencyService& wallet = flipride::ConnectedCurrencyService();
  EXPECT_EQ(wallet.Get(flipride::CurrencyType::Soft).currentValue, 40);
  EXPECT_FALSE(earnings.HasUnclaimedRewards());
}

TEST_F(NeighbourConnectionsTest, TheWalletsLettersAndUnlockRewardsReachGameplay) {
  flipride::ConnectedCurrencyService().BonusLetter().currentValue = 2;
  flipride::StatisticsTrackerState stats;
  stats.AddBonusLetterCurrency(1);
  EXPECT_EQ(stats.BonusLetterCurrencyTotal(), 3);

  std::vector<int> worlds;
  auto listener = ZK::Callback<flipride::UnlockRewardGrant>::Bind(
      &worlds, [&](flipride::UnlockRewardGrant g) { worlds.push_back(g.unlockType * 100 + g.worldID); });
  flipride::UnlockRewards::UnlockRewardGiven.AddListener(listener);
  flipride::UnlockRewardAsset::UnlockRewardGiven.Raise(
      flipride::UnlockRewardDataType{flipride::UnlockTypeEnum::World, 2, 0});
  flipride::UnlockRewards::UnlockRewardGiven.RemoveListener(listener);
  EXPECT_EQ(worlds, (std::vector<int>{102}));
}

TEST_F(NeighbourConnectionsTest, ElementFeedbacksGoToTheEnginesQueue) {
  engine::HeadlessEngine engine;
  auto* player = engine::GameObject::Create("Feedback")->AddComponent<engine::FeedbackPlayer>();
  auto* queue = flipride::Port<flipride::IFeedbackQueue>::Current();
  ASSERT_NE(queue, nullptr);
  queue->Add(player);
  queue->Add(player->gameObject()->transform());  // not a player: ignored
  EXPECT_EQ(engine::FeedbackQueue::PendingCount(), 1);
  engine.StepFrame();
  EXPECT_EQ(engine::FeedbackQueue::PendingCount(), 0);
}

TEST_F(NeighbourConnectionsTest, WithoutPacingOrAdServiceNoInterstitialIsShown) {
  auto* ads = flipride::Port<flipride::IInterstitials>::Current();
  ASSERT_NE(ads, nullptr);
  EXPECT_FALSE(ads->ShouldShow());
  std::optional<bool> shown;
  ads->Show("", [&](bool s) { shown = s; });
  EXPECT_EQ(shown, std::optional<bool>(false));
}

TEST_F(NeighbourConnectionsTest, AnalyticsEventsAreKeptAndReachTheProductAnalyticsRecord) {
  flipride::PlatformServices::Current().Reset();
  flipride::RunState state;
  flipride::EndlessMode mode(1);
  auto* analytics = flipride::Port<flipride::IGameplayAnalytics>::Current();
  ASSERT_NE(analytics, nullptr);
  analytics->SendItemUsed();
  analytics->SendEndlessModeDeath(mode, state);
  const auto events = flipride::TrovikAnalytics::RecentEvents();
  ASSERT_EQ(events.size(), 7u);
  EXPECT_EQ(events[5], "Progression:Fail:Endless:world1");
  EXPECT_EQ(events[6], "Design:Chunks:Deaths:none");

  engine::PlatformRecorder& product = flipride::PlatformServices::Current().product().recorder();
  ASSERT_TRUE(product.Flush());
  std::ifstream file(product.FilePath());
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0]["kind"], "design");
  EXPECT_EQ(lines[0]["name"], "ItemUsed:vehicle:none");
  EXPECT_EQ(lines[5]["kind"], "progression");
  EXPECT_EQ(lines[5]["status"], "Fail");
  EXPECT_EQ(lines[5]["progression01"], "Endless");
  EXPECT_EQ(lines[5]["progression02"], "world1");
  EXPECT_FALSE(lines[5].contains("progression03"));
  EXPECT_EQ(lines[6]["name"], "Chunks:Deaths:none");
}

TEST_F(NeighbourConnectionsTest, ConsentGoesToTheConsentService) {
  auto* consent = flipride::Port<flipride::IUserConsent>::Current();
  ASSERT_NE(consent, nullptr);
  consent->SetConsentStatus(flipride::ConsentTypes::GDPR, true);
  consent->SetConsentStatus(flipride::ConsentTypes::AgeRestricted, false);
  EXPECT_EQ(flipride::ConnectedConsentService().GetConsentStatus(flipride::ConsentTypes::GDPR),
            std::optional<bool>(true));
  EXPECT_EQ(flipride::ConnectedConsentService().GetConsentStatus(flipride::ConsentTypes::AgeRestricted),
            std::optional<bool>(false));
}

}  // namespace
