/*
 * Rolls a box's slots into the regular, premium and ad lists of a result. For each slot the
 * dropper gives a card, HandleExcessDuplicates cuts the copies beyond the card's maximum, and the
 * cut copies gather in one excess entry that Finish appends. The regular path also has a copy
 * budget, whose remainder SpreadBudget hands out. All three paths share one cache and one random
 * source, so earlier slots and the order of rolls affect later ones.
 */
#include "economy/drops/UnboxingHelper.h"

#include <algorithm>
#include <stdexcept>

#include "core/log/DevLog.h"
#include "core/util/RandomExtensions.h"
#include "economy/cards/CardIDMath.h"
#include "economy/cards/CardServiceSettings.h"
#include "economy/cards/ICardService.h"
#include "economy/drops/BaseDropper.h"
#include "economy/lootboxes/LootboxService.h"
#include "economy/lootboxes/LootboxSettings.h"

namespace ZK::LootBoxing {

namespace {

// The card that takes copies beyond a card's maximum.
DropResult ExcessResult() {
  CardSystem::ICardService* service = CardSystem::ICardService::Instance();
  CardSystem::CardServiceSettings* settings = service ? service->Settings() : nullptr;
  return DropResult{settings ? settings->excessDuplicatesCard : CardSystem::CardID::Invalid, 0};
}

BaseDropper& DropperOf(const DropSlot& slot) {
  BaseDropper* dropper = slot.Dropper();
  if (!dropper) throw std::out_of_range("Could not find Drop Type settings for " + slot.DropperID());
  return *dropper;
}

}  // namespace

UnboxingHelper::UnboxingHelper(const LootboxSettings& settings, const LootboxRewardMetaData& context,
                               engine::IRandomSource& random)
    : settings_(settings), random_(random), cache_(random) {
  own_.emplace();
  own_->context = context;
  // A new opening writes into a result the helper owns, while the reroll constructor points
  // result_ at the caller's, which must outlive the helper. Roll works the same on both.
  result_ = &*own_;
  FindLootbox(context.lootboxName);
}

UnboxingHelper::UnboxingHelper(const LootboxSettings& settings, LootBoxResult& previous, engine::IRandomSource& random)
    : settings_(settings), random_(random), cache_(random), result_(&previous) {
  FindLootbox(previous.context.lootboxName);
}

void UnboxingHelper::FindLootbox(const std::string& name) {
  const ZK::LootBoxing::Lootbox* box = LootboxService::Find(name);
  if (box) {
    lootbox_ = &box->definition;
  } else {
    DevLog::LogError(LOG_CATEGORY, "Could not find lootbox definition for " + name);
  }
}

DropCacheItem& UnboxingHelper::ReimburseCard() {
  // The pointer can be kept because the cache holds its items at fixed addresses for its own
  // lifetime.
  if (!reimburseCard_) reimburseCard_ = &cache_.GetCachedItem(settings_.refundCurrencyCard);
  return *reimburseCard_;
}

void UnboxingHelper::Roll(ClaimSelection selection) {
  if (!lootbox_) return;
  ++result_->rolls;
  // Regular slots must be rolled before the ad slots, which count resultRegular against each
  // card's maximum. A list that is not selected keeps its contents, so on a reroll the ad slots
  // see the regular drops kept from before.
  if (HasSelection(selection, ClaimSelection::Normal)) {
    result_->resultRegular = RegularSlotsToDropResults(lootbox_->basicSlots);
  }
  if (HasSelection(selection, ClaimSelection::Premium)) {
    result_->resultPremium = SlotsToDropResults(lootbox_->premiumSlots);
  }
  if (HasSelection(selection, ClaimSelection::Ads)) result_->resultAds = RVSlotToDropResults(lootbox_->adSlots);
}

std::uint32_t UnboxingHelper::HandleExcessDuplicates(DropResult& result, const std::vector<DropResult>* others) {
  std::uint64_t total = result.count;
  if (others) {
    for (const DropResult& other : *others) {
      if (other.id == result.id) total += other.count;
    }
  }
  const CardSystem::ICard& card = CardSystem::CardIDMath::GetCard(result.id);
  const auto asked = static_cast<std::uint32_t>(std::min<std::uint64_t>(total, UINT32_MAX));
  // The overflow is capped at this result's own count, as the copies in others are already granted
  // and are not taken back. With 5 copies here, 3 in others and an overflow of 6 for the 8
  // together, all 5 are cut and others keeps its 3.
  const std::uint32_t overflow = std::min(card.CalculateOverflow(asked), result.count);
  result.count -= overflow;
  if (overflow != 0) onDuplicateCard.Raise();
  return overflow;
}

std::vector<DropResult> UnboxingHelper::CombineDuplicates(const std::vector<DropResult>& results) {
  std::vector<DropResult> combined;
  for (const DropResult& r : results) {
    auto same = std::find_if(combined.begin(), combined.end(), [&r](const DropResult& c) { return c.id == r.id; });
    if (same == combined.end()) {
      combined.push_back(r);
    } else {
      same->count += r.count;
    }
  }
  return combined;
}

std::vector<DropResult> UnboxingHelper::Finish(std::vector<DropResult> list, const DropResult& excess) const {
  // The excess joins the list before grouping, so it can merge with a drop of the same card: A 2,
  // B 1 and an excess of A 3 become A 5, B 1.
  if (excess.count != 0) list.push_back(excess);
  return settings_.groupDuplicates ? CombineDuplicates(list) : list;
}

// One card per slot, then the rest of the copy budget spread by weight.
std::vector<DropResult> UnboxingHelper::RegularSlotsToDropResults(const std::vector<DropSlot>& slots) {
  std::uint32_t budget = lootbox_->cosmetics;
  std::vector<SlotDrop> drops;
  DropResult excess = ExcessResult();
  for (const DropSlot& slot : slots) {
    BaseDropper& dropper = DropperOf(slot);
    DropResult r = dropper.GetSingleDropResult(*this, slot);
    // The budget pays for what was rolled, not for what was kept, because cut copies still go out
    // as excess. With a budget of 10 and a roll of 4 of which 1 is cut, 3 are kept, 1 becomes
    // excess and 6 remain to spread. A roll above the budget leaves 0 instead of wrapping around.
    const std::uint32_t rolled = r.count;
    std::vector<DropResult> soFar;
    for (const SlotDrop& d : drops) soFar.push_back(d.result);
    excess.count += HandleExcessDuplicates(r, &soFar);
    if (r.count != 0) drops.push_back({&slot, r});
    budget = rolled >= budget ? 0 : budget - rolled;
  }
  SpreadBudget(drops, budget, excess);
  std::vector<DropResult> list;
  for (const SlotDrop& d : drops) list.push_back(d.result);
  return Finish(std::move(list), excess);
}

// One copy at a time to a slot below its max whose card takes it without
// overflow, picked by the slots' weights; without such a slot, to the
// excess card.
void UnboxingHelper::SpreadBudget(std::vector<SlotDrop>& drops, std::uint32_t budget, DropResult& excess) {
  for (std::uint32_t i = 0; i < budget; ++i) {
    // The candidates are rebuilt for every copy because the previous one may have filled a slot or
    // a card. With 3 copies to spread and a single slot at 4 of max 5, the first copy goes to the
    // slot if its card has room and the other two to the excess. With no drops at all, the whole
    // budget becomes excess.
    std::vector<SlotDrop*> candidates;
    for (SlotDrop& d : drops) {
      if (d.result.count < d.slot->max &&
          CardSystem::CardIDMath::GetCard(d.result.id).CalculateOverflow(d.result.count + 1) == 0) {
        candidates.push_back(&d);
      }
    }
    SlotDrop* pick = RandomExtensions::GetRandomOrDefault(
        candidates, [](const SlotDrop* d) { return d->slot->weight; }, random_);
    ++(pick ? pick->result.count : excess.count);
  }
}

std::vector<DropResult> UnboxingHelper::SlotsToDropResults(const std::vector<DropSlot>& slots) {
  std::vector<DropResult> list;
  DropResult excess = ExcessResult();
  for (const DropSlot& slot : slots) {
    // The result is taken by value because the next call reduces its count. Premium drops do not
    // draw on the box's copy budget.
    for (DropResult r : DropperOf(slot).GetDropResults(*this, slot)) {
      excess.count += HandleExcessDuplicates(r, nullptr);
      if (r.count != 0) list.push_back(r);
    }
  }
  return Finish(std::move(list), excess);
}

// The regular list of the same result counts against each card's maximum,
// so a kept regular drop limits a rerolled ad slot.
std::vector<DropResult> UnboxingHelper::RVSlotToDropResults(const std::vector<DropSlot>& slots) {
  std::vector<DropResult> list;
  DropResult excess = ExcessResult();
  for (const DropSlot& slot : slots) {
    DropResult r = DropperOf(slot).GetSingleDropResult(*this, slot);
    excess.count += HandleExcessDuplicates(r, &result_->resultRegular);
    // A drop cut down to 0 is left out of the list; its copies live on in the excess entry.
    if (r.count != 0) list.push_back(r);
  }
  return Finish(std::move(list), excess);
}

}  // namespace ZK::LootBoxing
