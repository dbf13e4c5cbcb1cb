#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/AssetCollection.h"
#include "core/collections/BaseUniqueAsset.h"
#include "core/collections/UniqueID.h"
#include "economy/cards/CardType.h"
#include "economy/cards/ICardCollection.h"
#include "economy/lootboxes/Lootbox.h"
#include "economy/lootboxes/LootboxResult.h"

namespace ZK::LootBoxing {

class DropCacheItem;
class UnboxingHelper;

// A slot handler: decides what a slot of a box drops, from the candidates
// of the opening's cache, and falls back to the reimbursement card when
// nothing fits. Its id is its asset name. One dropper serves every slot that
// names it; its run-time fields belong to the roll in progress (rolls run
// one after another on the main thread).
class BaseDropper : public BaseUniqueAsset<DropTypeID> {
 public:
  // The card kinds the dropper draws from.
  std::vector<CardSystem::CardType> allowed;

  template <class V>
  void Fields(V& v) {
    BaseUniqueAsset::Fields(v);
    v("allowed", allowed);
  }

  std::int32_t RollIndex() const { return rollIndex; }
  UnboxingHelper* Unboxer() const { return unboxer; }

  DropTypeID UniqueID() const override { return DropTypeID(name()); }
  // Inspection for the box editor.
  virtual bool HasEditorModeSupport() const = 0;
  virtual bool ShowExtraSlotData() const { return false; }
  virtual bool PickRarity() const { return false; }
  virtual bool PickDropTable() const { return false; }
  virtual std::string PickNumberLabel() const { return {}; }
  virtual DropSlotNumberType PickNumberType() const { return DropSlotNumberType::None; }
  virtual bool IsRvDropper() const { return false; }

  // Premium slots: at most one result a slot.
  virtual std::vector<DropResult> GetDropResults(UnboxingHelper& helper, const DropSlot& slot);
  // Regular and rewarded-video slots: a candidate not yet dropped in this
  // opening, else the nothing-left result; its id joins the cards so far.
  virtual DropResult GetSingleDropResult(UnboxingHelper& helper, const DropSlot& slot);
  virtual std::vector<DropResult> GetDropResults(const DropSlot& slot);
  // The first item with its safe drop amount; none for no items.
  virtual std::optional<DropResult> GetSingleDropResult(const DropSlot& slot, const std::vector<DropCacheItem*>& items);
  virtual DropResult GetNothingLeftDropResult(const DropSlot& slot);
  // The reimbursement card with its safe drop amount.
  virtual DropResult GetFallbackCard();
  virtual DropResult GetReimburseCard(std::uint32_t amount);
  // By default: the collection's kind is allowed.
  virtual bool CollectionSelector(CardSystem::ICardCollection& collection, const DropSlot& slot);
  // The candidate cards of one collection.
  virtual std::vector<CardSystem::ICard*> CardSelector(CardSystem::ICardCollection& collection,
                                                       const DropSlot& slot) = 0;

 protected:
  // The opening's settings; the helper must be set.
  const LootboxSettings& Settings() const;

  std::int32_t rollIndex = 0;
  UnboxingHelper* unboxer = nullptr;
};

class DropTypeCollection final : public AssetCollection<DropTypeID, BaseDropper, DropTypeCollection> {
 public:
  template <class V>
  void Fields(V& v) {
    AssetCollection::Fields(v);
  }
};

}  // namespace ZK::LootBoxing
