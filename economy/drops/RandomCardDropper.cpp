/*
 * Picks one random reward card outside a box opening, by using itself as the dropper of a
 * temporary DropCache. GetDrop stores the request in the fields that the selection then reads
 * through CardSelector and Qualifies, so they must be set before GetSelection runs.
 */
#include "economy/drops/RandomCardDropper.h"

#include <algorithm>

#include "economy/cards/IGameCard.h"
#include "economy/drops/DropCache.h"
#include "economy/lootboxes/LootboxService.h"

namespace ZK::LootBoxing {

bool RandomCardDropper::Qualifies(const CardSystem::ICard& card) const {
  if (!card.IsAllowedAsReward() || card.IsMaxedOut() || (card.IsLimited() && !card.HasSaveData())) return false;
  // Asking for a new card rejects those with save data, and asking for an owned one rejects those
  // without. Together with the line above, a limited card can qualify only as an owned one.
  if (card.HasSaveData() == shouldUnlockSave) return false;
  const auto* gameCard = dynamic_cast<const flipride::IGameCard*>(&card);
  if (!gameCard || gameCard->IsLockedInWorld()) return false;
  const std::vector<CardSystem::CardID>& waiting = CardsToBeUnlocked();
  return std::find(waiting.begin(), waiting.end(), card.ID()) == waiting.end();
}

std::vector<CardSystem::ICard*> RandomCardDropper::CardSelector(CardSystem::ICardCollection& collection,
                                                                const DropSlot&) {
  return collection.SelectBaseCards([this](const CardSystem::ICard& card) { return Qualifies(card); });
}

CardSystem::CardID RandomCardDropper::GetDrop(bool unlockSave, const std::vector<CardSystem::CardType>& types) {
  shouldUnlockSave = unlockSave;
  allowed = types;
  const LootboxService* service = LootboxService::Instance();
  DropCache cache(service ? service->RandomSource() : engine::Random::source());
  const DropSlot slot;
  const std::vector<DropCacheItem*> selection = cache.GetSelection(*this, slot);
  // The selection is shuffled, so its front is the random pick.
  return selection.empty() ? CardSystem::CardID::Invalid : selection.front()->ID();
}

}  // namespace ZK::LootBoxing
