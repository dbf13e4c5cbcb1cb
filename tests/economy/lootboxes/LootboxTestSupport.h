/*
 * Builds the content of a lootbox test in code and runs a lootbox service on it. SetUp fills the
 * settings and gives both collections an empty list; a test then adds droppers with Dropper and
 * boxes with Box, and StartLootboxes hands all of it to the service and starts the core. Slots
 * refer to droppers by name, so the string given to Slot has to match the one given to Dropper.
 */
#pragma once

// Fixture pieces of the lootbox tests: the card content of the card tests
// (every cosmetic allowed as a reward, the excess card Currency_Hard_Small),
// lootbox settings with a refund per rarity, droppers and boxes made in
// code, and a lootbox service on the core whose rolls draw from a seeded
// source.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/cards/BaseGameCardAsset.h"
#include "economy/cards/CardTestSupport.h"
#include "economy/drops/Droppers.h"
#include "economy/drops/UnboxingHelper.h"
#include "economy/lootboxes/LootboxService.h"
#include "engine/math/Random.h"

namespace lootboxtest {

using cardtest::CardID;
using cardtest::CardRarity;
using cardtest::CardType;
using ZK::LootBoxing::ClaimSelection;
using ZK::LootBoxing::DropResult;
using ZK::LootBoxing::DropSlot;
using ZK::LootBoxing::Lootbox;
using ZK::LootBoxing::LootBoxResult;
using ZK::LootBoxing::LootboxService;
using ZK::LootBoxing::LootboxType;

// Serves twice: SetUp gives each of these types an entry in the cosmetics table, and Dropper
// allows them all unless told otherwise.
inline const std::vector<CardType> kCosmetics{CardType::Vehicle, CardType::VehicleColor, CardType::VehicleTrail,
                                              CardType::VehicleDeath, CardType::VehicleLanding};

class LootboxTest : public cardtest::CardServiceTest {
 public:
  void SetUp() override {
    CardServiceTest::SetUp();
    settings_.excessDuplicatesCard = CardID::Currency_Hard_Small;
    for (auto& asset : *database_.assets) {
      // Assets of other classes give a null cast and are passed over.
      if (auto* game = dynamic_cast<flipride::BaseGameCardAsset*>(asset.Get())) game->canDropRandomly = true;
    }
    lootboxSettings_.SetName("LootboxSettings");
    lootboxSettings_.refundCurrencyCard = CardID::Currency_Soft;
    // The four amounts differ, so a refund in a test result tells which rarity was looked up.
    lootboxSettings_.refundRarity.lookup = {
        {{CardRarity::Common}, 5}, {{CardRarity::Rare}, 10}, {{CardRarity::Epic}, 20}, {{CardRarity::Legendary}, 50}};
    lootboxSettings_.removedCards.replaceRemovedCardsWith = CardID::COL_Hexagon;
    for (CardType type : kCosmetics) lootboxSettings_.cosmeticsTypeDropTable.table.push_back({{type, 1}});
    // The early table holds Common alone, so it can yield no other rarity; the default one pairs
    // Common with 3 and Rare with 1.
    lootboxSettings_.earlyDropTable.table = {{{CardRarity::Common, 1}}};
    lootboxSettings_.defaultDropTable.table = {{{CardRarity::Common, 3}}, {{CardRarity::Rare, 1}}};
    boxes_.SetName("Lootboxes");
    // Box and Dropper push through `assets->`, which needs a list to be there, even an empty one.
    boxes_.assets.emplace();
    droppers_.SetName("DropTypes");
    droppers_.assets.emplace();
  }

  // T has to derive from BaseDropper and have an `allowed` list. The returned reference is the
  // registered dropper itself, so a test can go on to set its other fields.
  template <class T>
  T& Dropper(const std::string& name, std::vector<CardType> allowed = kCosmetics) {
    auto& dropper = Own<T>();
    dropper.SetName(name);
    dropper.allowed = std::move(allowed);
    droppers_.assets->push_back(engine::Ref<ZK::LootBoxing::BaseDropper>(&dropper));
    return dropper;
  }

  // With min and max both 1 by default, the range of a slot holds a single value.
  static DropSlot Slot(const std::string& dropper, std::uint32_t min = 1, std::uint32_t max = 1,
                       std::int32_t weight = 1, std::int32_t data = 5) {
    DropSlot slot;
    slot.SetDropperID(dropper);
    slot.min = min;
    slot.max = max;
    slot.weight = weight;
    slot.data = data;
    return slot;
  }
  // The card id travels in `data` as its integer value, in place of the default 5.
  static DropSlot IdSlot(const std::string& dropper, CardID id) {
    return Slot(dropper, 1, 1, 1, static_cast<std::int32_t>(id));
  }

  // A box of the collection (unless `listed` is false).
  Lootbox& Box(const std::string& id, std::uint32_t cosmetics, std::vector<DropSlot> basic,
               std::vector<DropSlot> premium = {}, std::vector<DropSlot> ads = {},
               LootboxType type = LootboxType::Reward, bool listed = true) {
    auto& box = Own<Lootbox>();
    box.SetName(id);
    box.definition.id = ZK::LootboxID(id);
    box.definition.boxType = type;
    box.definition.cosmetics = cosmetics;
    box.definition.basicSlots = std::move(basic);
    box.definition.premiumSlots = std::move(premium);
    box.definition.adSlots = std::move(ads);
    // An unlisted box is still made and returned, so a test can hold one that the collection does
    // not know.
    if (listed) boxes_.assets->push_back(engine::Ref<Lootbox>(&box));
    return box;
  }

  // A core with the card service and a fresh lootbox service.
  LootboxService& StartLootboxes() {
    auto& service = Own<ZK::LootBoxing::GameLootboxService>();
    service.SetName("GameLootboxService");
    // Settings and collections are attached before OnAssetEnabled and Start, so that either finds
    // the content in place.
    service.SetSettings(&lootboxSettings_);
    service.lootboxes = &boxes_;
    service.dropTypes = &droppers_;
    service.OnAssetEnabled();
    // The assignment replaces the list: services a test put there earlier are dropped.
    moreServices_ = {&service};
    Start();
    // Set after Start, so the seeded sequence begins with the first roll made after this call.
    service.SetRandomSource(&random_);
    return service;
  }

  // The state XML of the stored "Lootboxes" record.
  std::string StoredXml() {
    // The record comes from the store, not from the live service, so it shows what was saved. If
    // it is missing the test is marked as failed, but the call still returns.
    auto store = lifecycletest::ReadStore(core());
    ZK::SaveSystem::SaveDataWrapper record;
    EXPECT_TRUE(store->GetObject("Lootboxes", record, ZK::SaveSystem::SaveDataWrapper{}));
    return Xml(record);
  }

  static flipride::VehicleTrailCard& Trail(CardID id) {
    return flipride::VehicleTrailCardCollection::Instance()->GetCard(id);
  }
  static ZK::CardSystem::ICard& Card(CardID id) { return ZK::CardSystem::CardIDMath::GetCard(id); }

  ZK::LootBoxing::LootboxSettings lootboxSettings_;
  ZK::LootBoxing::LootboxCollection boxes_;
  ZK::LootBoxing::DropTypeCollection droppers_;
  // The fixed seed repeats the same rolls on each run. One draw more or less shifts the results
  // that follow it.
  engine::XorShiftRandomSource random_{7};
};

// Joins the results in their given order, as in "name x1, name x5"; an empty list gives an empty
// string.
inline std::string Text(const std::vector<DropResult>& results) {
  std::string text;
  for (const DropResult& r : results) {
    if (!text.empty()) text += ", ";
    text += ZK::CardSystem::CardIDName(r.id) + " x" + std::to_string(r.count);
  }
  return text;
}

}  // namespace lootboxtest
