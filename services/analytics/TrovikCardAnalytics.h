#pragma once

#include <cstdint>
#include <string>

#include "economy/cards/ICard.h"
#include "economy/ports/CardPorts.h"

namespace flipride {

// The card milestones as design events of the analytics facade:
//   RarityUnlocked:<rarity>, ItemUnlocked:<type>:<card> then
//   totalItemsUnlocked:<ranks>, CollectionItemsMaxed, FirstBike:<vehicle>;
// and, each after the attribution event "af_achievement_unlocked" with its
// "achievement" (first_rare, all_epic, all_unlocked, ...), the design events
// with the minutes played as value: Milestone:UnlockedFirst<rarity>,
// Milestone:AllItems<rarity> (Rare, Epic and Legendary only) and
// Milestone:UnlockedAllItems.
class TrovikCardAnalytics : public ICardAnalytics {
 public:
  void SendRarityUnlocked(ZK::CardSystem::CardRarity rarity) override;
  void SendItemUnlocked(const std::string& cardTypeName, const std::string& cardIdName,
                        std::int32_t totalItemsUnlocked) override;
  // The card's type and id names, with the ranks unlocked over the five
  // cosmetic collections as the total.
  void SendItemUnlocked(const ZK::CardSystem::ICard& card);
  void SendRankCardMaxed() override;
  void SendFirstBikeUnlocked(const std::string& bikeId) override;
  void SendUnlockedFirstRarity(ZK::CardSystem::CardRarity rarity, std::int32_t minutesPlayed) override;
  void SendAllItemsAtLeastWithRarity(ZK::CardSystem::CardRarity rarity, std::int32_t minutesPlayed) override;
  void SendAllItemsUnlocked(std::int32_t minutesPlayed) override;
  // The A/B-dimension handler of the loaded game scene.
  bool HasGameDimensionHandler() const override;
};

}  // namespace flipride
