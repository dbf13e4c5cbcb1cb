/*
 * Follows loot boxes through the service: queued, opened into a pending result, perhaps rerolled,
 * then claimed, which adds the selected cards and removes the queue entry. At most one result is
 * pending at a time, and it is stored with the queue so that it outlives a restart. Further tests
 * cover the choice between early and default drop tables, the figures derived from a box
 * definition, and entries or stored cards that can no longer be resolved. Boxes are registered
 * before the services start, and their definitions are kept across a shutdown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/XmlUtility.h"
#include "economy/EconomyTestSupport.h"
#include "economy/lootboxes/LootboxTestSupport.h"

namespace {

using namespace lootboxtest;

class LootboxServiceTest : public LootboxTest {
 protected:
  // A box of one regular, one premium and one ad card, each a fixed card.
  Lootbox& FixedBox(const std::string& id = "Fixed") {
    // Registered on the first call only, so that several boxes in one test share the dropper. Each
    // slot names its card, which makes the results exact without regard to the random source.
    if (droppers_.assets->empty()) Dropper<ZK::LootBoxing::IDDropper>("Id");
    return Box(id, 1, {IdSlot("Id", CardID::COL_Fire)}, {IdSlot("Id", CardID::VFX_Trail_Fire)},
               {IdSlot("Id", CardID::COL_Hexagon)});
  }
};

TEST_F(LootboxServiceTest, TheClaimFlagsHaveTheirValues) {
  // 8322 is 8192 + 128 + 2. The pair with Ads lacks the 128 and the pair with Premium lacks the
  // 8192, so the kinds can be combined and tested bit by bit.
  EXPECT_EQ(static_cast<int>(ClaimSelection::ALL), 8322);
  EXPECT_EQ(static_cast<int>(ClaimSelection::Normal | ClaimSelection::Ads), 8194);
  EXPECT_EQ(static_cast<int>(ClaimSelection::Normal | ClaimSelection::Premium), 130);
}

TEST_F(LootboxServiceTest, OpenNextRollsTheFirstBoxAndClaimAddsTheSelectedCards) {
  Lootbox& first = FixedBox("First");
  Lootbox& second = FixedBox("Second");
  LootboxService& service = StartLootboxes();
  service.AddToQueue(&first, "Gift");
  service.AddToQueue(&second, "Chests");

  const LootBoxResult* opened = service.OpenNext();
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->context.lootboxName, "First");
  EXPECT_EQ(opened->rolls, 1);
  EXPECT_EQ(Text(opened->resultRegular), "COL_Fire x1");
  EXPECT_EQ(Text(opened->resultPremium), "VFX_Trail_Fire x1");
  EXPECT_EQ(Text(opened->resultAds), "COL_Hexagon x1");
  // Opening does not take the box off the queue; the claim does. Until then the box is both queued
  // and pending.
  EXPECT_EQ(service.LootboxQueueCount(), 2);

  economytest::DevLogLines log;
  // A pending result blocks the next opening, since rolling again would discard cards the player
  // has not claimed.
  EXPECT_EQ(service.OpenNext(), nullptr);
  EXPECT_EQ(log.Messages("Lootboxes"), (std::vector<std::string>{"Can't Open: handle existing OpeningResult first."}));

  // A copy, so that the comparison below would notice a change made by the refused claim.
  const LootBoxResult pending = *service.OpeningResult();
  // The value 4 shares no bit with the selection flags. Such a claim is refused and leaves result,
  // queue and counters as they were.
  EXPECT_FALSE(service.Claim(static_cast<ClaimSelection>(4)));
  EXPECT_EQ(*service.OpeningResult(), pending);
  EXPECT_EQ(service.LootboxQueueCount(), 2);
  EXPECT_EQ(service.TotalBoxesOpened(), 0);

  int opens = 0;
  service.OnLootboxOpened.AddListener(ZK::Callback<>::Bind(&opens, [&opens] { ++opens; }));
  // Claiming ends the opening whatever was selected: the premium and ad cards that were not chosen
  // are gone with the result.
  EXPECT_TRUE(service.Claim(ClaimSelection::Normal));
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(service.OpeningResult(), nullptr);
  ASSERT_EQ(service.Inbox().size(), 1u);
  EXPECT_EQ(service.Inbox()[0].lootboxName, "Second");
  // Boxes are counted when claimed, not when opened, as the total of 0 before the claim shows.
  EXPECT_EQ(service.GetBoxTypeCount(LootboxType::Reward), 1);
  EXPECT_EQ(Card(CardID::COL_Fire).Total(), 1u);
  // Without save data the card was never added at all, which says more than a total of 0 would.
  EXPECT_FALSE(Card(CardID::VFX_Trail_Fire).HasSaveData());
  EXPECT_FALSE(Card(CardID::COL_Hexagon).HasSaveData());
}

TEST_F(LootboxServiceTest, EachClaimSelectionAddsItsKinds) {
  struct Case {
    const char* name;
    ClaimSelection selection;
    std::vector<std::uint64_t> totals;  // COL_Fire, VFX_Trail_Fire, COL_Hexagon; 99 = not owned
  };
  // Nothing is a valid selection, unlike the unknown flag in the test above: the claim succeeds
  // and uses up the box, but adds no card.
  const Case cases[] = {
      {"Nothing", ClaimSelection::Nothing, {99, 99, 99}},
      {"Normal|Premium", ClaimSelection::Normal | ClaimSelection::Premium, {1, 1, 99}},
      {"Normal|Ads", ClaimSelection::Normal | ClaimSelection::Ads, {1, 99, 1}},
      {"ALL", ClaimSelection::ALL, {1, 1, 1}},
  };
  Lootbox& box = FixedBox();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts new services and expects totals of at most 1, so cards added by an earlier
    // case must not carry over.
    LootboxService& service = StartLootboxes();
    service.AddToQueue(&box, "Gift");
    ASSERT_NE(service.OpenNext(), nullptr);
    EXPECT_TRUE(service.Claim(c.selection));
    EXPECT_EQ(service.LootboxQueueCount(), 0);
    EXPECT_EQ(service.TotalBoxesOpened(), 1);
    const CardID ids[] = {CardID::COL_Fire, CardID::VFX_Trail_Fire, CardID::COL_Hexagon};
    for (int i = 0; i < 3; ++i) {
      // The total is read only for a card that has save data; 99 marks the others, so a missing
      // card cannot be confused with one that has 0 copies.
      const std::uint64_t seen = Card(ids[i]).HasSaveData() ? Card(ids[i]).Total() : 99;
      EXPECT_EQ(seen, c.totals[static_cast<std::size_t>(i)]) << ZK::CardSystem::CardIDName(ids[i]);
    }
    core().Shutdown();
  }
}

TEST_F(LootboxServiceTest, ClaimingTheLastOfTwoEqualEntriesRemovesTheFirst) {
  Lootbox& box = FixedBox();
  LootboxService& service = StartLootboxes();
  service.AddToQueue(&box, "Gift");
  service.AddToQueue(&box, "Chests");
  // Opens the end of the queue, here the entry from "Chests", where OpenNext would take the one
  // from "Gift".
  ASSERT_NE(service.OpenLatest(), nullptr);
  EXPECT_EQ(service.OpeningResult()->context.origin, "Chests");
  EXPECT_TRUE(service.Claim());
  // The claim removes the first entry that matches the opened one, and the origin does not count
  // for the match. The "Gift" entry goes although "Chests" was opened; the number of queued boxes
  // is right either way.
  ASSERT_EQ(service.Inbox().size(), 1u);
  EXPECT_EQ(service.Inbox()[0].origin, "Chests");
}

TEST_F(LootboxServiceTest, NothingToClaimOrRerollIsReported) {
  LootboxService& service = StartLootboxes();
  economytest::DevLogLines log;
  EXPECT_FALSE(service.Claim(ClaimSelection::Normal));
  service.Reroll(ClaimSelection::ALL);
  // An empty queue is an ordinary state: null is returned and no line is logged, so the two lines
  // below come from the claim and the reroll.
  EXPECT_EQ(service.OpenNext(), nullptr);
  EXPECT_EQ(log.Messages("Lootboxes"), (std::vector<std::string>{"Nothing to claim", "Nothing to reroll"}));
}

TEST_F(LootboxServiceTest, TheEarlyTableServesTheFirstBoxesOfTheGameAndOfEachType) {
  struct Case {
    std::int32_t earlyCount, earlyCountPerType, ofType, total;
    bool early;
  };
  // Either count is enough for the early table, and both limits are exclusive. With limits 5 and
  // 5, a total of 5 with 2 of the type is early because 2 < 5, and 5 of the type with a total of 4
  // is early because 4 < 5. A limit of 0 or -1 switches its half of the rule off.
  const Case cases[] = {
      {5, 5, 0, 0, true},  {5, 5, 2, 5, true},  {5, 5, 5, 5, false}, {5, 5, 5, 4, true},
      {0, 5, 5, 0, false}, {5, 0, 0, 5, false}, {0, 0, 0, 0, false}, {-1, 5, 4, 9, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.earlyCount << "/" << c.earlyCountPerType << " with " << c.ofType << " of "
                                    << c.total);
    lootboxSettings_.earlyCount = c.earlyCount;
    lootboxSettings_.earlyCountPerType = c.earlyCountPerType;
    const auto* expected = c.early ? &lootboxSettings_.earlyDropTable : &lootboxSettings_.defaultDropTable;
    // The addresses are compared, because two different tables could hold equal rows.
    EXPECT_EQ(&lootboxSettings_.GetDroptable(c.ofType, c.total), expected);
  }

  // Through the service's counts of claimed boxes: three shop boxes and two
  // of the rewards keep the shop's table early; two more shop boxes end it.
  lootboxSettings_.earlyCount = 5;
  lootboxSettings_.earlyCountPerType = 5;
  // Boxes without slots still open and can be claimed, so the counters can be raised without any
  // cards being added.
  Lootbox& reward = Box("Empty", 0, {});
  Lootbox& shop = Box("Shop", 0, {}, {}, {}, LootboxType::Shop_Gem);
  LootboxService& service = StartLootboxes();
  // Goes through queue, opening and claim, as only a claim raises the counts that choose the
  // table.
  auto claim = [&service](const Lootbox& box) {
    service.AddToQueue(&box, "Gift");
    ASSERT_NE(service.OpenNext(), nullptr);
    ASSERT_TRUE(service.Claim(ClaimSelection::ALL));
  };
  // Five boxes in total use up the limit for the game, so from here on the count per type decides:
  // 3 shop boxes are below 5.
  for (const Lootbox* box : {&shop, &shop, &shop, &reward, &reward}) claim(*box);
  EXPECT_EQ(&service.GetDropTable(LootboxType::Shop_Gem), &lootboxSettings_.earlyDropTable);
  // These two bring the shop type to 5 and end its early table. Rewards stand at 2 and keep
  // theirs.
  claim(shop);
  claim(shop);
  EXPECT_EQ(&service.GetDropTable(LootboxType::Shop_Gem), &lootboxSettings_.defaultDropTable);
  EXPECT_EQ(&service.GetDropTable(LootboxType::Reward), &lootboxSettings_.earlyDropTable);
  // A definition that uses the service's table has to arrive at the same one as the direct query
  // by type.
  EXPECT_EQ(&reward.definition.DropTable(), &lootboxSettings_.earlyDropTable);
}

TEST_F(LootboxServiceTest, TheRerollPriceCountsTheSlots) {
  Lootbox& box = Box("Priced", 2, {Slot("A"), Slot("A")}, {Slot("A")});
  StartLootboxes();
  // Two regular slots cost 10. Counting the premium slot as well makes three slots and 15, so each
  // slot adds 5. No dropper named "A" is registered, and the price does not need one.
  EXPECT_EQ(box.definition.CalculateRerollPrice(false), 10);
  EXPECT_EQ(box.definition.CalculateRerollPrice(true), 15);
}

TEST_F(LootboxServiceTest, TheRecipeShowsItsGuaranteedRaritiesAndBudgetErrors) {
  auto rarity = [](CardRarity r, std::uint32_t max) { return Slot("R", 1, max, 1, static_cast<int>(r)); };
  Lootbox& box = Box(
      "Recipe", 4,
      {rarity(CardRarity::Rare, 1), Slot("A", 1, 2), rarity(CardRarity::Legendary, 1), rarity(CardRarity::Rare, 2)});
  ZK::LootBoxing::LootboxDefinition& recipe = box.definition;
  // Slots are grouped by rarity, highest first, and the slot without a rarity is left out. The
  // groups hold pointers into basicSlots, so they are valid only as long as that list is not
  // resized.
  const auto guaranteed = recipe.GetGuaranteedCards();
  ASSERT_EQ(guaranteed.size(), 2u);
  EXPECT_EQ(guaranteed[0].first, CardRarity::Legendary);
  EXPECT_EQ(guaranteed[0].second.size(), 1u);
  EXPECT_EQ(guaranteed[1].first, CardRarity::Rare);
  EXPECT_EQ(guaranteed[1].second, (std::vector<const DropSlot*>{&recipe.basicSlots[0], &recipe.basicSlots[3]}));
  EXPECT_FALSE(recipe.ShowCosmeticsError());
  // The range is the sum over the slots: minimums 1 + 1 + 1 + 1 = 4 and maximums 1 + 2 + 1 + 2 =
  // 6.
  EXPECT_EQ(recipe.CosmeticsMinMax(), "Min 4 Max 6");
  // The budget of 4 was on the lower end and accepted. 7 is more than the slots can hold, and 3 is
  // less than they give at least.
  recipe.cosmetics = 7;
  EXPECT_TRUE(recipe.ShowCosmeticsError());
  recipe.cosmetics = 3;
  EXPECT_TRUE(recipe.ShowCosmeticsError());
  EXPECT_TRUE(recipe.basicSlots[0].ShowRarityError());
  EXPECT_FALSE(recipe.basicSlots[2].ShowRarityError());
  EXPECT_TRUE(recipe.VisualName().IsEmpty());
}

TEST_F(LootboxServiceTest, ARerollReplacesOnlyTheSelectedKinds) {
  Dropper<ZK::LootBoxing::IDDropper>("Id");
  auto& colours = Dropper<ZK::LootBoxing::CosmeticsDropper>("Colours", {CardType::VehicleColor});
  (void)colours;
  // The regular card is fixed and the ad slot draws a colour, so the two kinds can be told apart
  // after the reroll.
  Lootbox& box = Box("Rerolled", 1, {IdSlot("Id", CardID::COL_Fire)}, {}, {Slot("Colours")});
  LootboxService& service = StartLootboxes();
  service.AddToQueue(&box, "Gift");
  ASSERT_NE(service.OpenNext(), nullptr);
  // Copied because the reroll changes the result held by the service.
  const LootBoxResult before = *service.OpeningResult();
  service.Reroll(ClaimSelection::Ads);
  // The count includes the first opening, so one reroll makes it 2, even if only one kind was
  // rolled again.
  EXPECT_EQ(service.OpeningResult()->rolls, 2);
  EXPECT_EQ(service.OpeningResult()->resultRegular, before.resultRegular);
  // No colour was granted to the player, so COL_Default is the only one the dropper can draw.
  EXPECT_EQ(Text(service.OpeningResult()->resultAds), "COL_Default x1");
}

TEST_F(LootboxServiceTest, TheStateIsSavedAsLootboxStateXml) {
  Lootbox& box = FixedBox();
  LootboxService& service = StartLootboxes();
  service.AddToQueue(&box, "Gift");
  service.AddToQueue(&box, "Chests");
  ASSERT_NE(service.OpenNext(), nullptr);
  ASSERT_TRUE(service.Claim(ClaimSelection::ALL));
  // The second box is left unclaimed on purpose. It must appear in the save both in the inbox and
  // as the opening result, while the claimed first box appears only in the count of opened boxes.
  ASSERT_NE(service.OpenNext(), nullptr);
  core().Save();
  // The whole text is compared, so a renamed element, a changed order or another way of writing a
  // value shows up here. Stored saves rely on all three staying readable.
  EXPECT_EQ(StoredXml(),
            "<LootboxState><boxesOpened><item><key><LootboxType>Reward</LootboxType></key><value><int>1</int>"
            "</value></item></boxesOpened><inbox><LootboxRewardMetaData box=\"Fixed\" type=\"Reward\" "
            "origin=\"Chests\" /></inbox><openingResult rolls=\"1\"><box box=\"Fixed\" type=\"Reward\" "
            "origin=\"Chests\" /><reg id=\"COL_Fire\" x=\"1\" /><pre id=\"VFX_Trail_Fire\" x=\"1\" /><rv "
            "id=\"COL_Hexagon\" x=\"1\" /></openingResult></LootboxState>");
}

TEST_F(LootboxServiceTest, APendingResultSurvivesARestartAndClaimsTheSameCards) {
  Lootbox& box = FixedBox();
  LootboxService& first = StartLootboxes();
  first.AddToQueue(&box, "Gift");
  // Copied, because the restart ends the service that the returned pointer comes from.
  const LootBoxResult opened = *first.OpenNext();
  Restart();
  // The services have to be started again before the stored state can be looked at.
  LootboxService& second = StartLootboxes();
  ASSERT_NE(second.OpeningResult(), nullptr);
  EXPECT_EQ(*second.OpeningResult(), opened);
  // The restored result blocks a new opening just as it did before the restart, so restarting does
  // not give a second roll.
  EXPECT_EQ(second.OpenNext(), nullptr);
  EXPECT_TRUE(second.Claim(ClaimSelection::Normal));
  EXPECT_EQ(Card(CardID::COL_Fire).Total(), 1u);
}

TEST_F(LootboxServiceTest, ASavedResultWithARemovedCardClaimsItsReplacement) {
  Lootbox& box = FixedBox();
  LootboxService& first = StartLootboxes();
  first.AddToQueue(&box, "Gift");
  LootBoxResult stored;
  // Uses the entry that is really queued, so that the hand-made result belongs to a box the claim
  // can find.
  stored.context = first.Inbox()[0];
  stored.rolls = 1;
  // VCL_Halo stands for a card that no longer exists. On loading, its 3 copies become a single
  // copy of the replacement card, while the valid COL_Fire entry keeps its place and count.
  stored.resultRegular = {{CardID::VCL_Halo, 3}, {CardID::COL_Fire, 1}};
  first.SetOpeningResult(stored);
  Restart();
  LootboxService& second = StartLootboxes();
  EXPECT_EQ(Text(second.OpeningResult()->resultRegular), "COL_Hexagon x1, COL_Fire x1");
  EXPECT_TRUE(second.Claim(ClaimSelection::Normal));
  EXPECT_EQ(Card(CardID::COL_Hexagon).Total(), 1u);
}

// A head entry whose box is gone is set aside as broken, and the box
// queued behind it opens.
TEST_F(LootboxServiceTest, ABrokenHeadEntryIsSetAsideAndTheNextBoxOpens) {
  // Built with a last argument of false, so that looking the box up by name fails even though an
  // entry for it can be queued.
  Lootbox& gone = Box("Gone", 0, {}, {}, {}, LootboxType::Reward, false);
  Lootbox& box = FixedBox();
  LootboxService& service = StartLootboxes();
  service.AddToQueue(&gone, "Gift");
  service.AddToQueue(&box, "Gift");
  economytest::DevLogLines log;
  // One call deals with both entries: it sets the first aside, goes on to the next and returns
  // that result.
  const LootBoxResult* opened = service.OpenNext();
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->context.lootboxName, "Fixed");
  EXPECT_EQ(log.Messages("UnboxingHelper"), (std::vector<std::string>{"Could not find lootbox definition for Gone"}));
  EXPECT_EQ(log.Messages("Lootboxes"), (std::vector<std::string>{"Invalid box name: 1x Gone "}));
  core().Save();
  const std::string xml = StoredXml();
  // The entry is moved to a list of its own in the save instead of being deleted, so its name,
  // type and origin are kept.
  EXPECT_NE(xml.find("<broken><LootboxRewardMetaData box=\"Gone\" type=\"Reward\" origin=\"Gift\" /></broken>"),
            std::string::npos)
      << xml;
  EXPECT_TRUE(service.Claim());
  EXPECT_EQ(service.LootboxQueueCount(), 0);
}

// A recipe whose slot names no dropper cannot be rolled: reported, set
// aside, nothing else lost.
TEST_F(LootboxServiceTest, ASlotWithoutADropperIsReportedAndItsBoxSetAside) {
  Lootbox& bad = Box("Bad", 1, {Slot("Nope")});
  LootboxService& service = StartLootboxes();
  {
    // The helper is used directly first, because the service catches this exception and turns it
    // into a log line.
    ZK::LootBoxing::LootboxRewardMetaData entry(bad, "Gift");
    ZK::LootBoxing::UnboxingHelper helper(lootboxSettings_, entry, random_);
    try {
      helper.Roll(ClaimSelection::ALL);
      ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "Could not find Drop Type settings for Nope");
    }
  }
  service.AddToQueue(&bad, "Gift");
  economytest::DevLogLines log;
  // With no other box behind it the call ends with null. The broken entry has left the queue, so
  // it cannot block later openings.
  EXPECT_EQ(service.OpenNext(), nullptr);
  // Two lines are expected in this order: the cause taken from the exception, then the entry that
  // was set aside.
  EXPECT_EQ(log.Messages("Lootboxes"),
            (std::vector<std::string>{"Could not open Bad: Could not find Drop Type settings for Nope",
                                      "Corrupted box configuration: 1x Bad "}));
  EXPECT_EQ(service.LootboxQueueCount(), 0);
}

TEST_F(LootboxServiceTest, QueueingByIdNamesAnUnknownBox) {
  FixedBox();
  LootboxService& service = StartLootboxes();
  ASSERT_NE(service.AddToQueue(ZK::LootboxID("Fixed"), "Rank"), nullptr);
  // Created after the successful call, so it collects only what the unknown id causes.
  economytest::DevLogLines log;
  EXPECT_EQ(service.AddToQueue(ZK::LootboxID("Nope"), "Rank"), nullptr);
  EXPECT_EQ(log.Messages("Lootboxes"), (std::vector<std::string>{"No lootbox Nope to queue from Rank"}));
  EXPECT_EQ(service.LootboxQueueCount(), 1);
}

// A stored card id that is no name (a card of a later version) or no id at
// all still reads; the validation then swaps both for the replacement card.
TEST_F(LootboxServiceTest, StoredCardIdsThatAreNoNamesStillRead) {
  ZK::LootBoxing::LootboxState state;
  // The three entries cover a number, an unknown word with a negative count, and a normal card.
  // The number is kept as it is, the word becomes the invalid id, and -1 becomes 0 copies, so none
  // of them makes the whole state unreadable.
  const auto document = ZK::Serialization::XmlUtility::CreateXmlReader(
      "<LootboxState><boxesOpened /><inbox /><openingResult rolls=\"2\"><box box=\"Fixed\" type=\"Shop_Gem\" "
      "origin=\"Gift\" /><reg id=\"123\" x=\"2\" /><pre id=\"Bogus\" x=\"-1\" /><rv id=\"COL_Fire\" x=\"3\" />"
      "</openingResult></LootboxState>");
  ASSERT_TRUE(ZK::Serialization::XmlUtility::DeserializeXML(document, state));
  ASSERT_TRUE(state.openingResult);
  LootBoxResult& result = *state.openingResult;
  EXPECT_EQ(result.rolls, 2);
  EXPECT_EQ(result.context.boxType, LootboxType::Shop_Gem);
  EXPECT_EQ(Text(result.resultRegular), "123 x2");
  EXPECT_EQ(Text(result.resultPremium), "Invalid x0");
  // The number is written back unchanged, so loading and saving does not lose an id that has no
  // name here.
  EXPECT_NE(ZK::Serialization::XmlUtility::ObjectToString(state, false).find("<reg id=\"123\" x=\"2\" />"),
            std::string::npos);
  StartLootboxes();
  // The first two entries each become one copy of the replacement card, whatever their counts were
  // (2 and 0). COL_Fire keeps its 3.
  result.ValidateLootboxResult(lootboxSettings_);
  // The combined list runs through regular, premium and ad cards in that order and does not merge
  // equal cards, so COL_Hexagon is listed twice.
  EXPECT_EQ(Text(result.CombinedResults()), "COL_Hexagon x1, COL_Hexagon x1, COL_Fire x3");
}

}  // namespace
