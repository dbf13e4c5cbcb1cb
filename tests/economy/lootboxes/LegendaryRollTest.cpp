#include <gtest/gtest.h>

#include <string>

#include "economy/lootboxes/LootboxTestSupport.h"

namespace {

using namespace lootboxtest;

// A ranked card's rarity is its rank, and its last rank (Legendary) is
// reached with its last copy: no Legendary card can take a copy. A
// Legendary roll therefore falls to the highest rarity below while no card
// is maxed, and lands on a maxed card once one is, whose copies (none) leave
// the slot's budget to the excess card.
class LegendaryRollTest : public LootboxTest {};

TEST_F(LegendaryRollTest, ALegendaryRollFallsToTheRarityBelowOrPaysTheExcessCardForAMaxedCard) {
  struct Case {
    const char* name;
    bool maxedVehicle;
    const char* expected;  // the regular result's text
  };
  const Case cases[] = {{"no maxed vehicle: the Rare one", false, "VCL_Wispa x1"},
                        {"a maxed vehicle: the excess card", true, "Currency_Hard_Small x1"}};
  Dropper<ZK::LootBoxing::DropTableDropper>("Table", {CardType::Vehicle});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lootbox& box = Box("Box", 1, {Slot("Table")});
    box.definition.serviceTable = false;
    box.definition.dropTable.table = {{{CardRarity::Legendary, 1}}};
    LootboxService& service = StartLootboxes();
    Card(CardID::VCL_Wispa).Add(2, "Cheat");
    if (c.maxedVehicle) {
      ZK::CardSystem::ICard& maxed = Card(CardID::VCL_Trovik);
      maxed.Add(static_cast<std::uint32_t>(maxed.MaxCards()), "Cheat");
      ASSERT_EQ(maxed.Rarity(), CardRarity::Legendary);
    }
    service.AddToQueue(&box, "Gift");
    const LootBoxResult* opened = service.OpenNext();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(Text(opened->resultRegular), c.expected);
    core().Shutdown();
    boxes_.assets->clear();
  }
}

}  // namespace
