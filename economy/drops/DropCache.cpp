/*
 * Turns a dropper's choice of collections and cards into a shuffled list of per-card items, and
 * counts the copies committed to them. Candidates filters the collections, asks the dropper for
 * cards and maps these to cached items; the two selection methods then erase what does not qualify
 * and shuffle the rest. A card has one item per cache, so copies committed through one selection
 * reduce what a later one finds possible.
 */
#include "economy/drops/DropCache.h"

#include <algorithm>
#include <utility>

#include "economy/cards/BaseCardService.h"
#include "economy/cards/CardIDMath.h"
#include "economy/drops/BaseDropper.h"

namespace ZK::LootBoxing {

void DropCacheItem::Add(std::uint32_t amount, std::uint32_t& overflow) {
  // The minimum is taken in 64 bits and cannot exceed amount, so the casts back lose nothing. With
  // room for 3 and an amount of 5, dropping grows by 3 and overflow becomes 2; an earlier value in
  // overflow is overwritten, not added to.
  const std::uint64_t taken = std::min<std::uint64_t>(amount, PossibleAmount());
  overflow = amount - static_cast<std::uint32_t>(taken);
  dropping += static_cast<std::uint32_t>(taken);
}

std::uint32_t DropCacheItem::GetSafeDropAmount() const {
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(PossibleAmount(), card_->GetDropAmount()));
}

DropResult DropCacheItem::GetDropResult(std::uint32_t amount, std::uint32_t& overflow) {
  Add(amount, overflow);
  return DropResult{ID(), amount - overflow};
}

DropResult DropCacheItem::GetDropResult() {
  std::uint32_t overflow = 0;
  return GetDropResult(GetSafeDropAmount(), overflow);
}

DropCache::DropCache(engine::IRandomSource& random)
    : random_(random), collections_(CardSystem::CardService::Collections()) {}

DropCacheItem& DropCache::GetCachedItem(CardSystem::CardID id) {
  if (const auto it = byID_.find(id); it != byID_.end()) return *it->second;
  return GetCachedItem(CardSystem::CardIDMath::GetCard(id));
}

DropCacheItem& DropCache::GetCachedItem(CardSystem::ICard& card) {
  auto [it, made] = byID_.try_emplace(card.ID());
  // The rarity index is extended only for a new item, so a card is not listed twice. Its plain
  // pointers stay valid because the map's unique_ptr keeps the item at a fixed address.
  if (made) {
    it->second = std::make_unique<DropCacheItem>(card);
    byRarity_[card.Rarity()].push_back(it->second.get());
  }
  return *it->second;
}

const std::vector<DropCacheItem*>& DropCache::GetCacheList(CardSystem::CardRarity rarity) const {
  static const std::vector<DropCacheItem*> kNone;
  const auto it = byRarity_.find(rarity);
  return it == byRarity_.end() ? kNone : it->second;
}

std::vector<CardSystem::ICardCollection*> DropCache::FilterCollections(BaseDropper& dropper, const DropSlot& slot) {
  std::vector<CardSystem::ICardCollection*> kept;
  for (CardSystem::ICardCollection* collection : collections_) {
    if (dropper.CollectionSelector(*collection, slot)) kept.push_back(collection);
  }
  return kept;
}

std::vector<DropCacheItem*> DropCache::Candidates(BaseDropper& dropper, const DropSlot& slot) {
  std::vector<DropCacheItem*> items;
  for (CardSystem::ICardCollection* collection : FilterCollections(dropper, slot)) {
    for (CardSystem::ICard* card : dropper.CardSelector(*collection, slot)) {
      if (card) items.push_back(&GetCachedItem(*card));
    }
  }
  return items;
}

std::vector<DropCacheItem*> DropCache::GetSelection(BaseDropper& dropper, const DropSlot& slot) {
  std::vector<DropCacheItem*> items = Candidates(dropper, slot);
  std::erase_if(items, [](const DropCacheItem* item) { return item->PossibleAmount() == 0; });
  Shuffle(items);
  return items;
}

std::vector<DropCacheItem*> DropCache::GetSelectionAll(BaseDropper& dropper, const DropSlot& slot) {
  std::vector<DropCacheItem*> items = Candidates(dropper, slot);
  // Room is not checked here: a card that can take no more copies stays in, while one listed in
  // cardsSoFar goes even if it has room.
  std::erase_if(items, [this](const DropCacheItem* item) {
    return std::find(cardsSoFar.begin(), cardsSoFar.end(), item->ID()) != cardsSoFar.end();
  });
  Shuffle(items);
  return items;
}

void DropCache::Add(CardSystem::CardID id, std::uint32_t amount, std::uint32_t& overflow) {
  GetCachedItem(id).Add(amount, overflow);
}

// Each item gets a random key in [0, 1]; sorted by key, equal keys keeping
// their order.
void DropCache::Shuffle(std::vector<DropCacheItem*>& items) {
  // Keys are drawn once, before sorting, so the comparison stays consistent. Keys 0.7, 0.2 and 0.5
  // for A, B and C give B, C, A.
  std::vector<std::pair<float, DropCacheItem*>> keyed;
  keyed.reserve(items.size());
  for (DropCacheItem* item : items) keyed.emplace_back(random_.value(), item);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = keyed[i].second;
}

}  // namespace ZK::LootBoxing
