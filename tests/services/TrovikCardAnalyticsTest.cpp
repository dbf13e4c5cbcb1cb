#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/analytics/TrovikAnalytics.h"
#include "services/analytics/TrovikCardAnalytics.h"
#include "support/TempDataFolder.h"

namespace {

using ZK::CardSystem::CardRarity;

TEST(TrovikCardAnalyticsTest, CardMilestonesAreDesignEventsAndOnlyTheMilestoneRaritiesHaveThem) {
  testsupport::TempDataFolder folder("cardanalytics");
  flipride::TrovikAnalytics::ClearRecentEvents();
  flipride::TrovikCardAnalytics analytics;
  analytics.SendRarityUnlocked(CardRarity::Epic);
  analytics.SendItemUnlocked("Vehicle", "VCL_Wispa", 8);
  analytics.SendRankCardMaxed();
  analytics.SendFirstBikeUnlocked("Wispa");
  analytics.SendUnlockedFirstRarity(CardRarity::Common, 3);
  analytics.SendUnlockedFirstRarity(CardRarity::Rare, 3);
  analytics.SendAllItemsAtLeastWithRarity(CardRarity::Special, 3);
  analytics.SendAllItemsAtLeastWithRarity(CardRarity::Legendary, 3);
  analytics.SendAllItemsUnlocked(3);
  EXPECT_EQ(flipride::TrovikAnalytics::RecentEvents(),
            (std::vector<std::string>{"Design:RarityUnlocked:Epic", "Design:ItemUnlocked:Vehicle:VCL_Wispa",
                                      "Design:totalItemsUnlocked:8", "Design:CollectionItemsMaxed",
                                      "Design:FirstBike:Wispa", "Design:Milestone:UnlockedFirstRare",
                                      "Design:Milestone:AllItemsLegendary", "Design:Milestone:UnlockedAllItems"}));
  EXPECT_FALSE(analytics.HasGameDimensionHandler());
}

}  // namespace
