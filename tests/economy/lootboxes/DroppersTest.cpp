/*
 * Checks which cards each kind of dropper may draw, what it gives when no card qualifies, and that
 * weighted choices follow their weights. Tests of a single opening go through OpenBox, which
 * registers the box, starts the services, runs the prepare_ hook to grant cards and then opens the
 * box. The two weight tests loop thousands of times and compare counts within a tolerance. Tests
 * that loop over cases shut the services down after each one and clear the registered assets
 * before their names are used again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "economy/lootboxes/LootboxTestSupport.h"

namespace {

using namespace lootboxtest;
using ZK::LootBoxing::CardRarityDropChance;

class DroppersTest : public LootboxTest {
 protected:
  // The one box "Box" of the given slots, opened once.
  LootBoxResult OpenBox(std::uint32_t cosmetics, std::vector<DropSlot> basic, std::vector<DropSlot> premium = {},
                        std::vector<CardRarityDropChance> table = {}) {
    Lootbox& box = Box("Box", cosmetics, std::move(basic), std::move(premium));
    // Only a box given its own table stops using the service's table. An empty argument leaves the
    // box as it was built.
    if (!table.empty()) {
      box.definition.serviceTable = false;
      box.definition.dropTable.table = std::move(table);
    }
    LootboxService& service = StartLootboxes();
    // Runs after the start and before the roll, so the granted cards exist in the running services
    // and count for the draw.
    prepare_();
    service.AddToQueue(&box, "Gift");
    const LootBoxResult* opened = service.OpenNext();
    // Returned by value, so callers can still read it after shutting the services down. A box that
    // does not open gives an empty result.
    return opened ? *opened : LootBoxResult{};
  }
  static void MakeVehiclesRare() {
    // Two copies bring each of these vehicles to Rare, which leaves none of them at Common.
    for (CardID id : {CardID::VCL_Trovik, CardID::VCL_Wispa, CardID::VCL_Photon}) Card(id).Add(2, "Cheat");
  }

  // Starts as a function that does nothing, because calling an empty std::function would throw.
  std::function<void()> prepare_ = [] {};
};

TEST_F(DroppersTest, ADropTableDropperFallsToTheHighestRarityLeft) {
  struct Case {
    const char* name;
    CardRarity rolled;
    bool vehicle;  // else the fallback card
  };
  // The search goes downwards only. A rolled Epic finds no Epic vehicle and settles for a Rare
  // one, while a rolled Common has nothing at or below it and never moves up to Rare, so the
  // fallback card is paid.
  const Case cases[] = {{"Epic with only Rare left", CardRarity::Epic, true},
                        {"nothing at or below Common", CardRarity::Common, false}};
  Dropper<ZK::LootBoxing::DropTableDropper>("Table", {CardType::Vehicle});
  prepare_ = &MakeVehiclesRare;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A table with a single row makes the rolled rarity certain.
    const LootBoxResult result = OpenBox(1, {Slot("Table")}, {}, {{{c.rolled, 1}}});
    ASSERT_EQ(result.resultRegular.size(), 1u);
    const DropResult& drop = result.resultRegular[0];
    if (c.vehicle) {
      // The card lookup needs the running services, so it has to come before the shutdown. Which
      // of the vehicles was drawn is random, hence the check of type and rarity instead of an id.
      EXPECT_EQ(Card(drop.id).Type(), CardType::Vehicle) << Text(result.resultRegular);
      EXPECT_EQ(Card(drop.id).Rarity(), CardRarity::Rare);
    } else {
      EXPECT_EQ(Text(result.resultRegular), "Currency_Soft x1");
    }
    core().Shutdown();
    // The next case registers another box under the same id. The dropper stays, since both cases
    // use it.
    boxes_.assets->clear();
  }
}

TEST_F(DroppersTest, NothingLeftGivesTheFallbackOrTheReimbursement) {
  // Droppers and card grants are functions, not values, because they must run at different times:
  // the dropper before the services start, the grants after.
  struct Case {
    const char* name;
    std::function<void(LootboxTest&)> droppers;
    std::vector<DropSlot> basic;
    std::vector<DropSlot> premium;
    std::function<void()> prepare;
    const char* regular;
    const char* premiumResult;
  };
  // Two different payments are expected. Droppers that choose among card kinds fall back to one
  // Currency_Soft, while a rarity or id slot that cannot be served is reimbursed with 50. The last
  // case is the counterpart in which a card qualifies: a single trail was granted, so the
  // duplicate draw is certain.
  const Case cases[] = {
      {"a new-card slot when every trail is owned",
       [](LootboxTest& t) { t.Dropper<ZK::LootBoxing::NewDropper>("D", {CardType::VehicleTrail}); },
       {Slot("D")},
       {},
       [] {
         for (CardID id : {CardID::VFX_Trail_Default, CardID::VFX_Trail_Fire}) Card(id).Add(1, "Cheat");
       },
       "Currency_Soft x1",
       ""},
      {"a Legendary rarity slot with no Legendary card",
       [](LootboxTest& t) { t.Dropper<ZK::LootBoxing::RarityDropper>("D"); },
       {Slot("D", 1, 1, 1, static_cast<int>(CardRarity::Legendary))},
       {},
       [] {},
       "Currency_Soft x50",
       ""},
      {"an id slot for a maxed card in a premium slot",
       [](LootboxTest& t) { t.Dropper<ZK::LootBoxing::IDDropper>("D"); },
       {},
       {IdSlot("D", CardID::COL_Fire)},
       [] { Card(CardID::COL_Fire).Add(24, "Cheat"); },
       "",
       "Currency_Soft x50"},
      {"an unequipped-only slot when the one owned card is equipped",
       [](LootboxTest& t) { t.Dropper<ZK::LootBoxing::EquippedCosmeticsDropper>("D", {CardType::VehicleDeath}); },
       {Slot("D")},
       {},
       [] {},
       "Currency_Soft x1",
       ""},
      {"a cosmetics slot whose kinds have nothing owned",
       [](LootboxTest& t) { t.Dropper<ZK::LootBoxing::CosmeticsDropper>("D", {CardType::Booster}); },
       {Slot("D")},
       {},
       [] {},
       "Currency_Soft x1",
       ""},
      {"a duplicate slot draws an owned card",
       [](LootboxTest& t) { t.Dropper<ZK::LootBoxing::DuplicateDropper>("D", {CardType::VehicleTrail}); },
       {Slot("D")},
       {},
       [] { Card(CardID::VFX_Trail_Default).Add(1, "Cheat"); },
       "VFX_Trail_Default x1",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case registers its own dropper as "D" and its own box as "Box", so those of the case
    // before must go first.
    droppers_.assets->clear();
    boxes_.assets->clear();
    c.droppers(*this);
    prepare_ = c.prepare;
    // The budget equals the number of regular slots, one copy each, so no spare copies become
    // excess cards. It is 0 for the case with a premium slot alone.
    const LootBoxResult result = OpenBox(static_cast<std::uint32_t>(c.basic.size()), c.basic, c.premium);
    EXPECT_EQ(Text(result.resultRegular), c.regular);
    EXPECT_EQ(Text(result.resultPremium), c.premiumResult);
    core().Shutdown();
  }
}

// {trail dropper, 2 cards, weight 1} and {colour dropper, 1 card, weight 3}:
// three times out of four one colour copy.
TEST_F(DroppersTest, TheRewardedVideoDropperPicksItsEntriesByWeight) {
  auto& trails = Dropper<ZK::LootBoxing::CosmeticsDropper>("Trails", {CardType::VehicleTrail});
  auto& colours = Dropper<ZK::LootBoxing::CosmeticsDropper>("Colours", {CardType::VehicleColor});
  auto& rv = Dropper<ZK::LootBoxing::RVDropper>("RV", {});
  // The entries point at the two droppers registered above, which must stay registered as long as
  // this one is used.
  rv.dropperData = {{&trails, 2, 1}, {&colours, 1, 3}};
  Lootbox& box = Box("Video", 0, {}, {}, {Slot("RV")});
  LootboxService& service = StartLootboxes();
  // Queued once for all the openings: clearing the result below leaves the entry in the queue.
  service.AddToQueue(&box, "Gift");
  std::map<std::string, int> seen;
  constexpr int kOpenings = 4000;
  for (int i = 0; i < kOpenings; ++i) {
    ++seen[Text(service.OpenNext()->resultAds)];
    // OpenNext refuses while a result is pending and returns null, which the next round would
    // dereference.
    service.SetOpeningResult(std::nullopt);
  }
  // No cards were granted, so each dropper has just its default card to draw and two texts are
  // possible.
  EXPECT_EQ(seen.size(), 2u);
  // Weight 3 of a total of 4 gives 3000 of the 4000 openings.
  EXPECT_NEAR(seen["COL_Default x1"], 3000, 100);
  EXPECT_NEAR(seen["VFX_Trail_Default x2"], 1000, 100);
  // The trail entry drops two cards, yet the slot's own minimum is still 1 after all the openings:
  // a roll must not write its chosen count back into the shared box definition.
  EXPECT_EQ(box.definition.adSlots[0].min, 1u);
  EXPECT_FALSE(box.definition.ShowRvDropperErrorBasics());
}

TEST_F(DroppersTest, TheDropTablesRollByWeight) {
  // A fixed seed gives the same sequence on each run, so the counts are repeatable.
  engine::XorShiftRandomSource random(11);
  ZK::LootBoxing::RarityDropRate table;
  // The weights add up to 10, so a weight of 6 means about 6000 of the 10000 rolls, and a row of
  // weight 0 is never rolled while others have weight.
  table.table = {
      {{CardRarity::Common, 6}}, {{CardRarity::Rare, 3}}, {{CardRarity::Epic, 0}}, {{CardRarity::Legendary, 1}}};
  std::map<CardRarity, int> seen;
  for (int i = 0; i < 10000; ++i) ++seen[table.Roll(random)];
  EXPECT_NEAR(seen[CardRarity::Common], 6000, 200);
  EXPECT_NEAR(seen[CardRarity::Rare], 3000, 200);
  EXPECT_EQ(seen[CardRarity::Epic], 0);
  EXPECT_NEAR(seen[CardRarity::Legendary], 1000, 200);
  // If all weights are 0, a row is still returned; only a table without rows throws.
  table.table = {{{CardRarity::Rare, 0}}};
  EXPECT_EQ(table.Roll(random), CardRarity::Rare);
  table.table.clear();
  EXPECT_THROW(table.Roll(random), std::logic_error);
}

}  // namespace
