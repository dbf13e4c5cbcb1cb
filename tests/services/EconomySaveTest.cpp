// The shipped core with the game's economy, started from the assets folder:
// a new player's start amounts, a grant through the shipped currency
// rewards, the analytics lines they leave, and the save as the game's store
// writes it, decoded layer by layer; every card id's card, the default
// cosmetics a new player rides and the start cards under "Cards".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ProductEvents.h"
#include "app/NeighbourConnections.h"
#include "app/RegisterGameTypes.h"
#include "app/SaveTool.h"
#include "core/lifecycle/Core.h"
#include "core/save/SaveDataWrapper.h"
#include "core/save/SaveLayers.h"
#include "core/save/SecureStorage.h"
#include "core/save/SerializationUtility.h"
#include "core/save/XmlUtility.h"
#include "economy/cards/BoosterCards.h"
#include "economy/cards/CardDatabase.h"
#include "economy/cards/GameCardService.h"
#include "economy/currency/GameCurrencyService.h"
#include "economy/rewards/RewardDefinition.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/Prefab.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/platform/Log.h"
#include "gameplay/modes/BoosterID.h"
#include "gameplay/run/ports/CardPorts.h"
#include "gameplay/run/ports/EconomyPorts.h"
#include "gameplay/run/ports/Port.h"
#include "services/analytics/TrovikAnalytics.h"
#include "support/TempDataFolder.h"

namespace {

namespace fs = std::filesystem;
using ZK::CardSystem::CardID;

class EconomySaveTest : public ::testing::Test {
 protected:
  EconomySaveTest() : db_(types_) {
    flipride::RegisterGameTypes(types_);
    flipride::ConnectNeighbours();
    analyticstest::ClearProductEvents();
  }
  ~EconomySaveTest() override { flipride::DisconnectNeighbours(); }

  testsupport::TempDataFolder folder_{"economysave"};
  engine::TypeRegistry types_;
  engine::AssetDatabase db_;
};

TEST_F(EconomySaveTest, TheShippedCoreSavesTheCurrenciesAsABase64RecordOfVersionOne) {
  engine::LogCapture log;
  ASSERT_TRUE(db_.LoadFolder(fs::path(FLIPRIDE_SOURCE_DIR) / "assets")) << db_.FailureLine();
  auto* core = db_.Find<ZK::Core>("Core");
  ASSERT_NE(core, nullptr);
  core->Initialize();
  ASSERT_TRUE(core->IsInitialized());
  flipride::GameCurrencyService* currencies = flipride::GameCurrencyService::Instance();
  ASSERT_NE(currencies, nullptr);
  flipride::RewardDefinition gift;
  gift.SetID("Currency_Hard");
  gift.amount = 5;
  gift.GetRewards("Gift");
  core->Save();
  core->Shutdown();
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0u);

  // The start amounts and the grant as resource events of the product
  // analytics (installed by the ad platform's start).
  std::vector<std::string> lines;
  for (const std::string& line : analyticstest::ProductEvents()) {
    if (line.rfind("Resource:", 0) == 0) lines.push_back(line);
  }
  EXPECT_EQ(lines,
            (std::vector<std::string>{"Resource:Source:Soft:250:Rank:Rank", "Resource:Source:Hard:10:Rank:Rank",
                                      // A new player's event tickets.
                                      "Resource:Source:Ticket:5:Gift:Gift", "Resource:Source:Hard:5:Gift:Gift"}));

  // The store's entry: a record of version 1 whose data is the state's XML
  // in Base64.
  folder_.Reopen();
  ZK::SaveSystem::SecureStorage store;
  store.Initialize();
  ZK::SaveSystem::SaveDataWrapper record;
  ASSERT_TRUE(store.GetObject("Currencies", record, ZK::SaveSystem::SaveDataWrapper{}));
  EXPECT_EQ(record.version, 1);
  ASSERT_TRUE(record.data);
  const auto xml = ZK::SaveSystem::SaveLayers::Unwrap(*record.data, false, nullptr, nullptr);
  ASSERT_TRUE(xml) << "the data is not Base64 XML";
  std::string text(xml->begin(), xml->end());
  const std::string bom = ZK::Serialization::XmlUtility::BOM;
  if (text.rfind(bom, 0) == 0) text.erase(0, bom.size());
  EXPECT_EQ(text,
            "<Currencies><soft><value>250</value></soft><hard><value>15</value></hard><bonus><value>0</value>"
            "</bonus><star><value>0</value></star><ticket><value>5</value></ticket></Currencies>");

  // The game's own save tool shows the same record.
  std::ostringstream out, err;
  ASSERT_EQ(flipride::RunSaveCommand({"dump"}, folder_.str(), out, err), 0) << err.str();
  EXPECT_NE(out.str().find("Currencies  (record, version 1)\n<Currencies>\n  <soft>\n    <value>250</value>"),
            std::string::npos)
      << out.str();
}

TEST_F(EconomySaveTest, EveryCardIdHasACardAndANewPlayerRidesTheDefaults) {
  engine::LogCapture log;
  ASSERT_TRUE(db_.LoadFolder(fs::path(FLIPRIDE_SOURCE_DIR) / "assets")) << db_.FailureLine();
  // Before the card service runs (a track ride starts no core) the bike
  // rides with its own cosmetics.
  const flipride::IGameCardService* cards = flipride::Port<flipride::IGameCardService>::Current();
  ASSERT_NE(cards, nullptr);
  const auto* striker = db_.Find<engine::Prefab>("bike/vehicles/Vehicle_Striker");
  ASSERT_NE(striker, nullptr);
  ASSERT_NE(cards->SelectedVehicleCard(), nullptr);
  EXPECT_EQ(cards->SelectedVehicleCard()->GetItem(0), striker->root());
  ASSERT_NE(cards->SelectedTrailCard(), nullptr);

  auto* core = db_.Find<ZK::Core>("Core");
  ASSERT_NE(core, nullptr);
  core->Initialize();
  ASSERT_TRUE(core->IsInitialized());
  flipride::GameCardService* service = flipride::GameCardService::Instance();
  ASSERT_NE(service, nullptr);

  // One card for every member but Invalid; every cosmetic card shows an
  // item at each rank.
  for (const auto& entry : engine::EnumNames<CardID>().entries) {
    if (entry.value == CardID::Invalid) continue;
    SCOPED_TRACE(std::string(entry.name));
    ZK::CardSystem::ICard& card = service->GetCard(entry.value);
    EXPECT_EQ(card.ID(), entry.value);
    if (dynamic_cast<flipride::IRankCard*>(&card)) {
      EXPECT_EQ(card.MaxCards(), 24u);
      auto* game = dynamic_cast<flipride::IGameCard*>(&card);
      ASSERT_NE(game, nullptr);
      EXPECT_GE(game->GameAsset()->world, 1);
      EXPECT_LE(game->GameAsset()->world, 3);
    }
  }
  EXPECT_EQ(ZK::CardSystem::CardDatabase::Instance()->Count(), engine::EnumNames<CardID>().entries.size() - 1);

  // Then it reads the equipped defaults through the same port.
  ASSERT_NE(cards->SelectedVehicleCard(), nullptr);
  EXPECT_EQ(cards->SelectedVehicleCard()->GetItem(0), striker->root());
  ASSERT_NE(cards->SelectedTrailCard(), nullptr);
  EXPECT_EQ(cards->SelectedTrailCard()->GetItem(3), db_.Find<engine::Prefab>("bike/trails/Trail_Neon")->root());
  ASSERT_NE(cards->SelectedColorCard(), nullptr);
  EXPECT_EQ(cards->SelectedColorCard()->GetItem(0)->name(), "bike/colors/BikeColor_Ember");
  EXPECT_NE(cards->SelectedColorCard()->GetItem(3), cards->SelectedColorCard()->GetItem(0));
  // The world map counts the five default ranks of world 1.
  const flipride::ICardRankProgress* progress = flipride::Port<flipride::ICardRankProgress>::Current();
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->GetRanksUnlockedInWorld(0), 5);
  EXPECT_GT(progress->GetRanksAvailableInWorld(1), 0);

  // The run boosters read the booster card.
  flipride::IBoosterCards* boosters = flipride::Port<flipride::IBoosterCards>::Current();
  ASSERT_NE(boosters, nullptr);
  EXPECT_EQ(boosters->Total(flipride::BoosterID::SoftGemDoubler), 0u);
  flipride::BoosterCardCollection::Instance()->GetCard(CardID::BST_Endless_SoftGemDouble).Add(2, "Shop");
  EXPECT_EQ(boosters->Total(flipride::BoosterID::SoftGemDoubler), 2u);
  EXPECT_GT(boosters->BoosterTimeLeft(flipride::BoosterID::SoftGemDoubler).TotalMinutes(), 59.0);
  EXPECT_NE(boosters->CardAsset(flipride::BoosterID::SoftGemDoubler), nullptr);

  core->Save();
  core->Shutdown();
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0u);
  std::ostringstream out, err;
  ASSERT_EQ(flipride::RunSaveCommand({"dump"}, folder_.str(), out, err), 0) << err.str();
  const std::string dump = out.str();
  EXPECT_NE(dump.find("Cards  (record, version 2)\n<GameCardServiceSaveData>\n  <collections>"), std::string::npos)
      << dump;
  for (const char* record :
       {"VehicleCardSaveData id=\"VCL_Trovik\" total=\"0\"", "VehicleColorCardSaveData id=\"COL_Default\" total=\"0\"",
        "VehicleTrailCardSaveData id=\"VFX_Trail_Default\" total=\"0\"",
        "VehicleDeathCardSaveData id=\"VFX_Death_Default\" total=\"0\"",
        "VehicleLandingCardSaveData id=\"VFX_Landing_Default\" total=\"0\"",
        "BoosterCardSaveData id=\"BST_Endless_SoftGemDouble\" total=\"2\""}) {
    EXPECT_NE(dump.find(record), std::string::npos) << record;
  }
  EXPECT_NE(dump.find("<vehicleID>Trovik</vehicleID>"), std::string::npos);
}

}  // namespace
