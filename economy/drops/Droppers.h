#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/drops/BaseDropper.h"
#include "engine/object/Ref.h"

namespace ZK::LootBoxing {

// A card of a rarity rolled on a table (the box's, or the dropper's own when
// overriding): the highest rarity at or below the roll that still has a
// candidate.
class DropTableDropper : public BaseDropper {
 public:
  using BaseDropper::GetDropResults;
  using BaseDropper::GetSingleDropResult;
  bool overrideDropTable = false;
  RarityDropRate dropTable;

  template <class V>
  void Fields(V& v) {
    BaseDropper::Fields(v);
    v("overrideDropTable", overrideDropTable);
    v("dropTable", dropTable);
  }

  bool HasEditorModeSupport() const override { return true; }
  std::vector<DropResult> GetDropResults(const DropSlot& slot) override;
  std::optional<DropResult> GetSingleDropResult(const DropSlot& slot,
                                                const std::vector<DropCacheItem*>& items) override;
  std::vector<CardSystem::ICard*> CardSelector(CardSystem::ICardCollection& collection, const DropSlot& slot) override;

 protected:
  // The definition of the box being rolled (recorded by the premium form).
  const LootboxDefinition* lootboxDefinition_ = nullptr;

 private:
  const RarityDropRate& Table() const;
};

// A card the player does not own yet, its rarity rolled as above.
class NewDropper : public DropTableDropper {
 public:
  template <class V>
  void Fields(V& v) {
    DropTableDropper::Fields(v);
  }

  bool PickRarity() const override { return false; }
  std::vector<CardSystem::ICard*> CardSelector(CardSystem::ICardCollection& collection, const DropSlot& slot) override;
};

// A card the player owns.
class DuplicateDropper : public BaseDropper {
 public:
  template <class V>
  void Fields(V& v) {
    BaseDropper::Fields(v);
  }

  bool HasEditorModeSupport() const override { return false; }
  std::vector<CardSystem::ICard*> CardSelector(CardSystem::ICardCollection& collection, const DropSlot& slot) override;
};

// A card of the slot's rarity; with nothing left, the rarity's refund.
class RarityDropper : public BaseDropper {
 public:
  template <class V>
  void Fields(V& v) {
    BaseDropper::Fields(v);
  }

  bool HasEditorModeSupport() const override { return true; }
  bool PickRarity() const override { return true; }
  DropSlotNumberType PickNumberType() const override { return DropSlotNumberType::CardRarity; }
  DropResult GetNothingLeftDropResult(const DropSlot& slot) override;
  std::vector<CardSystem::ICard*> CardSelector(CardSystem::ICardCollection& collection, const DropSlot& slot) override;
};

// The card named by the slot's data. In a premium slot: one copy, and the
// copy that does not fit refunded at the card's rarity.
class IDDropper : public BaseDropper {
 public:
  template <class V>
  void Fields(V& v) {
    BaseDropper::Fields(v);
  }

  bool HasEditorModeSupport() const override { return true; }
  DropSlotNumberType PickNumberType() const override { return DropSlotNumberType::CardID; }
  std::vector<DropResult> GetDropResults(const DropSlot& slot) override;
  std::vector<CardSystem::ICard*> CardSelector(CardSystem::ICardCollection& collection, const DropSlot& slot) override;
};

// An owned cosmetic of a kind rolled on the settings' cosmetics table
// (restricted to the allowed kinds), with the slot's min copies; a kind
// without a candidate drops out of the table and the roll is repeated.
class CosmeticsDropper : public BaseDropper {
 public:
  using BaseDropper::GetDropResults;
  using BaseDropper::GetSingleDropResult;
  template <class V>
  void Fields(V& v) {
    BaseDropper::Fields(v);
  }

  bool HasEditorModeSupport() const override { return true; }
  bool ShowExtraSlotData() const override { return true; }
  std::optional<DropResult> GetSingleDropResult(const DropSlot& slot,
                                                const std::vector<DropCacheItem*>& items) override;
  std::vector<CardSystem::ICard*> CardSelector(CardSystem::ICardCollection& collection, const DropSlot& slot) override;
  virtual bool Selector(const CardSystem::ICard& card) const;
};

// A cosmetic that is equipped (mustBeEquipped) or one that is not.
class EquippedCosmeticsDropper : public CosmeticsDropper {
 public:
  using CosmeticsDropper::GetDropResults;
  using CosmeticsDropper::GetSingleDropResult;
  bool mustBeEquipped = false;
  std::vector<CardSystem::CardID> equippedCards;

  template <class V>
  void Fields(V& v) {
    CosmeticsDropper::Fields(v);
    v("mustBeEquipped", mustBeEquipped);
  }

  DropResult GetSingleDropResult(UnboxingHelper& helper, const DropSlot& slot) override;
  std::vector<DropResult> GetDropResults(UnboxingHelper& helper, const DropSlot& slot) override;
  bool Selector(const CardSystem::ICard& card) const override;

 private:
  void RefreshEquipped();
};

// One entry of the rewarded-video dropper: a cosmetics dropper, the copies
// it drops and the entry's weight.
struct DropperData {
  engine::Ref<CosmeticsDropper> dropper;
  std::uint32_t cards = 1;
  std::int32_t weight = 1;

  template <class V>
  void Fields(V& v) {
    v("dropper", dropper);
    v("cards", cards);
    v("weight", weight);
  }
};

// The rewarded-video extra: one of several cosmetics droppers, picked by
// weight, with its number of copies.
class RVDropper : public BaseDropper {
 public:
  using BaseDropper::GetDropResults;
  using BaseDropper::GetSingleDropResult;
  std::vector<DropperData> dropperData;

  template <class V>
  void Fields(V& v) {
    BaseDropper::Fields(v);
    v("dropperData", dropperData);
  }

  bool HasEditorModeSupport() const override { return false; }
  bool IsRvDropper() const override { return true; }
  DropResult GetSingleDropResult(UnboxingHelper& helper, const DropSlot& slot) override;
  std::vector<CardSystem::ICard*> CardSelector(CardSystem::ICardCollection&, const DropSlot&) override { return {}; }
};

}  // namespace ZK::LootBoxing
