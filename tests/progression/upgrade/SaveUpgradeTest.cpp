/*
 * Checks two parts of carrying a player's save across app versions: noticing that the version
 * differs from the stored one, and paying a fallback reward for ranks marked for it. The version
 * test calls Initialize repeatedly over the same prefs, so each call is judged against what an
 * earlier one stored. The rank test collects payouts from both fake currencies in one journal, so
 * a wrong or extra grant shows up there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/rewards/Rewards.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progression/ProgressionTestSupport.h"
#include "progression/upgrade/AppVersionChange.h"
#include "progression/upgrade/RankManagerSaveUpgrade.h"
#include "support/TempDataFolder.h"

namespace {

TEST(AppVersionChangeTest, AFirstStartAndANewVersionChangeTheSameVersionDoesNot) {
  testsupport::TempDataFolder folder{"appversion"};
  engine::PlayerPrefs::Open(folder.path().string());
  engine::Application::SetVersion("1.0.0");
  flipride::AppVersionChange::Initialize();
  EXPECT_TRUE(flipride::AppVersionChange::HasChanged()) << "no stored version";
  EXPECT_EQ(engine::PlayerPrefs::GetString("SaveAppVersion"), "1.0.0");
  flipride::AppVersionChange::Initialize();
  EXPECT_FALSE(flipride::AppVersionChange::HasChanged());
  engine::Application::SetVersion("1.1.0");
  flipride::AppVersionChange::Initialize();
  EXPECT_TRUE(flipride::AppVersionChange::HasChanged());
  // The version is static state that outlives this test, so 1.1.0 is not left behind for the next
  // one.
  engine::Application::SetVersion("0.1.0");
  // Closed by hand while the folder still exists, as the folder object goes on leaving the test.
  engine::PlayerPrefs::Close();
}

TEST(RankManagerSaveUpgradeTest, AFallbackRankPaysTheFallbackForItsNonCurrencyRewardsOnly) {
  // Declared before the rewards that write to it, so it is destroyed after them.
  std::vector<std::string> journal;
  progressiontest::JournalReward soft{"Currency_Soft", journal};
  progressiontest::JournalReward hard{"Currency_Hard", journal};
  flipride::Rewards rewards;
  rewards.assets.emplace();
  rewards.assets->emplace_back(&soft);
  rewards.assets->emplace_back(&hard);
  rewards.Initialize();
  flipride::RankManagerSaveUpgrade upgrade;
  upgrade.fallbackReward.SetID("Currency_Hard");
  upgrade.fallbackReward.amount = 10;
  upgrade.AddFallBackRewardRanks(5);
  // Adding rank 5 a second time must not store it twice.
  upgrade.AddFallBackRewardRanks(5);
  EXPECT_EQ(upgrade.FallbackRewardRanks().size(), 1u);
  flipride::RewardTrack::Step card;
  card.SetID("Unlock Card");
  card.required = 5;
  flipride::RewardTrack::Step currency;
  currency.SetID("Currency_Soft");
  currency.required = 5;
  flipride::RewardTrack::Step other = card;
  other.required = 6;
  // Rank 5 is marked and the card is no currency, so the fallback is paid. The currency step at
  // rank 5 keeps its own reward, and the same card at rank 6 is refused because that rank is not
  // marked.
  EXPECT_TRUE(upgrade.TryGiveFallbackReward(card, "Rank"));
  EXPECT_FALSE(upgrade.TryGiveFallbackReward(currency, "Rank"));
  EXPECT_FALSE(upgrade.TryGiveFallbackReward(other, "Rank"));
  EXPECT_EQ(journal, (std::vector<std::string>{"Currency_Hard 10 Rank"}));
}

}  // namespace
