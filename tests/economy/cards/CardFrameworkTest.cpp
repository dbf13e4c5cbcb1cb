/*
 * Runs a real core with the game card service on the fixture's content and checks what the card
 * collections store, load, look up and reject. The usual path is Start, a change made through a
 * card, core().Save, and then the stored record read back as XML. The load tests go the other way
 * and plant a record with StoreRecord before Start, because loading happens while the core starts.
 * Cards are reached through the static collection instances, so the service has to be started
 * first.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "economy/EconomyTestSupport.h"
#include "economy/cards/CardTestSupport.h"

namespace {

using cardtest::CardID;
using cardtest::CardType;
using ZK::CardSystem::CardSaveData;

class CardFrameworkTest : public cardtest::CardServiceTest {};

// The count is clamped, not wrapped. From 2^64 - 2, adding 5 would wrap around to 3; the record
// stops at the largest value instead.
TEST(CardSaveDataTest, AddingSaturatesAtTheLargestCount) {
  CardSaveData record;
  record.total = std::numeric_limits<std::uint64_t>::max() - 1;
  record.Add(5);
  EXPECT_EQ(record.Total(), std::numeric_limits<std::uint64_t>::max());
  record.total = 3;
  record.Add(4);
  EXPECT_EQ(record.Total(), 7u);
}

TEST_F(CardFrameworkTest, EachCollectionWritesItsOwnedCardsAsOneText) {
  flipride::GameCardService& service = Start();
  // Trovik is not added here, yet the expected text lists it with total 0: a fresh start already
  // gives the default vehicle a record.
  Vehicle(CardID::VCL_Wispa).Add(3, "Chests");
  flipride::BoosterCardCollection::Instance()->GetCard(CardID::BST_Endless_SoftGemDouble).Add(2, "Shop");
  core().Save();

  ZK::CardSystem::MetaCardCollection& meta = *service.MetaCollection();
  ZK::CardSystem::ICardCollection* vehicles = nullptr;
  ASSERT_TRUE(meta.TryGetValue(CardType::Vehicle, vehicles));
  const std::string xml = Xml(StoredRecord());
  // A collection's text is XML stored inside a string element of the outer XML, so its angle
  // brackets are escaped there. A search for the plain tags would find nothing.
  EXPECT_NE(xml.find("<item><key><CardType>Vehicle</CardType></key><value><string>"
                     "&lt;ArrayOfVehicleCardSaveData&gt;&lt;VehicleCardSaveData id=\"VCL_Trovik\" total=\"0\"&gt;"
                     "&lt;rank&gt;0&lt;/rank&gt;&lt;unseenRanks /&gt;&lt;/VehicleCardSaveData&gt;"
                     "&lt;VehicleCardSaveData id=\"VCL_Wispa\" total=\"3\"&gt;"),
            std::string::npos)
      << xml;
  // No fixed clock is set in this test, so the search stops before the activation time's value and
  // picks up again after it.
  EXPECT_NE(xml.find("&lt;BoosterCardSaveData id=\"BST_Endless_SoftGemDouble\" total=\"2\"&gt;"
                     "&lt;boosterActivationTime&gt;"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("&lt;/boosterActivationTime&gt;&lt;cooldownExpirationTime&gt;"), std::string::npos) << xml;
}

TEST_F(CardFrameworkTest, ASaveWithoutCardChangesRewritesNoCollectionText) {
  flipride::GameCardService& service = Start();
  Vehicle(CardID::VCL_Wispa).Add(1, "Chests");
  core().Save();
  // core().Save has already collected the texts, so asking a collection again gives nullopt, which
  // means that nothing changed since.
  for (const auto& [type, collection] : *service.MetaCollection()) {
    SCOPED_TRACE(collection->Name());
    EXPECT_EQ(collection->Save(), std::nullopt);
  }
  const std::string first = Xml(StoredRecord());
  // A nullopt must leave the text of the earlier save standing. If it emptied the entry, this
  // second record would differ from the first.
  core().Save();
  EXPECT_EQ(Xml(StoredRecord()), first);
  // A change rewrites the collection of that card only.
  Color(CardID::COL_Fire).Add(1, "Chests");
  std::size_t written = 0;
  // The collections are asked directly here. A core().Save before this loop would use up the
  // pending change and the count would be 0.
  for (const auto& [type, collection] : *service.MetaCollection()) written += collection->Save().has_value();
  EXPECT_EQ(written, 1u);
}

TEST_F(CardFrameworkTest, ARecordOfAnotherTypeIsLoggedAndTheRestLoads) {
  flipride::GameCardServiceSaveData stored;
  // COL_Fire sits between two valid vehicle records on purpose: Trovik with 4 shows what was read
  // before the stray one, Wispa with 2 that reading went on after it.
  stored.collections.Set(
      CardType::Vehicle,
      "<ArrayOfVehicleCardSaveData>"
      "<VehicleCardSaveData id=\"VCL_Trovik\" total=\"4\"><rank>0</rank><unseenRanks /></VehicleCardSaveData>"
      "<VehicleCardSaveData id=\"COL_Fire\" total=\"9\"><rank>0</rank><unseenRanks /></VehicleCardSaveData>"
      "<VehicleCardSaveData id=\"VCL_Wispa\" total=\"2\"><rank>1</rank><unseenRanks><int>1</int>"
      "</unseenRanks></VehicleCardSaveData></ArrayOfVehicleCardSaveData>");
  StoreRecord(stored, 2);
  // Made before Start, since the line is logged while the core loads the record.
  economytest::DevLogLines log;
  Start();
  EXPECT_EQ(log.Messages("Cards"), (std::vector<std::string>{"Unexpected CardID COL_Fire found in SaveData"}));
  EXPECT_EQ(Vehicle(CardID::VCL_Trovik).Total(), 4u);
  EXPECT_EQ(Vehicle(CardID::VCL_Wispa).Total(), 2u);
  EXPECT_EQ(Vehicle(CardID::VCL_Wispa).CurrentRank(), 1);
  EXPECT_TRUE(Vehicle(CardID::VCL_Wispa).IsRankUnseen(1));
  // The stray record is not handed over to the colour collection either.
  EXPECT_FALSE(Color(CardID::COL_Fire).HasSaveData());
}

TEST_F(CardFrameworkTest, MissingTextsGetTheDefaultsAndUnknownTextsAreKept) {
  flipride::GameCardServiceSaveData stored;
  // The fixture has no controller for Consumable, so no collection can parse or rewrite this text
  // and the service itself has to carry it through the save.
  stored.collections.Set(CardType::Consumable, "kept as it is");
  // A text that does not read loads no card and does not make the defaults.
  stored.collections.Set(CardType::VehicleColor, "<not a collection");
  StoreRecord(stored, 2);
  Start();
  // The vehicles have no text at all, which counts as a new collection and gives them their
  // default card.
  EXPECT_TRUE(Vehicle(CardID::VCL_Trovik).HasSaveData());
  EXPECT_FALSE(Color(CardID::COL_Default).HasSaveData());
  Vehicle(CardID::VCL_Wispa).Add(1, "Chests");
  core().Save();
  EXPECT_NE(Xml(StoredRecord()).find("<key><CardType>Consumable</CardType></key><value><string>kept as it is"),
            std::string::npos);
}

TEST_F(CardFrameworkTest, LookupsThrowTheFrameworksErrors) {
  flipride::GameCardService& service = Start();
  // Returns the text of the thrown error. A call that does not throw gives "no error", so the
  // comparison fails instead of passing unnoticed.
  auto message = [](auto&& call) {
    try {
      call();
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  // VCL_Halo is a member of the enum without an asset in the fixture, so the error can name it.
  // 777 is no member and appears as its number.
  EXPECT_EQ(message([&] { service.GetCard(CardID::VCL_Halo); }), "No card asset found for id VCL_Halo");
  EXPECT_EQ(message([&] { service.GetCard(static_cast<CardID>(777)); }), "No card asset found for id 777");
  EXPECT_EQ(message([&] { flipride::VehicleCardCollection::Instance()->GetCard(CardID::COL_Fire); }),
            "Card ID (COL_Fire) unknown or does not match type for this collection");
  EXPECT_EQ(message([&] { service.GetCollection<flipride::VehicleCardCollection>(CardType::Consumable); }),
            "No controller found for type Consumable. Make sure a controller is added through the settings of the "
            "Card Service.");
  // The colour collection exists but is asked for as a vehicle collection, so the failure is the
  // cast and not a missing controller.
  EXPECT_THROW(service.GetCollection<flipride::VehicleCardCollection>(CardType::VehicleColor), std::bad_cast);
  EXPECT_EQ(&service.GetCard(CardID::COL_Fire), &Color(CardID::COL_Fire));
  EXPECT_EQ(&ZK::CardSystem::CardIDMath::GetCard(CardID::COL_Fire), &Color(CardID::COL_Fire));

  // The service was given a pointer to settings_, so a new registry built on the same service sees
  // this change.
  settings_.controllerTypes.push_back("NoSuchCollection");
  EXPECT_EQ(message([&] { ZK::CardSystem::MetaCardCollection registry(service); }),
            "Type could not be constructed from 'NoSuchCollection'");
  // Two controllers of one kind would claim the same card type, which the registry refuses while
  // it is being built.
  settings_.controllerTypes = {"BoosterCardCollection", "BoosterCardCollection"};
  EXPECT_THROW(ZK::CardSystem::MetaCardCollection registry(service), std::invalid_argument);
}

TEST_F(CardFrameworkTest, AddingNoCopiesStillMakesTheCardOwned) {
  Start();
  flipride::VehicleCard& wispa = Vehicle(CardID::VCL_Wispa);
  ASSERT_FALSE(wispa.HasSaveData());
  // Ownership hangs on the record, not on the count: no copies are taken, but the record is
  // created and the card is no longer locked.
  EXPECT_EQ(wispa.Add(0, "Chests"), 0u);
  EXPECT_TRUE(wispa.HasSaveData());
  EXPECT_EQ(wispa.Total(), 0u);
  EXPECT_FALSE(wispa.IsLocked());
}

TEST_F(CardFrameworkTest, AReloadForgetsCardsTheReloadedSaveDoesNotOwn) {
  flipride::GameCardService& service = Start();
  core().Save();
  // Taken before Wispa is added. The reload must replace the state, not merge into it, so Wispa
  // loses its record while the default Trovik keeps its own.
  const ZK::SaveSystem::SaveDataWrapper before = StoredRecord();
  Vehicle(CardID::VCL_Wispa).Add(2, "Chests");
  service.ReloadSaveDataWrapper(before);
  EXPECT_FALSE(Vehicle(CardID::VCL_Wispa).HasSaveData());
  EXPECT_TRUE(Vehicle(CardID::VCL_Trovik).HasSaveData());
}

}  // namespace
