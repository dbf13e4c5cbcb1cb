#include "services/analytics/TrovikCardAnalytics.h"

#include "services/analytics/TrovikAnalytics.h"

namespace flipride {

namespace {

using ZK::CardSystem::CardRarity;

std::string RarityName(CardRarity rarity) { return std::string(engine::EnumToName(rarity)); }

// Only the milestone rarities have milestones.
bool IsMilestoneRarity(CardRarity rarity) {
  return rarity == CardRarity::Rare || rarity == CardRarity::Epic || rarity == CardRarity::Legendary;
}

}  // namespace

void TrovikCardAnalytics::SendRarityUnlocked(CardRarity rarity) {
  TrovikAnalytics::SendDesignEvent("RarityUnlocked:" + RarityName(rarity));
}

void TrovikCardAnalytics::SendItemUnlocked(const std::string& cardTypeName, const std::string& cardIdName,
                                           std::int32_t totalItemsUnlocked) {
  TrovikAnalytics::SendDesignEvent("ItemUnlocked:" + cardTypeName + ":" + cardIdName);
  TrovikAnalytics::SendDesignEvent("totalItemsUnlocked:" + std::to_string(totalItemsUnlocked));
}

void TrovikCardAnalytics::SendRankCardMaxed() { TrovikAnalytics::SendDesignEvent("CollectionItemsMaxed"); }

void TrovikCardAnalytics::SendFirstBikeUnlocked(const std::string& bikeId) {
  TrovikAnalytics::SendDesignEvent("FirstBike:" + bikeId);
}

void TrovikCardAnalytics::SendUnlockedFirstRarity(CardRarity rarity, std::int32_t /*minutesPlayed*/) {
  if (IsMilestoneRarity(rarity)) TrovikAnalytics::SendDesignEvent("Milestone:UnlockedFirst" + RarityName(rarity));
}

void TrovikCardAnalytics::SendAllItemsAtLeastWithRarity(CardRarity rarity, std::int32_t /*minutesPlayed*/) {
  if (IsMilestoneRarity(rarity)) TrovikAnalytics::SendDesignEvent("Milestone:AllItems" + RarityName(rarity));
}

void TrovikCardAnalytics::SendAllItemsUnlocked(std::int32_t /*minutesPlayed*/) {
  TrovikAnalytics::SendDesignEvent("Milestone:UnlockedAllItems");
}

}  // namespace flipride
