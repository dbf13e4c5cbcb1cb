/*
 * Implements the slot handlers that choose which card a box slot gives. CardSelector narrows a
 * collection to candidate cards, the cache turns these into shuffled items, and the overload
 * taking items picks one; as the order is already random, taking the first match is a random pick.
 * The handlers reach the box, cache and random source through unboxer, so it must be set before
 * they roll.
 */
#include "economy/drops/Droppers.h"

#include <algorithm>
#include <map>

#include "core/log/DevLog.h"
#include "core/util/RandomExtensions.h"
#include "economy/cards/CardIDMath.h"
#include "economy/cards/GameCardService.h"
#include "economy/drops/DropCache.h"
#include "economy/drops/UnboxingHelper.h"
#include "economy/lootboxes/LootboxSettings.h"

namespace ZK::LootBoxing {

namespace {

using CardSystem::ICard;

bool Contains(const std::vector<CardSystem::CardID>& ids, CardSystem::CardID id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// ---- drop table ----

const RarityDropRate& DropTableDropper::Table() const {
  return overrideDropTable ? dropTable : unboxer->Lootbox()->DropTable();
}

std::vector<DropResult> DropTableDropper::GetDropResults(const DropSlot& slot) {
  lootboxDefinition_ = unboxer->Lootbox();
  return BaseDropper::GetDropResults(slot);
}

// The first item of the highest rarity at or below the rolled one.
std::optional<DropResult> DropTableDropper::GetSingleDropResult(const DropSlot& slot,
                                                                const std::vector<DropCacheItem*>& items) {
  const CardSystem::CardRarity startRarity = Table().Roll(unboxer->Random());
  DropCacheItem* best = nullptr;
  // The strict comparison keeps the first item among equals, which the shuffle made random. With
  // rarities ranked 1, 3, 2, 2 and a roll of 2, the 3 is skipped, the first 2 replaces the 1 and
  // the second 2 changes nothing. If all candidates rank above the roll, the slot counts as having
  // nothing left.
  for (DropCacheItem* item : items) {
    if (item->Rarity() > startRarity) continue;
    if (!best || item->Rarity() > best->Rarity()) best = item;
  }
  if (!best) return GetNothingLeftDropResult(slot);
  return best->GetDropResult();
}

std::vector<ICard*> DropTableDropper::CardSelector(CardSystem::ICardCollection& collection, const DropSlot&) {
  return collection.SelectBaseCards([this](const ICard& card) {
    // With an own table, a rarity needs a row there to be a candidate. Contains ignores weights,
    // so a row of weight 0 still admits its rarity as a step down from a higher roll.
    return card.IsAllowedAsReward() && (!overrideDropTable || dropTable.Contains(card.Rarity()));
  });
}

std::vector<ICard*> NewDropper::CardSelector(CardSystem::ICardCollection& collection, const DropSlot& slot) {
  std::vector<ICard*> cards = DropTableDropper::CardSelector(collection, slot);
  // Total is what the player owns, so copies committed earlier in this opening do not remove a
  // card here.
  std::erase_if(cards, [](const ICard* card) { return card->Total() != 0; });
  return cards;
}

// ---- duplicate, rarity, id ----

std::vector<ICard*> DuplicateDropper::CardSelector(CardSystem::ICardCollection& collection, const DropSlot&) {
  return collection.SelectBaseCards([](const ICard& card) { return card.IsAllowedAsReward() && card.Total() > 0; });
}

DropResult RarityDropper::GetNothingLeftDropResult(const DropSlot& slot) {
  return GetReimburseCard(Settings().refundRarity.GetValue(slot.Rarity()));
}

std::vector<ICard*> RarityDropper::CardSelector(CardSystem::ICardCollection& collection, const DropSlot& slot) {
  const CardSystem::CardRarity rarity = slot.Rarity();
  return collection.SelectBaseCards(
      [rarity](const ICard& card) { return card.IsAllowedAsReward() && card.Rarity() == rarity; });
}

std::vector<DropResult> IDDropper::GetDropResults(const DropSlot& slot) {
  DropCacheItem& item = unboxer->Cache().GetCachedItem(slot.CardID());
  // One copy is asked for, so overflow is 0 or 1. When it is 1, the first result has a count of 0
  // and a refund follows: a refund value of 20 for the card's rarity gives 20 reimbursement
  // copies.
  std::uint32_t overflow = 0;
  std::vector<DropResult> results{item.GetDropResult(1, overflow)};
  if (overflow != 0) results.push_back(GetReimburseCard(overflow * Settings().refundRarity.GetValue(item.Rarity())));
  return results;
}

std::vector<ICard*> IDDropper::CardSelector(CardSystem::ICardCollection&, const DropSlot& slot) {
  DevLog::LogWarning("IDDropper", "IDDropper overrides the need for CardSelector");
  return {&CardSystem::CardIDMath::GetCard(slot.CardID())};
}

// ---- cosmetics ----

std::optional<DropResult> CosmeticsDropper::GetSingleDropResult(const DropSlot& slot,
                                                                const std::vector<DropCacheItem*>& items) {
  // The weights are zeroed while rolling, so this works on a copy and the shared settings keep
  // theirs. Rows are kept rather than removed because Roll throws on an empty table; the settings'
  // table therefore needs at least one row.
  CardTypeDropTable table = Settings().cosmeticsTypeDropTable.GetCopy();
  for (CardTypeDropChance& row : table.table) {
    if (std::find(allowed.begin(), allowed.end(), row.type) == allowed.end()) row.weight = 0;
  }
  // Each pass that finds no candidate zeroes the rolled kind, so the loop ends. With weights A 3
  // and B 1, a failed A leaves 1 and the next roll must give B; if B fails too, left is 0 and the
  // fallback card is returned. If no row has weight to begin with, Roll gives the first row.
  while (true) {
    const CardSystem::CardType type = table.Roll(unboxer->Random());
    for (DropCacheItem* item : items) {
      // The slot's min is used uncapped and is not committed to the item; HandleExcessDuplicates
      // in the helper later cuts what exceeds the card's maximum.
      if (item->Card().Type() == type) return DropResult{item->ID(), slot.min};
    }
    std::int64_t left = 0;
    for (CardTypeDropChance& row : table.table) {
      if (row.type == type) row.weight = 0;
      left += std::max(row.weight, 0);
    }
    if (left <= 0) return GetFallbackCard();
  }
}

std::vector<ICard*> CosmeticsDropper::CardSelector(CardSystem::ICardCollection& collection, const DropSlot&) {
  return collection.SelectBaseCards([this](const ICard& card) { return Selector(card); });
}

bool CosmeticsDropper::Selector(const ICard& card) const { return card.IsAllowedAsReward() && !card.IsLocked(); }

void EquippedCosmeticsDropper::RefreshEquipped() {
  const flipride::GameCardService* service = flipride::GameCardService::Instance();
  // Without a service the list is emptied, so a dropper with mustBeEquipped finds no candidate and
  // one without it treats every card as not equipped.
  equippedCards = service ? service->EquippedCards() : std::vector<CardSystem::CardID>{};
}

DropResult EquippedCosmeticsDropper::GetSingleDropResult(UnboxingHelper& helper, const DropSlot& slot) {
  RefreshEquipped();
  return CosmeticsDropper::GetSingleDropResult(helper, slot);
}

std::vector<DropResult> EquippedCosmeticsDropper::GetDropResults(UnboxingHelper& helper, const DropSlot& slot) {
  RefreshEquipped();
  return CosmeticsDropper::GetDropResults(helper, slot);
}

bool EquippedCosmeticsDropper::Selector(const ICard& card) const {
  return CosmeticsDropper::Selector(card) && Contains(equippedCards, card.ID()) == mustBeEquipped;
}

// ---- rewarded video ----

// The picked entry's dropper rolls a copy of the slot with the entry's
// copies as its min; the configured slot itself is left as it is.
DropResult RVDropper::GetSingleDropResult(UnboxingHelper& helper, const DropSlot& slot) {
  unboxer = &helper;
  std::vector<const DropperData*> entries;
  for (const DropperData& data : dropperData) entries.push_back(&data);
  const DropperData* data = RandomExtensions::GetRandomOrDefault(
      entries, [](const DropperData* d) { return d->weight; }, helper.Random());
  // No entries, no positive weight or an entry without a dropper ends here. Otherwise the entry's
  // own allowed kinds decide the candidates, not this dropper's.
  if (!data || !data->dropper) return GetFallbackCard();
  DropSlot rolled = slot;
  rolled.min = data->cards;
  return data->dropper->GetSingleDropResult(helper, rolled);
}

}  // namespace ZK::LootBoxing
