#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/collections/AssetCollection.h"
#include "core/collections/BaseUniqueAsset.h"
#include "core/collections/UniqueID.h"
#include "economy/cards/CardID.h"
#include "economy/cards/CardRarity.h"
#include "economy/drops/DropTables.h"
#include "economy/lootboxes/LootboxTypes.h"
#include "engine/localization/LocalizedString.h"

namespace ZK::LootBoxing {

class BaseDropper;
class LootboxRewardMetaData;
class LootboxSettings;

// What the editor asks a slot's data number to be.
enum class DropSlotNumberType : std::int32_t { None = 0, CardID = 1, CardRarity = 2 };

// One roll of a box: the dropper that handles it, the copies of the
// cosmetics droppers (min), the cap of copies spread onto it (max), its
// chance of receiving a spread copy (weight), and the dropper's parameter
// (a card id, or a rarity with 5 = Any).
struct DropSlot {
  static constexpr engine::FieldFlags kCopies = engine::AtMostTenTo(3);

  DropTypeID dropper;
  std::uint32_t min = 1;
  std::uint32_t max = 1;
  std::int32_t weight = 1;
  std::int32_t data = 5;

  template <class V>
  void Fields(V& v) {
    v("type", dropper.id);
    v("min", min, kCopies);
    v("max", max, kCopies);
    v("w", weight, engine::FieldFlags::Positive);
    v("data", data);
  }

  std::string DropperID() const { return dropper.UniqueName(); }
  void SetDropperID(const std::string& text) { dropper = DropTypeID(text); }
  // The dropper of the id in the drop-type collection; null when none.
  BaseDropper* Dropper() const;
  void SetDropper(const BaseDropper* value);
  std::int32_t Rolls() const { return 1; }
  std::int32_t InputNumber() const { return data; }
  CardSystem::CardID CardID() const { return static_cast<CardSystem::CardID>(data); }
  CardSystem::CardRarity Rarity() const { return static_cast<CardSystem::CardRarity>(data); }

  bool ShowExtraData() const;
  DropSlotNumberType InputNumberType() const;
  std::string InputNumberLabel() const;
  bool HasInputNumber() const { return InputNumberType() != DropSlotNumberType::None; }
  bool IsDropCardID() const { return InputNumberType() == DropSlotNumberType::CardID; }
  bool IsDropRarity() const { return InputNumberType() == DropSlotNumberType::CardRarity; }
  bool ShowRarityError() const { return data != 0 && data != 3 && data != 5; }
};

// A box's recipe: the regular, premium and rewarded-video slots, the copy
// budget of the regular slots (cosmetics), and the rarity table (the
// service's early or default one, or the box's own).
// Configured as "id", "type", "label", "serviceTable", "dropTable", "c",
// "basicSlots", "premiumSlots", "adSlots", "reRollable", "addAdSlots".
class LootboxDefinition {
 public:
  LootboxID id;
  LootboxType boxType = LootboxType::Reward;
  engine::LocalizedString visualName;
  bool serviceTable = true;
  RarityDropRate dropTable;
  std::uint32_t cosmetics = 0;
  // Editor bookkeeping: sums of min and of max over the basic slots.
  std::uint32_t cosmeticsMin = 0;
  std::uint32_t cosmeticsMax = 0;
  std::vector<DropSlot> basicSlots;
  std::vector<DropSlot> premiumSlots;
  std::vector<DropSlot> adSlots;
  // Configured flags that no game behaviour reads.
  bool reRollable = false;
  bool addAdSlots = false;

  template <class V>
  void Fields(V& v) {
    v("id", id.id);
    v("type", boxType);
    v("label", visualName.mTerm);
    v("serviceTable", serviceTable);
    v("dropTable", dropTable);
    v("c", cosmetics, DropSlot::kCopies);
    v("basicSlots", basicSlots);
    v("premiumSlots", premiumSlots);
    v("adSlots", adSlots);
    v("reRollable", reRollable);
    v("addAdSlots", addAdSlots);
  }

  bool HasID() const { return id.IsValid(); }
  // The term, or an empty reference when the term's name is empty.
  engine::LocalizedString VisualName() const;
  // The live service's early or default table when serviceTable, else the
  // box's own.
  const RarityDropRate& DropTable() const;
  std::int32_t SlotRollsBasic() const { return SlotRolls(basicSlots); }
  std::int32_t SlotRollsPremium() const { return SlotRolls(premiumSlots); }
  std::int32_t SlotRollsAds() const { return SlotRolls(adSlots); }
  // The live service's settings; null without a service.
  const LootboxSettings* Settings() const;
  std::int32_t CalculateRerollPrice(bool includePremium) const;
  // The basic slots of a fixed rarity, grouped by it, highest rarity first.
  std::vector<std::pair<CardSystem::CardRarity, std::vector<const DropSlot*>>> GetGuaranteedCards() const;

  std::string CosmeticsMinMax() const;
  bool ShowCosmeticsError();
  bool ShowRvDropperErrorBasics() const;

 private:
  static std::int32_t SlotRolls(const std::vector<DropSlot>& slots);
};

// A box asset.
class Lootbox : public BaseUniqueAsset<LootboxID> {
 public:
  LootboxDefinition definition;
  // The shop's analytics: the name of a bought box (its id when empty), and
  // whether it is reported as a rewarded-video reward.
  std::string analyticsName;
  bool sendAsRVData = false;

  template <class V>
  void Fields(V& v) {
    BaseUniqueAsset::Fields(v);
    v("definition", definition);
    v("analyticsName", analyticsName);
    v("sendAsRVData", sendAsRVData);
  }

  LootboxID UniqueID() const override { return definition.id; }
  // Each slot's min is not above its max.
  void CheckValues(engine::JsonReadContext& ctx) const override;
  // Queues the box in the live service's inbox; none without a service.
  const LootboxRewardMetaData* AwardToPlayer(const std::string& placement) const;
};

class LootboxCollection final : public AssetCollection<LootboxID, Lootbox, LootboxCollection> {
 public:
  template <class V>
  void Fields(V& v) {
    AssetCollection::Fields(v);
  }

  static void RecreateLookup() {
    if (LootboxCollection* collection = Instance()) collection->Initialize();
  }
};

}  // namespace ZK::LootBoxing
