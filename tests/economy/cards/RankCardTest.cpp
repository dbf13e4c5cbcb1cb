/*
 * Checks how a rank card turns its number of copies into rank, rarity and progress, using a
 * vehicle card as the example. Each entry of the requirement table is the number of further copies
 * a rank costs, so the copies are used up entry by entry and the rest is the progress towards the
 * next rank. The tests either go through Add, which marks and reports new ranks, or write the
 * total into the record to set up a state without those effects. The later tests cover a change of
 * table and the sums over a whole collection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "economy/cards/CardTestSupport.h"

namespace {

using cardtest::CardID;
using cardtest::CardRarity;
using flipride::IRankCard;

class RankCardTest : public cardtest::CardServiceTest {
 protected:
  // A vehicle with `copies` copies, added straight to its record.
  flipride::VehicleCard& WithCopies(std::uint64_t copies) {
    // This is the same card on every call, and the total is replaced, not added to, so a loop over
    // cases does not pile up copies. Unlock comes first so that there is save data to write to.
    flipride::VehicleCard& card = Vehicle(CardID::VCL_Wispa);
    card.Unlock();
    card.SaveData()->total = copies;
    return card;
  }
};

TEST_F(RankCardTest, CopiesGiveRankRarityAndProgressByTheTable) {
  Start();
  struct Case {
    const char* name;
    std::uint64_t copies;
    std::int32_t rank;
    CardRarity rarity;
    std::uint64_t current;
    std::uint64_t needed;
  };
  // Seven copies pay 2 for rank 1 and leave 5 of the 6 for rank 2. At 24 nothing is left to reach,
  // and the progress reads 0 of the last entry, 16.
  const Case cases[] = {
      {"one copy", 1, 0, CardRarity::Common, 1, 2},   {"two copies", 2, 1, CardRarity::Rare, 0, 6},
      {"seven copies", 7, 1, CardRarity::Rare, 5, 6}, {"eight copies", 8, 2, CardRarity::Epic, 0, 16},
      {"maxed", 24, 3, CardRarity::Legendary, 0, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    flipride::VehicleCard& card = WithCopies(c.copies);
    EXPECT_EQ(card.MaxCards(), 24u);
    EXPECT_EQ(card.HighestUnlockedRank(), c.rank);
    EXPECT_EQ(card.Rarity(), c.rarity);
    EXPECT_EQ(card.UICurrentCards(), c.current);
    EXPECT_EQ(card.UIMaxCards(), c.needed);
    EXPECT_EQ(card.UILevel(), c.rank + 1);
  }
  flipride::VehicleCard& card = Vehicle(CardID::VCL_Wispa);
  EXPECT_EQ(card.GetCardsRangeForCards(24), (IRankCard::CardsRange{3, 0, 16}));
  // The argument alone counts here: the card itself still holds 24 copies from the last case.
  EXPECT_EQ(card.GetCardsRangeForCards(7), (IRankCard::CardsRange{1, 5, 6}));
}

TEST_F(RankCardTest, ACardWithoutSaveDataIsLockedAtRankZero) {
  Start();
  const flipride::VehicleCard& card = Vehicle(CardID::VCL_Photon);
  EXPECT_EQ(card.CurrentRank(), 0);
  EXPECT_TRUE(card.IsLocked());
  EXPECT_FALSE(card.IsUsable());
  EXPECT_EQ(card.UnseenCount(), 0);
  EXPECT_EQ(card.Rarity(), CardRarity::Common);
}

TEST_F(RankCardTest, AddingMarksEveryNewRankUnseenAndReportsIt) {
  cardtest::RecordingCardAnalytics analytics;
  flipride::GameCardService& service = Start();
  int upgrades = 0;
  service.onCosmeticCardRankUpgraded.AddListener(ZK::Callback<>::Bind(&upgrades, [&] { ++upgrades; }));

  flipride::VehicleCard& card = Vehicle(CardID::VCL_Wispa);
  EXPECT_EQ(card.Add(1, "Chests"), 1u);
  // The first copy owns the card: rank 0 is unseen and reported once.
  EXPECT_EQ(card.SaveData()->unseenRanks, (std::vector<std::int32_t>{0}));
  EXPECT_EQ(upgrades, 1);

  analytics.sent.clear();
  // From 1 to 11 copies the card passes 2 and 8, so one call reaches two ranks. Each is marked
  // unseen and raises the event once, which takes upgrades from 1 to 3.
  EXPECT_EQ(card.Add(10, "Chests"), 10u);
  EXPECT_EQ(card.Total(), 11u);
  EXPECT_EQ(card.HighestUnlockedRank(), 2);
  EXPECT_EQ(card.SaveData()->unseenRanks, (std::vector<std::int32_t>{0, 1, 2}));
  EXPECT_EQ(upgrades, 3);
  // Both reports are made for the card's state after the change.
  EXPECT_EQ(analytics.With("RarityUnlocked"), (std::vector<std::string>{"RarityUnlocked:Epic", "RarityUnlocked:Epic"}));
  EXPECT_EQ(analytics.With("ItemUnlocked"),
            (std::vector<std::string>{"ItemUnlocked:Vehicle:VCL_Wispa:8", "ItemUnlocked:Vehicle:VCL_Wispa:8"}));
}

TEST_F(RankCardTest, UnseenRanksAreASet) {
  Start();
  flipride::VehicleCard& card = Vehicle(CardID::VCL_Photon);
  // The card has no copies, so a rank can be marked unseen without having been reached.
  card.SetUnseen(2, true);
  card.SetUnseen(2, true);
  EXPECT_EQ(card.SaveData()->unseenRanks, (std::vector<std::int32_t>{2}));
  EXPECT_TRUE(card.IsUnseen());
  card.SetUnseen(2, false);
  EXPECT_TRUE(card.SaveData()->unseenRanks.empty());
  EXPECT_FALSE(card.IsUnseen());
}

TEST_F(RankCardTest, OnlyReachedRanksCanBeShown) {
  Start();
  economytest::DevLogLines log;
  flipride::VehicleCard& card = WithCopies(3);
  int changes = 0;
  card.onRankChanged.AddListener(ZK::Callback<>::Bind(&changes, [&] { ++changes; }));
  // Three copies reach rank 1 only. The refused call writes one line, leaves the shown rank alone
  // and raises no event, so the count below comes from the first SetRank(1).
  card.SetRank(2);
  EXPECT_EQ(log.Messages("VehicleCard"), (std::vector<std::string>{"Tried to set skin index for a locked skin."}));
  EXPECT_EQ(card.CurrentRank(), 0);
  card.SetRank(1);
  EXPECT_EQ(card.CurrentRank(), 1);
  card.SetRank(1);
  EXPECT_EQ(changes, 1);
}

TEST_F(RankCardTest, ANewRequirementTableKeepsEveryCardsRankAndProgress) {
  Start();
  flipride::VehicleCardCollection& vehicles = *flipride::VehicleCardCollection::Instance();
  Vehicle(CardID::VCL_Trovik).SaveData()->total = 5;
  WithCopies(24);
  flipride::VehicleCard& photon = Vehicle(CardID::VCL_Photon);
  photon.Unlock();
  photon.SaveData()->total = 1;

  // The new table comes first, the old one second. Each total is split by the old table into a
  // rank and a rest, then rebuilt from the new one: 5 is rank 1 and 3, giving 3 + 3 = 6.
  vehicles.AdjustCardAmount({0, 3, 8, 20}, {0, 2, 6, 16});
  EXPECT_EQ(Vehicle(CardID::VCL_Trovik).Total(), 6u);  // rank 1 with 3 of 8
  EXPECT_EQ(Vehicle(CardID::VCL_Wispa).Total(), 31u);  // still maxed
  EXPECT_EQ(photon.Total(), 1u);
  EXPECT_TRUE(vehicles.IsDirty());

  // Ranks the new table lets a card reach are marked unseen.
  Vehicle(CardID::VCL_Trovik).SaveData()->unseenRanks.clear();
  Vehicle(CardID::VCL_Trovik).SaveData()->total = 2;  // rank 1 under {0, 2, 6, 16}
  vehicles.AdjustCardAmount({0, 1, 1, 1}, {0, 2, 6, 16});
  EXPECT_EQ(Vehicle(CardID::VCL_Trovik).Total(), 1u);
  EXPECT_TRUE(Vehicle(CardID::VCL_Trovik).SaveData()->unseenRanks.empty());
  Vehicle(CardID::VCL_Trovik).SaveData()->total = 7;  // rank 1 with 5 of 6
  // The rest of 5 is carried over whole: 1 + 5 = 6 copies, while the new table needs only 3 for
  // rank 3. Ranks 2 and 3 are therefore new, and rank 1 is not marked again.
  vehicles.AdjustCardAmount({0, 1, 1, 1}, {0, 2, 6, 16});
  EXPECT_EQ(Vehicle(CardID::VCL_Trovik).Total(), 6u);
  EXPECT_EQ(Vehicle(CardID::VCL_Trovik).SaveData()->unseenRanks, (std::vector<std::int32_t>{2, 3}));
}

TEST_F(RankCardTest, TheRankSumsCountWorldsAndLimitedCards) {
  Start();
  Vehicle(CardID::VCL_Wispa).Asset()->world = 2;
  Vehicle(CardID::VCL_Photon).Asset()->isLimited = true;
  WithCopies(8);
  const flipride::VehicleCardCollection& vehicles = *flipride::VehicleCardCollection::Instance();
  // Worlds are counted from 0 here but from 1 in the asset, so world 2 of Wispa is queried as 1.
  // Each world offers the four ranks of one card, and the limited Photon adds none. Wispa's 8
  // copies unlock ranks 0 to 2, and Trovik adds its rank 0.
  EXPECT_EQ(vehicles.GetRanksAvailableInWorld(0), 4);
  EXPECT_EQ(vehicles.GetRanksAvailableInWorld(1), 4);
  EXPECT_EQ(vehicles.GetRanksUnlockedInWorld(0), 1);
  EXPECT_EQ(vehicles.GetRanksUnlockedInWorld(1), 3);
  EXPECT_EQ(vehicles.GetRanksUnlockedGlobal(), 4);
  EXPECT_EQ(vehicles.GetTypesUnlockedInWorld(1), 1);
}

}  // namespace

namespace {

class EmptyTableTest : public cardtest::CardServiceTest {};

TEST_F(EmptyTableTest, AnEmptyRequirementTableIsReportedAndTheDefaultOneServes) {
  settings_.cardsNeeded.clear();
  // The log has to be listening before Start, which is when the empty table is noticed.
  economytest::DevLogLines log;
  Start();
  EXPECT_EQ(log.Messages("Cards"),
            (std::vector<std::string>{"GameCardSettings has no cardsNeeded; every rank card follows {0, 2, 6, 16}"}));
  EXPECT_EQ(Vehicle(CardID::VCL_Trovik).MaxCards(), 24u);
}

}  // namespace
