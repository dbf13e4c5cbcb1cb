/*
 * Resolves a box's recipe at call time: a slot finds its dropper through the drop-type collection,
 * and a definition gets its rate table, settings and reroll price from the live service. Where the
 * collection, dropper or service is absent, these lookups fall back to null, zero, None, an empty
 * label or the box's own table. Awarding a box passes it to the service's queue, and CheckValues
 * reports slots with crossed bounds to the JSON reading context.
 */
#include "economy/lootboxes/Lootbox.h"

#include <algorithm>
#include <map>

#include "economy/drops/BaseDropper.h"
#include "economy/lootboxes/LootboxService.h"
#include "engine/asset/JsonFieldReader.h"

namespace ZK::LootBoxing {

// ---- slot ----

BaseDropper* DropSlot::Dropper() const {
  DropTypeCollection* collection = DropTypeCollection::Instance();
  return collection ? collection->Find(dropper) : nullptr;
}

// The slot stores the id, not the pointer, so Dropper() looks it up again on each call. Null
// stores a default id.
void DropSlot::SetDropper(const BaseDropper* value) { dropper = value ? value->UniqueID() : DropTypeID(); }

bool DropSlot::ShowExtraData() const {
  const BaseDropper* d = Dropper();
  return d && d->ShowExtraSlotData();
}

DropSlotNumberType DropSlot::InputNumberType() const {
  const BaseDropper* d = Dropper();
  return d ? d->PickNumberType() : DropSlotNumberType::None;
}

std::string DropSlot::InputNumberLabel() const {
  const BaseDropper* d = Dropper();
  return d ? d->PickNumberLabel() : std::string();
}

// ---- definition ----

engine::LocalizedString LootboxDefinition::VisualName() const {
  return visualName.mTerm.empty() ? engine::LocalizedString() : visualName;
}

const RarityDropRate& LootboxDefinition::DropTable() const {
  const LootboxService* service = LootboxService::Instance();
  // The reference points into the service's data or into this definition, so it must not outlive
  // its owner.
  return serviceTable && service ? service->GetDropTable(boxType) : dropTable;
}

const LootboxSettings* LootboxDefinition::Settings() const {
  const LootboxService* service = LootboxService::Instance();
  return service ? service->Settings() : nullptr;
}

std::int32_t LootboxDefinition::CalculateRerollPrice(bool includePremium) const {
  const LootboxSettings* settings = Settings();
  return settings ? settings->CalculateReRollPrice(*this, includePremium) : 0;
}

std::int32_t LootboxDefinition::SlotRolls(const std::vector<DropSlot>& slots) {
  std::int32_t rolls = 0;
  for (const DropSlot& slot : slots) rolls += slot.Rolls();
  return rolls;
}

std::vector<std::pair<CardSystem::CardRarity, std::vector<const DropSlot*>>> LootboxDefinition::GetGuaranteedCards()
    const {
  // std::greater sorts the highest rarity value first, and the returned vector keeps that order.
  // The slot pointers refer to elements of basicSlots and dangle once that vector is reallocated.
  std::map<CardSystem::CardRarity, std::vector<const DropSlot*>, std::greater<>> groups;
  for (const DropSlot& slot : basicSlots) {
    if (slot.data != static_cast<std::int32_t>(CardSystem::CardRarity::Any)) groups[slot.Rarity()].push_back(&slot);
  }
  return {groups.begin(), groups.end()};
}

std::string LootboxDefinition::CosmeticsMinMax() const {
  return "Min " + std::to_string(cosmeticsMin) + " Max " + std::to_string(cosmeticsMax);
}

bool LootboxDefinition::ShowCosmeticsError() {
  // Restarting from zero keeps repeated calls from adding up; CosmeticsMinMax shows the sums of
  // the latest call.
  cosmeticsMin = 0;
  cosmeticsMax = 0;
  for (const DropSlot& slot : basicSlots) {
    cosmeticsMin += slot.min;
    cosmeticsMax += slot.max;
  }
  // The budget must lie within the sums, ends included: slots of 1 to 3 and 2 to 4 allow 3 to 7,
  // so 7 passes and 8 is an error.
  return cosmeticsMax < cosmetics || cosmetics < cosmeticsMin;
}

bool LootboxDefinition::ShowRvDropperErrorBasics() const {
  return std::any_of(basicSlots.begin(), basicSlots.end(), [](const DropSlot& slot) {
    const BaseDropper* d = slot.Dropper();
    return d && d->IsRvDropper();
  });
}

// ---- box ----

const LootboxRewardMetaData* Lootbox::AwardToPlayer(const std::string& placement) const {
  LootboxService* service = LootboxService::Instance();
  return service ? service->AddToQueue(this, placement) : nullptr;
}

namespace {

void CheckSlots(engine::JsonReadContext& ctx, const std::vector<DropSlot>& slots, const std::string& path) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Equal bounds pass, as with the slot defaults of 1 and 1.
    if (slots[i].min > slots[i].max) {
      ctx.Error(engine::jsonread::Child(engine::jsonread::Index(path, i), "min"), "must not be above max");
    }
  }
}

}  // namespace

void Lootbox::CheckValues(engine::JsonReadContext& ctx) const {
  CheckSlots(ctx, definition.basicSlots, "definition.basicSlots");
  CheckSlots(ctx, definition.premiumSlots, "definition.premiumSlots");
  CheckSlots(ctx, definition.adSlots, "definition.adSlots");
}

}  // namespace ZK::LootBoxing
