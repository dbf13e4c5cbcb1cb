// The shipped core with the game's economy, started from the assets folder:
// a new player's start amounts, a grant through the shipped currency
// rewards, the analytics lines they leave, and the save as the game's store
// writes it, decoded layer by layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/NeighbourConnections.h"
#include "app/RegisterGameTypes.h"
#include "app/SaveTool.h"
#include "core/lifecycle/Core.h"
#include "core/save/SaveDataWrapper.h"
#include "core/save/SaveLayers.h"
#include "core/save/SecureStorage.h"
#include "core/save/SerializationUtility.h"
#include "core/save/XmlUtility.h"
#include "economy/currency/GameCurrencyService.h"
#include "economy/rewards/RewardDefinition.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/platform/Log.h"
#include "services/analytics/TrovikAnalytics.h"
#include "support/TempDataFolder.h"

namespace {

namespace fs = std::filesystem;

class EconomySaveTest : public ::testing::Test {
 protected:
  EconomySaveTest() : db_(types_) {
    flipride::RegisterGameTypes(types_);
    flipride::ConnectNeighbours();
    flipride::TrovikAnalytics::ClearRecentEvents();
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

  // The start amounts and the grant, as the analytics stand-in kept them.
  std::vector<std::string> lines;
  for (const std::string& line : flipride::TrovikAnalytics::RecentEvents()) {
    if (line.rfind("Event:", 0) == 0) lines.push_back(line);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{
                       R"(Event:currencySource {"currencyAmountGained":250,"placement":"Rank","currencyID":0,)"
                       R"("currencyAmountRemaining":250})",
                       R"(Event:currencySource {"currencyAmountGained":10,"placement":"Rank","currencyID":1,)"
                       R"("currencyAmountRemaining":10})",
                       R"(Event:currencySource {"currencyAmountGained":5,"placement":"Gift","currencyID":1,)"
                       R"("currencyAmountRemaining":15})"}));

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
            "</bonus><star><value>0</value></star><ticket><value>0</value></ticket></Currencies>");

  // The game's own save tool shows the same record.
  std::ostringstream out, err;
  ASSERT_EQ(flipride::RunSaveCommand({"dump"}, folder_.str(), out, err), 0) << err.str();
  EXPECT_NE(out.str().find("Currencies  (record, version 1)\n<Currencies>\n  <soft>\n    <value>250</value>"),
            std::string::npos)
      << out.str();
}

}  // namespace
