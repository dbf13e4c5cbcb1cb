#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "economy/cards/ICard.h"
#include "economy/cards/ICardCollection.h"
#include "economy/lootboxes/LootboxResult.h"
#include "engine/math/Random.h"

namespace ZK::LootBoxing {

class BaseDropper;
struct DropSlot;

// One card as one opening sees it: the copies already committed to it in
// this opening (dropping) count against what it may still take.
class DropCacheItem {
 public:
  explicit DropCacheItem(CardSystem::ICard& card) : card_(&card) {}

  std::uint32_t dropping = 0;

  CardSystem::CardID ID() const { return card_->ID(); }
  CardSystem::CardRarity Rarity() const { return card_->Rarity(); }
  CardSystem::ICard& Card() const { return *card_; }
  // MaxCards - Total - dropping, in unsigned 64-bit arithmetic.
  std::uint64_t PossibleAmount() const { return card_->MaxCards() - card_->Total() - dropping; }

  // Commits what fits of `amount`; `overflow` receives the rest.
  void Add(std::uint32_t amount, std::uint32_t& overflow);
  // The smaller of what the card may still take and its drop amount.
  std::uint32_t GetSafeDropAmount() const;
  // Commits `amount` and gives the result of what fitted.
  DropResult GetDropResult(std::uint32_t amount, std::uint32_t& overflow);
  DropResult GetDropResult();

 private:
  CardSystem::ICard* card_;
};

// The cards of one opening or reroll, with the copies committed so far and
// the cards already dropped by single-result rolls. Candidates come in a
// shuffled order drawn from the opening's random source.
class DropCache {
 public:
  explicit DropCache(engine::IRandomSource& random);
  virtual ~DropCache() = default;
  DropCache(const DropCache&) = delete;
  DropCache& operator=(const DropCache&) = delete;

  std::vector<CardSystem::CardID> cardsSoFar;

  const std::vector<CardSystem::ICardCollection*>& CardCollections() const { return collections_; }

  // The item of the card, made on first request; the id form takes the card
  // from the running card service (whose errors an unknown id raises).
  DropCacheItem& GetCachedItem(CardSystem::CardID id);
  DropCacheItem& GetCachedItem(CardSystem::ICard& card);
  // The rarity's items; empty when none was made.
  const std::vector<DropCacheItem*>& GetCacheList(CardSystem::CardRarity rarity) const;

  // The dropper's candidates that can still take copies, shuffled.
  std::vector<DropCacheItem*> GetSelection(BaseDropper& dropper, const DropSlot& slot);
  // The dropper's candidates not yet dropped in this opening, shuffled.
  std::vector<DropCacheItem*> GetSelectionAll(BaseDropper& dropper, const DropSlot& slot);
  virtual std::vector<CardSystem::ICardCollection*> FilterCollections(BaseDropper& dropper, const DropSlot& slot);
  // Commits copies of a card; `overflow` receives what did not fit.
  void Add(CardSystem::CardID id, std::uint32_t amount, std::uint32_t& overflow);

 private:
  std::vector<DropCacheItem*> Candidates(BaseDropper& dropper, const DropSlot& slot);
  void Shuffle(std::vector<DropCacheItem*>& items);

  engine::IRandomSource& random_;
  std::vector<CardSystem::ICardCollection*> collections_;
  std::map<CardSystem::CardID, std::unique_ptr<DropCacheItem>> byID_;
  std::map<CardSystem::CardRarity, std::vector<DropCacheItem*>> byRarity_;
};

}  // namespace ZK::LootBoxing
