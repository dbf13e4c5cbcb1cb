#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/events/EventAction.h"
#include "economy/drops/DropCache.h"
#include "economy/lootboxes/Lootbox.h"
#include "economy/lootboxes/LootboxResult.h"
#include "engine/math/Random.h"

namespace ZK::LootBoxing {

class LootboxSettings;

// One opening or reroll of a box: rolls the selected kinds of slots into the
// result through the slots' droppers, over one cache, so the premium and ad
// rolls see what the regular roll committed. Copies beyond a card's maximum
// become copies of the card service's excess card. Every draw comes from
// the given random source.
class UnboxingHelper {
 public:
  static constexpr const char* LOG_CATEGORY = "UnboxingHelper";

  // Raised every time copies are moved to the excess card.
  static inline EventAction onDuplicateCard;

  // A new result for the queued entry.
  UnboxingHelper(const LootboxSettings& settings, const LootboxRewardMetaData& context, engine::IRandomSource& random);
  // Rolls `previous` itself (a reroll).
  UnboxingHelper(const LootboxSettings& settings, LootBoxResult& previous, engine::IRandomSource& random);
  UnboxingHelper(const UnboxingHelper&) = delete;
  UnboxingHelper& operator=(const UnboxingHelper&) = delete;

  // The box was found; otherwise Roll does nothing.
  bool HasLootbox() const { return lootbox_ != nullptr; }
  // rolls + 1, then the regular, premium and ad lists of the selected kinds.
  // A slot without a known dropper throws std::out_of_range.
  void Roll(ClaimSelection selection);

  const LootboxDefinition* Lootbox() const { return lootbox_; }
  const LootboxSettings& Settings() const { return settings_; }
  DropCache& Cache() { return cache_; }
  LootBoxResult& Result() { return *result_; }
  engine::IRandomSource& Random() const { return random_; }
  // The cache item of the settings' refund card.
  DropCacheItem& ReimburseCard();

  // Takes from `result` the copies that, with those of the same card in
  // `others` (may be null), exceed the card's maximum; returns them.
  std::uint32_t HandleExcessDuplicates(DropResult& result, const std::vector<DropResult>* others);
  // One result per card id, in order of first appearance, counts summed.
  static std::vector<DropResult> CombineDuplicates(const std::vector<DropResult>& results);

 private:
  struct SlotDrop {
    const DropSlot* slot;
    DropResult result;
  };

  void FindLootbox(const std::string& name);
  std::vector<DropResult> RegularSlotsToDropResults(const std::vector<DropSlot>& slots);
  std::vector<DropResult> SlotsToDropResults(const std::vector<DropSlot>& slots);
  std::vector<DropResult> RVSlotToDropResults(const std::vector<DropSlot>& slots);
  void SpreadBudget(std::vector<SlotDrop>& drops, std::uint32_t budget, DropResult& excess);
  std::vector<DropResult> Finish(std::vector<DropResult> list, const DropResult& excess) const;

  const LootboxSettings& settings_;
  const LootboxDefinition* lootbox_ = nullptr;
  engine::IRandomSource& random_;
  DropCache cache_;
  std::optional<LootBoxResult> own_;
  LootBoxResult* result_;
  DropCacheItem* reimburseCard_ = nullptr;
};

}  // namespace ZK::LootBoxing
