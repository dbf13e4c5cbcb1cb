/*
 * Draws a card for a drop slot from the candidates in the helper's cache. The overloads that take
 * a helper store it first, because the steps after them reach the cache and the reimburse card
 * through that member. When no candidate is left or a draw gives nothing, the reimburse card takes
 * its place.
 */
#include "economy/drops/BaseDropper.h"

#include <algorithm>

#include "economy/drops/DropCache.h"
#include "economy/drops/UnboxingHelper.h"

namespace ZK::LootBoxing {

// unboxer must already point at a helper; the overloads that take one set it.
const LootboxSettings& BaseDropper::Settings() const { return unboxer->Settings(); }

std::vector<DropResult> BaseDropper::GetDropResults(UnboxingHelper& helper, const DropSlot& slot) {
  unboxer = &helper;
  return GetDropResults(slot);
}

DropResult BaseDropper::GetSingleDropResult(UnboxingHelper& helper, const DropSlot& slot) {
  unboxer = &helper;
  std::optional<DropResult> r = GetSingleDropResult(slot, helper.Cache().GetSelectionAll(*this, slot));
  if (!r) r = GetNothingLeftDropResult(slot);
  // The substitution above comes first, so r holds a value here and a fallback card's id is
  // recorded as well.
  helper.Cache().cardsSoFar.push_back(r->id);
  return *r;
}

std::vector<DropResult> BaseDropper::GetDropResults(const DropSlot& slot) {
  rollIndex = 0;
  std::vector<DropCacheItem*> candidates = unboxer->Cache().GetSelection(*this, slot);
  std::vector<DropResult> results;
  // Either branch adds exactly one result, so the list returned is not empty.
  if (!candidates.empty()) {
    std::optional<DropResult> r = GetSingleDropResult(slot, candidates);
    if (!r) r = GetFallbackCard();
    std::erase_if(candidates, [&r](const DropCacheItem* item) { return item->ID() == r->id; });
    results.push_back(*r);
  } else {
    results.push_back(GetNothingLeftDropResult(slot));
  }
  rollIndex = 1;
  return results;
}

std::optional<DropResult> BaseDropper::GetSingleDropResult(const DropSlot&, const std::vector<DropCacheItem*>& items) {
  // Calling front() on an empty vector is undefined, so no candidates gives an empty optional,
  // which the callers replace with a fallback. Otherwise the order of the list decides the card.
  if (items.empty()) return std::nullopt;
  return items.front()->GetDropResult();
}

DropResult BaseDropper::GetNothingLeftDropResult(const DropSlot&) { return GetFallbackCard(); }

DropResult BaseDropper::GetFallbackCard() {
  DropCacheItem& card = unboxer->ReimburseCard();
  std::uint32_t overflow = 0;
  // The amount comes from the card's own GetSafeDropAmount, and the overflow count is dropped;
  // GetReimburseCard passes its caller's amount unchanged.
  return card.GetDropResult(card.GetSafeDropAmount(), overflow);
}

DropResult BaseDropper::GetReimburseCard(std::uint32_t amount) {
  std::uint32_t overflow = 0;
  return unboxer->ReimburseCard().GetDropResult(amount, overflow);
}

bool BaseDropper::CollectionSelector(CardSystem::ICardCollection& collection, const DropSlot&) {
  // The slot plays no part: a collection passes when its type is in the allowed list, so an empty
  // list admits none.
  return std::find(allowed.begin(), allowed.end(), collection.Type()) != allowed.end();
}

}  // namespace ZK::LootBoxing
