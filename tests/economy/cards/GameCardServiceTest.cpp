/*
 * Exercises the card service from load to save: which cards are equipped, what goes into the
 * record, how older or damaged records load, random mode, and the milestones reported to
 * analytics. A test prepares what loading reads, such as a stored record or settings_, then calls
 * Start, changes cards or equip state and checks events, log lines, totals or the stored XML. The
 * cards it fetches are the ones the service works with, so copies given to a card show in the
 * service's answers. Under the table {0, 2, 6, 16} the ranks 1, 2 and 3 are reached at 2, 8 and 24
 * copies in total.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/util/ArgumentException.h"
#include "economy/EconomyTestSupport.h"
#include "economy/cards/CardTestSupport.h"
#include "engine/math/Random.h"

namespace {

using cardtest::CardID;
using cardtest::CardRarity;
using cardtest::CardType;
using flipride::GameCardService;

// A test that needs another requirement table changes settings_ before Start, because an upgrade
// of the cards already happens while the service loads.
class GameCardServiceTest : public cardtest::CardServiceTest {
 protected:
  // Counts the raises of an event.
  static void Count(ZK::EventAction& event, int& count) {
    // The listener holds count by reference, so the caller's counter has to live as long as the
    // event can still be raised.
    event.AddListener(ZK::Callback<>::Bind(&count, [&count] { ++count; }));
  }
};

TEST_F(GameCardServiceTest, ANewSaveEquipsTheDefaultsAndStoresTheDefaultTable) {
  GameCardService& service = Start();
  EXPECT_EQ(service.EquippedCards(),
            (std::vector<CardID>{CardID::VCL_Trovik, CardID::COL_Default, CardID::VFX_Trail_Default,
                                 CardID::VFX_Landing_Default, CardID::VFX_Death_Default}));
  EXPECT_EQ(service.SelectedVehicleCard(), &Vehicle(CardID::VCL_Trovik));
  for (CardType type : GameCardService::COSMETIC_CARD_TYPES) {
    SCOPED_TRACE(ZK::CardSystem::CardTypeName(type));
    EXPECT_FALSE(service.IsCardTypeRandom(type));
    // With nothing but the defaults owned, the usable cards of a kind are exactly the one that is
    // equipped.
    EXPECT_EQ(service.GetAllUsableCards(type), (std::vector<CardID>{service.GetSelectedCardID(type)}));
  }
  EXPECT_EQ(service.GetOldCardRequirements(), (std::vector<std::uint32_t>{0, 2, 6, 16}));
  EXPECT_TRUE(Vehicle(CardID::VCL_Trovik).HasSaveData());
  // Owning a card and holding copies of it are separate: the default bike has save data, yet its
  // total is 0.
  EXPECT_EQ(Vehicle(CardID::VCL_Trovik).Total(), 0u);

  core().Save();
  const ZK::SaveSystem::SaveDataWrapper record = StoredRecord();
  // The version decides about the upgrade on load: a record of version 1 has its copies converted,
  // one of version 2 is left as it is.
  EXPECT_EQ(record.version, 2);
  const std::string xml = Xml(record);
  // Searching backwards from position 0 can match only at the start, so this checks how the text
  // begins. The second check covers the end, and the collections in between are left open.
  EXPECT_EQ(xml.rfind("<GameCardServiceSaveData><collections><item><key><CardType>Vehicle</CardType>", 0), 0u) << xml;
  EXPECT_NE(xml.find("</collections><vehicleID>Trovik</vehicleID><landingID>Default</landingID><deathID>Default"
                     "</deathID><trailID>Default</trailID><colorID>Default</colorID><randoms /><previousKnownCard"
                     "Requirement><unsignedInt>0</unsignedInt><unsignedInt>2</unsignedInt><unsignedInt>6"
                     "</unsignedInt><unsignedInt>16</unsignedInt></previousKnownCardRequirement>"
                     "</GameCardServiceSaveData>"),
            std::string::npos)
      << xml;
}

TEST_F(GameCardServiceTest, EquipStateAndCardsSurviveARestart) {
  GameCardService& first = Start();
  Vehicle(CardID::VCL_Wispa).Add(3, "Chests");
  first.SetSelectedVehicleID(ZK::CardSystem::VehicleID::Wispa);
  first.SetCardTypeRandom(CardType::VehicleColor, true);
  // No Save is called in this test, so Restart has to leave the changes in the store for the
  // second service to find.
  Restart();
  GameCardService& second = Start();
  EXPECT_EQ(second.SelectedVehicleID(), ZK::CardSystem::VehicleID::Wispa);
  EXPECT_EQ(Vehicle(CardID::VCL_Wispa).Total(), 3u);
  EXPECT_TRUE(second.IsCardTypeRandom(CardType::VehicleColor));
}

TEST_F(GameCardServiceTest, AStoredEquippedIdWithoutACardFallsBackToTheDefault) {
  flipride::GameCardServiceSaveData stored;
  // Halo is a valid vehicle id without a card behind it, so the record itself reads well and the
  // problem shows only when the equipped card is looked up.
  stored.vehicleID = ZK::CardSystem::VehicleID::Halo;
  StoreRecord(stored, 2);
  // The log is captured from before Start, since the line is written during loading.
  economytest::DevLogLines log;
  GameCardService& service = Start();
  EXPECT_EQ(log.Messages("Cards"),
            (std::vector<std::string>{"The equipped Vehicle card VCL_Halo is no card of the game; VCL_Trovik is "
                                      "equipped instead"}));
  EXPECT_EQ(service.SelectedVehicleCard(), &Vehicle(CardID::VCL_Trovik));
}

TEST_F(GameCardServiceTest, AStoredShownRankBeyondTheReachedRanksIsClampedWithOneLine) {
  flipride::GameCardServiceSaveData stored;
  // Three cases in one record: 5 copies reach rank 1, so 999 comes down to 1; -5 comes up to 0; 16
  // copies lie between 8 and 24 and reach rank 2, so the stored 2 is valid and stays.
  stored.collections.Set(CardType::Vehicle,
                         "<ArrayOfVehicleCardSaveData><VehicleCardSaveData id=\"VCL_Trovik\" total=\"5\"><rank>999"
                         "</rank><unseenRanks /></VehicleCardSaveData><VehicleCardSaveData id=\"VCL_Wispa\" "
                         "total=\"2\"><rank>-5</rank><unseenRanks /></VehicleCardSaveData><VehicleCardSaveData "
                         "id=\"VCL_Photon\" total=\"16\"><rank>2</rank><unseenRanks /></VehicleCardSaveData>"
                         "</ArrayOfVehicleCardSaveData>");
  StoreRecord(stored, 2);
  economytest::DevLogLines log;
  GameCardService& service = Start();
  // One line for each corrected card, Trovik and Wispa; the valid Photon adds none.
  EXPECT_EQ(log.Messages("Save").size(), 2u);
  EXPECT_EQ(Vehicle(CardID::VCL_Trovik).SaveData()->rank, 1);
  EXPECT_EQ(Vehicle(CardID::VCL_Wispa).SaveData()->rank, 0);
  EXPECT_EQ(Vehicle(CardID::VCL_Photon).SaveData()->rank, 2);
  EXPECT_EQ(Vehicle(CardID::VCL_Trovik).Total(), 5u);
  // The correction marks the state as changed, so the next save replaces the bad ranks. The copies
  // themselves are not touched.
  EXPECT_TRUE(service.IsDirtySaveData());
}

TEST_F(GameCardServiceTest, EquippingRaisesTheKindsEventAndFollowsTheShownRank) {
  GameCardService& service = Start();
  // Eight copies reach rank 2 (2 + 6), which is needed for SetRank(2) below to be accepted.
  Color(CardID::COL_Fire).Add(8, "Chests");
  int colorChanges = 0;
  Count(service.onColorChanged, colorChanges);
  // The default color is equipped already, and equipping the same card again raises nothing.
  service.SetSelectedColorID(ZK::CardSystem::VehicleColorID::Default);
  EXPECT_EQ(colorChanges, 0);

  service.SetSelectedCardID(CardType::VehicleColor, CardID::COL_Fire);
  EXPECT_EQ(colorChanges, 1);
  EXPECT_EQ(service.SelectedColorCard(), &Color(CardID::COL_Fire));
  // A change of the equipped card's shown rank raises the same event as a change of card, because
  // both alter how the bike looks.
  Color(CardID::COL_Fire).SetRank(2);
  EXPECT_EQ(colorChanges, 2);
  // The card no longer equipped is not followed.
  service.SetSelectedColorID(ZK::CardSystem::VehicleColorID::Default);
  // The count went to 3 when the default was equipped again. If the service still listened to
  // Fire, this change of rank would make it 4.
  Color(CardID::COL_Fire).SetRank(1);
  EXPECT_EQ(colorChanges, 3);
}

TEST_F(GameCardServiceTest, OnlyTheCosmeticKindsHaveEquipState) {
  GameCardService& service = Start();
  // Invalid is tested along with two real types that have no equip state, so the rejection covers
  // more than unknown values.
  for (CardType type : {CardType::Booster, CardType::Currency, CardType::Invalid}) {
    SCOPED_TRACE(ZK::CardSystem::CardTypeName(type));
    try {
      // Caught by hand instead of with EXPECT_THROW, because the name of the rejected parameter is
      // checked as well.
      service.GetSelectedCardID(type);
      ADD_FAILURE() << "no error";
    } catch (const ZK::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), "type");
    }
    // The card id plays no part in the rejection: a booster card is refused for the Booster type
    // too.
    EXPECT_THROW(service.SetSelectedCardID(type, CardID::BST_Endless_SoftGemDouble), ZK::ArgumentOutOfRangeException);
    EXPECT_THROW(service.SendCardChanged(type), ZK::ArgumentOutOfRangeException);
  }
}

TEST_F(GameCardServiceTest, RandomModeEquipsEveryOwnedCardOnceBeforeRepeating) {
  gameplay_ = std::make_unique<cardtest::FakeGameplay>();
  GameCardService& first = Start();
  // One copy each is enough to own the two colors; together with the default, random mode has
  // three to choose from.
  Color(CardID::COL_Fire).Add(1, "Chests");
  Color(CardID::COL_Hexagon).Add(1, "Chests");
  first.SetCardTypeRandom(CardType::VehicleColor, true);
  Restart();

  // The source is in place before Start, because the bag is already drawn while the save loads.
  // Each card in the bag takes one float as its key and the lowest key comes first: Fire gets 0.9
  // and Hexagon 0.1. The default is equipped at that point and gets no key.
  engine::ScriptedRandomSource random;
  // The bag of the load: keys for Fire then Hexagon, Hexagon first.
  random.PushFloat(0.9f).PushFloat(0.1f);
  engine::Random::SetSource(&random);
  GameCardService& service = Start();
  // Loading picks the first of the bag at once.
  EXPECT_EQ(service.GetSelectedCardID(CardType::VehicleColor), CardID::COL_Hexagon);
  // In random mode the equipped card shows its highest rank.
  Color(CardID::COL_Hexagon).SaveData()->total = 2;
  // The stored shown rank was never set here. Two copies reach rank 1, and random mode shows that
  // at once for the equipped Hexagon, while Fire with its single copy stays at 0.
  EXPECT_EQ(Color(CardID::COL_Hexagon).CurrentRank(), 1);
  EXPECT_EQ(Color(CardID::COL_Fire).CurrentRank(), 0);

  int changes = 0;
  Count(service.onColorChanged, changes);
  // The bag is used up by the next pick; the refill leaves out that pick.
  random.PushFloat(0.5f).PushFloat(0.2f);
  // Fire is the last card in the bag, so this pick empties it and the refill draws two new keys
  // straight away. Leaving Fire out of the refill keeps it from being equipped twice in a row.
  gameplay_->runFinished.Raise();
  EXPECT_EQ(service.GetSelectedCardID(CardType::VehicleColor), CardID::COL_Fire);
  EXPECT_EQ(changes, 2);  // the equip and the random-mode notice
  // Compared as a set, so the test fixes which cards are in the refilled bag but not their order.
  std::set<CardID> refill(service.cosmeticsMarbleBag[CardType::VehicleColor].begin(),
                          service.cosmeticsMarbleBag[CardType::VehicleColor].end());
  EXPECT_EQ(refill, (std::set<CardID>{CardID::COL_Default, CardID::COL_Hexagon}));
  // The scripted source is a local variable, so it must be taken out before the test returns, or
  // the next draw would go through a dangling pointer.
  engine::Random::SetSource(nullptr);
}

TEST_F(GameCardServiceTest, RandomModeWithOnlyTheDefaultKeepsItAndStillTellsTheBike) {
  gameplay_ = std::make_unique<cardtest::FakeGameplay>();
  GameCardService& service = Start();
  service.SetCardTypeRandom(CardType::VehicleTrail, true);
  int changes = 0;
  Count(service.onTrailEffectChanged, changes);
  gameplay_->runFinished.Raise();
  gameplay_->runFinished.Raise();
  // One raise per finished run. There is no other card to equip, so only the random-mode notice
  // remains, where a run that also changes the card gives two.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(service.GetSelectedCardID(CardType::VehicleTrail), CardID::VFX_Trail_Default);
}

TEST_F(GameCardServiceTest, AVersionOneSaveIsUpgradedToTheCurrentTable) {
  flipride::GameCardServiceSaveData stored;
  // Five copies are rank 1 with 3 more under {0, 2, 6, 16}. Under {0, 3, 8, 20} rank 1 starts at
  // 3, so the upgrade keeps rank and progress with 3 + 3 = 6.
  stored.collections.Set(CardType::Vehicle,
                         "<ArrayOfVehicleCardSaveData><VehicleCardSaveData id=\"VCL_Trovik\" total=\"5\"><rank>0"
                         "</rank><unseenRanks /></VehicleCardSaveData></ArrayOfVehicleCardSaveData>");
  // A second collection shows that the upgrade is not limited to vehicles. 24 copies are the
  // maximum of the old table and become the new maximum, 3 + 8 + 20 = 31.
  stored.collections.Set(CardType::VehicleDeath,
                         "<ArrayOfVehicleDeathCardSaveData><VehicleDeathCardSaveData id=\"VFX_Death_Default\" "
                         "total=\"24\"><rank>0</rank><unseenRanks /></VehicleDeathCardSaveData>"
                         "</ArrayOfVehicleDeathCardSaveData>");
  stored.randoms = {CardType::Vehicle};
  StoreRecord(stored, 1);
  settings_.cardsNeeded = {0, 3, 8, 20};
  // Random mode re-equips once the cards are upgraded.
  std::vector<std::uint64_t> copiesWhenEquipped;
  // Kept in a variable so that the same callback can be removed again. The event is static and
  // outlives the service, while the callback refers to locals of this test.
  const ZK::Callback<CardType> onEquip = ZK::Callback<CardType>::Bind(&copiesWhenEquipped, [&](CardType type) {
    if (type == CardType::Vehicle) copiesWhenEquipped.push_back(Vehicle(CardID::VCL_Trovik).Total());
  });
  GameCardService::EquippedCosmeticsChanged.AddListener(onEquip);
  GameCardService& service = Start();
  GameCardService::EquippedCosmeticsChanged.RemoveListener(onEquip);
  // A single 6 proves two things: the vehicle was equipped once, and only after the upgrade.
  // Equipping before it would have recorded 5.
  EXPECT_EQ(copiesWhenEquipped, (std::vector<std::uint64_t>{6}));
  EXPECT_EQ(Vehicle(CardID::VCL_Trovik).Total(), 6u);
  EXPECT_EQ(flipride::VehicleDeathCardCollection::Instance()->GetCard(CardID::VFX_Death_Default).Total(), 31u);
  // The stored table is not changed by the upgrade; the entry is written again.
  EXPECT_EQ(service.GetOldCardRequirements(), (std::vector<std::uint32_t>{0, 2, 6, 16}));
  EXPECT_TRUE(service.IsDirtySaveData());
}

TEST_F(GameCardServiceTest, AVersionTwoSaveIsNeverUpgraded) {
  flipride::GameCardServiceSaveData stored;
  stored.collections.Set(CardType::Vehicle,
                         "<ArrayOfVehicleCardSaveData><VehicleCardSaveData id=\"VCL_Trovik\" total=\"5\"><rank>0"
                         "</rank><unseenRanks /></VehicleCardSaveData></ArrayOfVehicleCardSaveData>");
  StoreRecord(stored, 2);
  // The table differs from the stored one just as in the version 1 test, so the version alone
  // keeps the 5 copies from becoming 6.
  settings_.cardsNeeded = {0, 3, 8, 20};
  Start();
  EXPECT_EQ(Vehicle(CardID::VCL_Trovik).Total(), 5u);
  EXPECT_TRUE(Vehicle(CardID::VCL_Trovik).SaveData()->unseenRanks.empty());
}

TEST_F(GameCardServiceTest, TheStoredTableFollowsTheCurrentOneWithTheDimensionHandler) {
  cardtest::RecordingCardAnalytics analytics;
  settings_.cardsNeeded = {0, 3, 8, 20};
  GameCardService& service = Start();
  // Without the handler a save keeps the old table in the record, even though the settings already
  // hold another one.
  core().Save();
  EXPECT_EQ(service.GetOldCardRequirements(), (std::vector<std::uint32_t>{0, 2, 6, 16}));
  // The same save that kept the old table a moment ago now stores the current one; the handler is
  // the only thing that changed.
  analytics.hasGameDimensionHandler = true;
  core().Save();
  EXPECT_EQ(service.GetOldCardRequirements(), (std::vector<std::uint32_t>{0, 3, 8, 20}));
}

TEST_F(GameCardServiceTest, CosmeticQueriesAndMilestones) {
  gameplay_ = std::make_unique<cardtest::FakeGameplay>();
  cardtest::RecordingCardAnalytics analytics;
  GameCardService& service = Start();
  EXPECT_TRUE(service.IsAnyCardNotMaxedOut());
  // No Rare card is owned yet. The answer is true for none or one and turns false with the second,
  // so it can be asked before or after the first unlock.
  EXPECT_TRUE(service.IsFirstRarityUnlock(CardRarity::Rare));
  EXPECT_FALSE(service.IsAllItemsUnlocked());

  Vehicle(CardID::VCL_Wispa).Add(2, "Chests");
  // One Rare card: the first of its rarity; the first bike besides the default.
  EXPECT_TRUE(service.IsFirstRarityUnlock(CardRarity::Rare));
  EXPECT_EQ(analytics.With("FirstBike"), (std::vector<std::string>{"FirstBike:Wispa"}));
  EXPECT_EQ(analytics.With("UnlockedFirst"), (std::vector<std::string>{"UnlockedFirst:Rare:7"}));
  Color(CardID::COL_Fire).Add(2, "Chests");
  EXPECT_FALSE(service.IsFirstRarityUnlock(CardRarity::Rare));

  // Every cosmetic card owned: the all-items milestone with the minutes
  // played; every one maxed: the Legendary one, once.
  for (CardType type : GameCardService::COSMETIC_CARD_TYPES) {
    ZK::CardSystem::ICardCollection* collection = nullptr;
    // The assertion ends the test if a kind has no collection, so the null pointer is not used in
    // the loop below.
    ASSERT_TRUE(service.MetaCollection()->TryGetValue(type, collection));
    for (ZK::CardSystem::ICard* card : collection->SelectBaseCards([](const auto&) { return true; })) {
      // 24 copies are 2 + 6 + 16, enough to bring a card from nothing to the top rank in one call.
      card->Add(24, "Chests");
    }
  }
  EXPECT_TRUE(service.IsAllItemsUnlocked());
  EXPECT_TRUE(service.IsAllItemAtLeastWithRarity(CardRarity::Legendary));
  EXPECT_FALSE(service.IsAnyCardNotMaxedOut());
  // One entry although many cards were added: the milestone is reported when the last missing card
  // arrives, not for each card after that.
  EXPECT_EQ(analytics.With("AllUnlocked"), (std::vector<std::string>{"AllUnlocked:7"}));
  EXPECT_EQ(analytics.With("AllItems:Legendary"), (std::vector<std::string>{"AllItems:Legendary:7"}));
  EXPECT_TRUE(gameplay_->tracker.sent[CardRarity::Legendary]);
}

// The all-items milestones are sent once per player. Their flags live in the
// runs tracker's record; after that record was lost, a milestone the cards
// already show reached counts as sent and is not sent again.
TEST_F(GameCardServiceTest, AMilestoneReachedBeforeTheTrackersRecordWasLostIsNotSentAgain) {
  gameplay_ = std::make_unique<cardtest::FakeGameplay>();
  cardtest::RecordingCardAnalytics analytics;
  GameCardService& service = Start();
  for (CardType type : GameCardService::COSMETIC_CARD_TYPES) {
    ZK::CardSystem::ICardCollection* collection = nullptr;
    ASSERT_TRUE(service.MetaCollection()->TryGetValue(type, collection));
    for (ZK::CardSystem::ICard* card : collection->SelectBaseCards([](const auto&) { return true; })) {
      card->Add(24, "Chests");
    }
  }
  ASSERT_EQ(analytics.With("AllItems:Legendary").size(), 1u);
  // The tracker's flags start over; only a lost record counts the reached
  // milestones as sent.
  gameplay_->tracker.sent.clear();
  // With lostRecord still false the call must change nothing, because empty flags alone do not
  // show that a record was lost.
  flipride::RankCardSupport::CountReachedMilestonesAsSent();
  EXPECT_TRUE(gameplay_->tracker.sent.empty());
  gameplay_->tracker.lostRecord = true;
  flipride::RankCardSupport::CountReachedMilestonesAsSent();
  // Maxed cards also meet the lower rarities, so Rare and Epic are counted as sent together with
  // Legendary.
  for (const CardRarity rarity : {CardRarity::Rare, CardRarity::Epic, CardRarity::Legendary}) {
    SCOPED_TRACE(static_cast<int>(rarity));
    EXPECT_TRUE(gameplay_->tracker.sent[rarity]);
  }
  // The next rank reached sends no second milestone.
  flipride::VehicleCard& wispa = Vehicle(CardID::VCL_Wispa);
  // Calls the report directly, since the card is already at its top rank and adding copies could
  // not reach a new one.
  flipride::RankCardSupport::NewRank(wispa, wispa, flipride::IRankCard::MAX_RANK);
  EXPECT_EQ(analytics.With("AllItems:Legendary").size(), 1u);
}

TEST_F(GameCardServiceTest, CardsAreSelectedAcrossCollections) {
  GameCardService& service = Start();
  auto owned = [](const ZK::CardSystem::ICard& card) { return card.HasSaveData(); };
  // The five owned cards of a new save are the defaults, one for each cosmetic kind.
  EXPECT_EQ(service.SelectBaseCards(owned).size(), 5u);
  const auto vehiclesAndBoosters = service.SelectBaseCards({CardType::Booster, CardType::Vehicle, CardType::Consumable},
                                                           [](const ZK::CardSystem::ICard&) { return true; });
  ASSERT_EQ(vehiclesAndBoosters.size(), 4u);
  // The result is one flat list that keeps each type's cards together, with the booster ahead of
  // the vehicles as in the request.
  EXPECT_EQ(vehiclesAndBoosters[0]->ID(), CardID::BST_Endless_SoftGemDouble);
  EXPECT_EQ(vehiclesAndBoosters[1]->ID(), CardID::VCL_Trovik);
}

}  // namespace
