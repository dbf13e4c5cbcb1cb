#include <gtest/gtest.h>

#include "economy/currency/CurrencyHelper.h"
#include "economy/currency/CurrencyService.h"
#include "economy/rewards/RewardDefinition.h"
#include "engine/platform/Log.h"

namespace {

TEST(RewardDefinitionTest, CurrencyRewardsGoToTheWallet) {
  flipride::CurrencyService wallet;
  flipride::DirectedRewardDefinition reward;
  reward.rewardID = flipride::CurrencyHelper::GetRewardID(flipride::CurrencyType::Soft);
  reward.amount = 25;
  EXPECT_EQ(reward.ID(), "Currency_Soft");
  EXPECT_TRUE(reward.GetRewards("Run_Test"));
  EXPECT_EQ(wallet.Get(flipride::CurrencyType::Soft).currentValue, 25);
  EXPECT_EQ(wallet.Get(flipride::CurrencyType::Soft).lastPlacement(), "Run_Test");
}

TEST(RewardDefinitionTest, AnUnknownRewardOrNoWalletIsAnErrorLine) {
  engine::LogCapture log;
  flipride::RewardDefinition reward;
  reward.rewardID = ZK::RewardID("Card_Bike7");
  EXPECT_FALSE(reward.GetRewards("Run"));
  reward.rewardID = flipride::CurrencyHelper::GetRewardID(flipride::CurrencyType::Hard);
  EXPECT_FALSE(reward.GetRewards("Run"));
  EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
}

TEST(CurrencyTest, SpendingMoreThanIsHeldTakesNothing) {
  engine::LogCapture log;
  flipride::CurrencyService wallet;
  flipride::Currency& letters = wallet.BonusLetter();
  EXPECT_EQ(letters.Type(), flipride::CurrencyType::Bonus);
  letters.Add(3, "Pickup");
  EXPECT_FALSE(letters.Spend(4, "Bonus"));
  EXPECT_TRUE(letters.Spend(3, "Bonus"));
  EXPECT_EQ(letters.currentValue, 0);
  letters.Add(-1, "Pickup");
  EXPECT_EQ(letters.currentValue, 0);
}

}  // namespace
