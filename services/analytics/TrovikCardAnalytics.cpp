/*
 * Turns card unlocks and collection milestones into event names and sends them on. Plain unlocks
 * go through the analytics facade as design events without a value. Milestones share one helper
 * that sends an attribution event and then a design event carrying the minutes played. The class
 * keeps no state and does not filter repeats, so a caller that reports a milestone twice sends it
 * twice.
 */
#include "services/analytics/TrovikCardAnalytics.h"

#include "core/util/StringCaseUtility.h"
#include "economy/cards/CosmeticCollections.h"
#include "services/analytics/AnalyticsHandler.h"
#include "services/analytics/CustomDimensions.h"
#include "services/analytics/TrovikAnalytics.h"
#include "services/platform/PlatformServices.h"

namespace flipride {

namespace {

using ZK::CardSystem::CardRarity;

// The enumerator's name becomes part of the event names, so renaming a rarity changes what is
// reported.
std::string RarityName(CardRarity rarity) { return std::string(engine::EnumToName(rarity)); }

// Only the milestone rarities have milestones.
bool IsMilestoneRarity(CardRarity rarity) {
  return rarity == CardRarity::Rare || rarity == CardRarity::Epic || rarity == CardRarity::Legendary;
}

// The attribution event, then the design event with the minutes as value.
void SendMilestone(const std::string& achievement, const std::string& designEvent, std::int32_t minutesPlayed) {
  PlatformServices::Current().attribution().SendEvent("af_achievement_unlocked", {{"achievement", achievement}});
  // Goes to the handler directly because the facade's SendDesignEvent takes no value.
  // "UnlockedFirstRare" at 90 minutes becomes "Milestone:UnlockedFirstRare" with value 90.0.
  Trovik2Analytics::AnalyticsHandler::SendDesignEvent("Milestone:" + designEvent, static_cast<double>(minutesPlayed));
}

}  // namespace

void TrovikCardAnalytics::SendRarityUnlocked(CardRarity rarity) {
  TrovikAnalytics::SendDesignEvent("RarityUnlocked:" + RarityName(rarity));
}

void TrovikCardAnalytics::SendItemUnlocked(const std::string& cardTypeName, const std::string& cardIdName,
                                           std::int32_t totalItemsUnlocked) {
  TrovikAnalytics::SendDesignEvent("ItemUnlocked:" + cardTypeName + ":" + cardIdName);
  // The total is part of the event name, not a value: 37 gives "totalItemsUnlocked:37".
  TrovikAnalytics::SendDesignEvent("totalItemsUnlocked:" + std::to_string(totalItemsUnlocked));
}

void TrovikCardAnalytics::SendItemUnlocked(const ZK::CardSystem::ICard& card) {
  SendItemUnlocked(ZK::CardSystem::CardTypeName(card.Type()), ZK::CardSystem::CardIDName(card.ID()),
                   CosmeticCollections::RanksUnlockedGlobal());
}

void TrovikCardAnalytics::SendRankCardMaxed() { TrovikAnalytics::SendDesignEvent("CollectionItemsMaxed"); }

void TrovikCardAnalytics::SendFirstBikeUnlocked(const std::string& bikeId) {
  TrovikAnalytics::SendDesignEvent("FirstBike:" + bikeId);
}

void TrovikCardAnalytics::SendUnlockedFirstRarity(CardRarity rarity, std::int32_t minutesPlayed) {
  // Any other rarity returns before either event is sent.
  if (!IsMilestoneRarity(rarity)) return;
  // Epic gives the achievement "first_epic" and the design event "UnlockedFirstEpic"; only the
  // attribution side is lower-cased.
  SendMilestone("first_" + ZK::StringCaseUtility::ToLower(RarityName(rarity)), "UnlockedFirst" + RarityName(rarity),
                minutesPlayed);
}

void TrovikCardAnalytics::SendAllItemsAtLeastWithRarity(CardRarity rarity, std::int32_t minutesPlayed) {
  if (!IsMilestoneRarity(rarity)) return;
  SendMilestone("all_" + ZK::StringCaseUtility::ToLower(RarityName(rarity)), "AllItems" + RarityName(rarity),
                minutesPlayed);
}

void TrovikCardAnalytics::SendAllItemsUnlocked(std::int32_t minutesPlayed) {
  SendMilestone("all_unlocked", "UnlockedAllItems", minutesPlayed);
}

// Looked up on each call rather than cached, so the answer follows the handler's current presence.
bool TrovikCardAnalytics::HasGameDimensionHandler() const { return GameDimensionHandler::Instance() != nullptr; }

}  // namespace flipride
