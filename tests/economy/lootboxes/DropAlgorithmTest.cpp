/*
 * Opens loot boxes with known slots and checks how many copies each slot gets, what happens to
 * copies that no card can take, and how equal cards are grouped or kept apart. Each test that
 * opens a box registers droppers and the box first, starts the services, grants cards to the
 * player, and then queues and opens the box. Slots find their dropper by its name. Since draws are
 * random, the tests either repeat the opening many times or leave one possible outcome.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "economy/lootboxes/LootboxTestSupport.h"

namespace {

using namespace lootboxtest;

class DropAlgorithmTest : public LootboxTest {
 protected:
  // Opens the queued box and takes its result off the service again.
  LootBoxResult OpenOnce(LootboxService& service) {
    // The result is copied before it is cleared from the service, as the pointer must not be used
    // afterwards. Clearing is not claiming: the queue entry stays, so one AddToQueue serves any
    // number of calls.
    const LootBoxResult* opened = service.OpenNext();
    EXPECT_NE(opened, nullptr);
    LootBoxResult result = opened ? *opened : LootBoxResult{};
    service.SetOpeningResult(std::nullopt);
    return result;
  }
  // The player owns the three colours.
  static void OwnColours() {
    // A grant of 0 copies is enough for the cosmetics dropper to draw a card, and it uses up none
    // of the card's maximum. COL_Default needs no grant to be drawn.
    for (CardID id : {CardID::COL_Fire, CardID::COL_Hexagon}) Card(id).Add(0, "Cheat");
  }
};

// Each of the three slots drops one colour; the two spare copies go to the
// slots by weight, the third slot twice as likely, never above 3 in a slot.
TEST_F(DropAlgorithmTest, TheCopyBudgetIsSpreadOverTheSlotsByWeight) {
  Dropper<ZK::LootBoxing::CosmeticsDropper>("Colours", {CardType::VehicleColor});
  // After the dropper name a slot takes its minimum, maximum and weight. The minimums use 3 of the
  // 5 copies, which leaves 2 to spread.
  Lootbox& box = Box("Spread", 5, {Slot("Colours", 1, 3, 1), Slot("Colours", 1, 3, 1), Slot("Colours", 1, 3, 2)});
  // With grouping off, each result entry keeps its slot's position, which the count per slot below
  // relies on.
  lootboxSettings_.groupDuplicates = false;
  LootboxService& service = StartLootboxes();
  OwnColours();
  service.AddToQueue(&box, "Gift");
  std::array<int, 3> spread{};
  constexpr int kOpenings = 2000;
  for (int i = 0; i < kOpenings; ++i) {
    const LootBoxResult result = OpenOnce(service);
    ASSERT_EQ(result.resultRegular.size(), 3u) << Text(result.resultRegular);
    std::uint32_t total = 0;
    for (std::size_t s = 0; s < 3; ++s) {
      const std::uint32_t count = result.resultRegular[s].count;
      ASSERT_GE(count, 1u);
      // With 2 spare copies a slot reaches at most 1 + 2 = 3, so the maximum never turns a copy
      // away and the spread follows the weights alone.
      ASSERT_LE(count, 3u);
      // The first copy is the slot's minimum, so only what lies above it was spread.
      spread[s] += static_cast<int>(count) - 1;
      total += count;
    }
    ASSERT_EQ(total, 5u);
  }
  // 4000 spread copies: a quarter, a quarter and a half (sd about 30).
  EXPECT_NEAR(spread[0], 1000, 120);
  EXPECT_NEAR(spread[1], 1000, 120);
  // Weight 2 of a total of 4 gives half of the 4000 copies. The tolerance of 120 is about four
  // standard deviations, wide enough that chance rarely fails the test.
  EXPECT_NEAR(spread[2], 2000, 120);
}

TEST_F(DropAlgorithmTest, CopiesBeyondTheSlotsGoToTheExcessCard) {
  struct Case {
    const char* name;
    std::uint32_t cosmetics;
    std::uint32_t max;
    const char* expected;
  };
  // In the first case three slots of at most 1 take 3 of the 5 copies and the other 2 become the
  // excess card. In the second the minimums already give 3 copies against a budget of 1, and none
  // is taken back.
  const Case cases[] = {
      {"all slots at max", 5, 1, "COL_Default x1, COL_Fire x1, COL_Hexagon x1, Currency_Hard_Small x2"},
      {"a budget below the rolled counts spreads nothing", 1, 3, "COL_Default x1, COL_Fire x1, COL_Hexagon x1"},
  };
  Dropper<ZK::LootBoxing::CosmeticsDropper>("Colours", {CardType::VehicleColor});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Boxes are not cleared between the cases, so each case needs its own id.
    const std::string id = std::string("Box") + std::to_string(c.cosmetics);
    Lootbox& box =
        Box(id, c.cosmetics, {Slot("Colours", 1, c.max), Slot("Colours", 1, c.max), Slot("Colours", 1, c.max)});
    LootboxService& service = StartLootboxes();
    OwnColours();
    service.AddToQueue(&box, "Gift");
    LootBoxResult result = OpenOnce(service);
    // Which slot draws which colour is random, so the entries are put in id order before their
    // text is compared.
    std::sort(result.resultRegular.begin(), result.resultRegular.end(),
              [](const DropResult& a, const DropResult& b) { return a.id < b.id; });
    EXPECT_EQ(Text(result.resultRegular), c.expected);
    core().Shutdown();
  }
}

TEST_F(DropAlgorithmTest, ACardOneCopyBelowItsMaximumKeepsOneAndTheRestIsExcess) {
  auto& dropper = Dropper<ZK::LootBoxing::EquippedCosmeticsDropper>("Unequipped", {CardType::VehicleColor});
  // With the flag off the slot has to draw COL_Fire, the one colour granted below.
  dropper.mustBeEquipped = false;
  Lootbox& box = Box("Nearly", 3, {Slot("Unequipped", 3, 3)});
  LootboxService& service = StartLootboxes();
  // The maximum is 24 copies, so one of the three rolled copies fits and two become the excess
  // card.
  Card(CardID::COL_Fire).Add(23, "Cheat");
  int duplicates = 0;
  // Kept in a variable because the same callback is needed to remove the listener. The event is
  // static and would otherwise go on calling into a local that is gone.
  const ZK::Callback<> count = ZK::Callback<>::Bind(&duplicates, [&duplicates] { ++duplicates; });
  ZK::LootBoxing::UnboxingHelper::onDuplicateCard.AddListener(count);
  service.AddToQueue(&box, "Gift");
  const LootBoxResult result = OpenOnce(service);
  ZK::LootBoxing::UnboxingHelper::onDuplicateCard.RemoveListener(count);
  EXPECT_EQ(Text(result.resultRegular), "COL_Fire x1, Currency_Hard_Small x2");
  // The event fires once for the drop, not once for each of the two surplus copies.
  EXPECT_EQ(duplicates, 1);
}

TEST_F(DropAlgorithmTest, GroupingCombinesEqualCardsByFirstAppearance) {
  EXPECT_EQ(Text(ZK::LootBoxing::UnboxingHelper::CombineDuplicates({{CardID::COL_Fire, 1},
                                                                    {CardID::VCL_Wispa, 2},
                                                                    {CardID::COL_Fire, 3},
                                                                    {CardID::COL_Hexagon, 1},
                                                                    {CardID::VCL_Wispa, 1}})),
            "COL_Fire x4, VCL_Wispa x3, COL_Hexagon x1");

  Dropper<ZK::LootBoxing::IDDropper>("Id");
  // The copy budget is 0 as there are no regular slots. The premium slots still give their one
  // copy each.
  Lootbox& box = Box("Twice", 0, {}, {IdSlot("Id", CardID::COL_Fire), IdSlot("Id", CardID::COL_Fire)});
  for (bool group : {true, false}) {
    SCOPED_TRACE(group ? "grouped" : "separate");
    lootboxSettings_.groupDuplicates = group;
    LootboxService& service = StartLootboxes();
    service.AddToQueue(&box, "Gift");
    EXPECT_EQ(Text(OpenOnce(service).resultPremium), group ? "COL_Fire x2" : "COL_Fire x1, COL_Fire x1");
    core().Shutdown();
  }
}

// The regular roll dropped the fire colour, so the ad slot's colours never
// repeat it within the roll.
TEST_F(DropAlgorithmTest, AnAdSlotNeverRepeatsACardOfTheSameRoll) {
  Dropper<ZK::LootBoxing::IDDropper>("Id");
  Dropper<ZK::LootBoxing::CosmeticsDropper>("Colours", {CardType::VehicleColor});
  // With COL_Fire taken, two of the three colours are left for two ad slots, so each roll has to
  // give both of them, in either order.
  Lootbox& box = Box("Extra", 1, {IdSlot("Id", CardID::COL_Fire)}, {}, {Slot("Colours"), Slot("Colours")});
  LootboxService& service = StartLootboxes();
  OwnColours();
  service.AddToQueue(&box, "Gift");
  for (int i = 0; i < 200; ++i) {
    const LootBoxResult result = OpenOnce(service);
    ASSERT_EQ(Text(result.resultRegular), "COL_Fire x1");
    ASSERT_EQ(result.resultAds.size(), 2u);
    for (const DropResult& ad : result.resultAds) ASSERT_NE(ad.id, CardID::COL_Fire);
    ASSERT_NE(result.resultAds[0].id, result.resultAds[1].id);
  }
}

// Rerolling the ad slots alone counts the kept regular cards against each
// card's maximum.
TEST_F(DropAlgorithmTest, ARerolledAdSlotCountsTheKeptRegularCards) {
  Dropper<ZK::LootBoxing::IDDropper>("Id");
  // Both slots name the same card, so they compete for the same remaining copies.
  Lootbox& box = Box("Full", 1, {IdSlot("Id", CardID::COL_Fire)}, {}, {IdSlot("Id", CardID::COL_Fire)});
  LootboxService& service = StartLootboxes();
  // One copy below the maximum: the kept regular card takes the last place and the rerolled ad
  // slot gets the excess card. If the kept card were not counted, the ad slot would show COL_Fire
  // x1.
  Card(CardID::COL_Fire).Add(23, "Cheat");
  service.AddToQueue(&box, "Gift");
  ASSERT_NE(service.OpenNext(), nullptr);
  service.Reroll(ClaimSelection::Ads);
  EXPECT_EQ(Text(service.OpeningResult()->resultRegular), "COL_Fire x1");
  EXPECT_EQ(Text(service.OpeningResult()->resultAds), "Currency_Hard_Small x1");
}

}  // namespace
