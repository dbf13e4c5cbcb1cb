/*
 * Sends one sequence of card events and reads back what reached the two recorders of the shared
 * platform services. The product recorder gets the design events and the milestones with their
 * values, the attribution recorder the achievements. Comparing complete lists also proves that the
 * rarities without a milestone left nothing there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProductEvents.h"
#include "services/analytics/TrovikAnalytics.h"
#include "services/analytics/TrovikCardAnalytics.h"
#include "services/platform/PlatformServices.h"
#include "support/TempDataFolder.h"

namespace {

using ZK::CardSystem::CardRarity;

TEST(TrovikCardAnalyticsTest, CardEventsAndMilestonesOfTheMilestoneRaritiesOnly) {
  testsupport::TempDataFolder folder("cardanalytics");
  flipride::PlatformServices& platform = flipride::PlatformServices::Current();
  // The services are shared by the whole process, so events recorded earlier would upset the exact
  // lists below; the reset at the end does the same for later tests.
  platform.Reset();

  flipride::TrovikCardAnalytics analytics;
  analytics.SendRarityUnlocked(CardRarity::Epic);
  // This one call yields two design events, the item itself and the total of 8.
  analytics.SendItemUnlocked("Vehicle", "VCL_Wispa", 8);
  analytics.SendRankCardMaxed();
  analytics.SendFirstBikeUnlocked("Wispa");
  // Common here and Special below must leave no trace, while Rare and Legendary must each give an
  // achievement and a milestone.
  analytics.SendUnlockedFirstRarity(CardRarity::Common, 3);
  analytics.SendUnlockedFirstRarity(CardRarity::Rare, 3);
  analytics.SendAllItemsAtLeastWithRarity(CardRarity::Special, 4);
  analytics.SendAllItemsAtLeastWithRarity(CardRarity::Legendary, 4);
  analytics.SendAllItemsUnlocked(5);
  const std::vector<std::string> events = analyticstest::ProductEvents();
  // Only the first five events are compared, those of the four calls before the milestones.
  EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 5),
            (std::vector<std::string>{"Design:RarityUnlocked:Epic", "Design:ItemUnlocked:Vehicle:VCL_Wispa",
                                      "Design:totalItemsUnlocked:8", "Design:CollectionItemsMaxed",
                                      "Design:FirstBike:Wispa"}));

  std::vector<std::string> achievements;
  for (const auto& line : platform.attribution().recorder().Lines("event")) {
    EXPECT_EQ(line["name"], "af_achievement_unlocked");
    achievements.push_back(line["values"]["achievement"]);
  }
  EXPECT_EQ(achievements, (std::vector<std::string>{"first_rare", "all_legendary", "all_unlocked"}));
  std::vector<std::string> milestones;
  for (const auto& line : platform.product().recorder().Lines("design")) {
    const std::string name = line["name"];
    // Picks the milestones out of all design events and joins name and value, so a count of 3
    // gives "Milestone:UnlockedFirstRare=3".
    if (name.rfind("Milestone:", 0) == 0) milestones.push_back(name + "=" + std::to_string(line["value"].get<int>()));
  }
  EXPECT_EQ(milestones, (std::vector<std::string>{"Milestone:UnlockedFirstRare=3", "Milestone:AllItemsLegendary=4",
                                                  "Milestone:UnlockedAllItems=5"}));
  EXPECT_FALSE(analytics.HasGameDimensionHandler());
  platform.Reset();
}

}  // namespace
