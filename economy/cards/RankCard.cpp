/*
 * Turns copy counts into ranks and progress, and reports new ranks and unlocks. The arithmetic
 * rests on the published requirement table, read afresh on each call, so a changed table changes
 * the rank of an unchanged count. The reporting half reaches the card service, its runs tracker
 * and the analytics port, and skips the steps whose partner is absent.
 */
#include "economy/cards/RankCard.h"

#include <algorithm>

#include "core/util/Port.h"
#include "economy/cards/CosmeticCollections.h"
#include "economy/cards/GameCardService.h"
#include "economy/cards/GameCardSettings.h"
#include "economy/ports/CardPorts.h"

namespace flipride {

std::uint32_t RankCardSupport::CardsNeededForRank(std::int32_t rank) {
  const std::vector<std::uint32_t>& table = GameCardSettings::CardsNeeded();
  const auto last = static_cast<std::int32_t>(table.size()) - 1;
  // Ranks past the table's end reuse its last entry, which lets callers ask for the rank after the
  // highest. The table is never empty, so `last` is at least 0.
  return table[static_cast<std::size_t>(std::clamp(rank, 0, last))];
}

std::uint64_t RankCardSupport::TotalCardsNeededForRank(std::int32_t rank) {
  std::uint64_t total = 0;
  for (std::int32_t r = 0; r <= rank; ++r) total += CardsNeededForRank(r);
  return total;
}

// The copies already used up when work towards `rank` begins: with {0, 2, 6, 16}, rank 2 starts at
// 0 + 2 = 2.
std::uint64_t RankCardSupport::TotalStartCardsForRank(std::int32_t rank) {
  return TotalCardsNeededForRank(rank) - CardsNeededForRank(rank);
}

std::int32_t RankCardSupport::RankForCards(std::uint64_t cards) {
  for (std::int32_t n = IRankCard::MAX_RANK; n >= 1; --n) {
    // Rank n is reached once progress towards n + 1 can start. Searching downwards makes the first
    // match the highest rank.
    if (cards >= TotalStartCardsForRank(n + 1)) return n;
  }
  return 0;
}

IRankCard::CardsRange RankCardSupport::CardsRangeForCards(std::uint64_t cards) {
  IRankCard::CardsRange range;
  range.rank = RankForCards(cards);
  range.needed = CardsNeededForRank(range.rank + 1);
  // With {0, 2, 6, 16}, 5 copies give rank 1 and 5 - 2 = 3 of the 6 needed for rank 2.
  const auto within = static_cast<std::uint32_t>(cards - TotalStartCardsForRank(range.rank + 1));
  // At the highest rank copies can exceed the last step, so progress is capped at full.
  range.current = std::min(within, range.needed);
  return range;
}

bool RankCardSupport::ShowsHighestRank(CardSystem::CardType type, CardSystem::CardID id) {
  const GameCardService* service = GameCardService::Instance();
  // The equipped card is asked for only once the type is known to be random, as GetSelectedCardID
  // throws for types without equip state.
  return service && service->IsCardTypeRandom(type) && service->GetSelectedCardID(type) == id;
}

void RankCardSupport::UnseenStateChanged() {
  if (GameCardService* service = GameCardService::Instance()) service->OnCardUnseenStateChanged();
}

void RankCardSupport::LogLockedRank() { ZK::DevLog::Log("VehicleCard", "Tried to set skin index for a locked skin."); }

void RankCardSupport::NewRank(const CardSystem::ICard& card, const IRankCard& /*rankCard*/, std::int32_t newRank) {
  ICardAnalytics* analytics = Port<ICardAnalytics>::Current();
  GameCardService* service = GameCardService::Instance();
  const CardSystem::CardRarity rarity = card.Rarity();
  if (analytics) {
    analytics->SendRarityUnlocked(rarity);
    analytics->SendItemUnlocked(CardSystem::CardTypeName(card.Type()), CardSystem::CardIDName(card.ID()),
                                CosmeticCollections::RanksUnlockedGlobal());
  }
  if (service) service->OnCosmeticCardRankUpgraded();
  if (analytics && newRank == IRankCard::MAX_RANK) analytics->SendRankCardMaxed();
  ICardRunsTracker* tracker = service ? service->RunsTracker() : nullptr;
  if (!service || !tracker) return;
  if (service->IsFirstRarityUnlock(rarity) && analytics) {
    analytics->SendUnlockedFirstRarity(rarity, tracker->MinutesPlayed());
  }
  // The tracker's mark limits this milestone to one report per rarity.
  if (tracker->HasAlreadySentAnalyticsEventForAllItemRarity(rarity)) return;
  if (service->IsAllItemAtLeastWithRarity(rarity)) {
    // Marked even without an analytics port, so the milestone then counts as sent.
    tracker->SetAnalyticsEventsSentForAllItemWithRarity(rarity);
    if (analytics) analytics->SendAllItemsAtLeastWithRarity(rarity, tracker->MinutesPlayed());
  }
}

void RankCardSupport::CountReachedMilestonesAsSent() {
  const GameCardService* service = GameCardService::Instance();
  ICardRunsTracker* tracker = service ? service->RunsTracker() : nullptr;
  // Only a tracker that lost its record needs this: milestones already met are marked without
  // sending, so the next NewRank does not report them as fresh.
  if (!tracker || !tracker->LostItsRecord()) return;
  for (const CardSystem::CardRarity rarity :
       {CardSystem::CardRarity::Rare, CardSystem::CardRarity::Epic, CardSystem::CardRarity::Legendary}) {
    if (!tracker->HasAlreadySentAnalyticsEventForAllItemRarity(rarity) && service->IsAllItemAtLeastWithRarity(rarity)) {
      tracker->SetAnalyticsEventsSentForAllItemWithRarity(rarity);
    }
  }
}

void RankCardSupport::NewUnlock() {
  const GameCardService* service = GameCardService::Instance();
  ICardRunsTracker* tracker = service ? service->RunsTracker() : nullptr;
  ICardAnalytics* analytics = Port<ICardAnalytics>::Current();
  // Nothing records this send, so each call that finds everything unlocked sends again.
  if (service && tracker && analytics && service->IsAllItemsUnlocked()) {
    analytics->SendAllItemsUnlocked(tracker->MinutesPlayed());
  }
}

}  // namespace flipride
