// Every reward that the shipped progression and event content pays, read
// from the content files and checked against the shipped game started from
// the assets folder: the reward kind exists and its extra data names what
// the kind needs (a box, a card, a cosmetic card type, a world), and the
// rank track promises its cards to the random-card draws and opens worlds 1
// and 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/NeighbourConnections.h"
#include "app/RegisterGameTypes.h"
#include "core/lifecycle/Core.h"
#include "economy/cards/CardIDMath.h"
#include "economy/cards/ICardService.h"
#include "economy/drops/RandomCardDropper.h"
#include "economy/lootboxes/LootboxService.h"
#include "economy/rewards/RewardExtraData.h"
#include "economy/rewards/Rewards.h"
#include "economy/rewards/UnlockRewardAsset.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/platform/Log.h"
#include "support/TempDataFolder.h"

namespace {

namespace fs = std::filesystem;
using ZK::CardSystem::CardID;
using ZK::CardSystem::CardType;

// One reward as the content writes it. The meaning of extraData depends on the id, and where is
// the file name, kept so that a failure can say which file to look in.
struct ContentReward {
  std::string where;
  std::string id;
  std::string extraData;
};

// Walks the whole tree and takes any object with a string rewardID as a reward, so it needs no
// knowledge of each file's layout. It goes on into a reward's own children too, which finds
// rewards nested in rewards. A missing extraData becomes empty text.
void Collect(const nlohmann::json& node, const std::string& where, std::vector<ContentReward>& out) {
  if (node.is_object()) {
    if (node.contains("rewardID") && node["rewardID"].is_string()) {
      out.push_back({where, node["rewardID"], node.value("extraData", std::string())});
    }
    for (const auto& [key, value] : node.items()) Collect(value, where, out);
  } else if (node.is_array()) {
    for (const auto& value : node) Collect(value, where, out);
  }
}

// A file that is not valid JSON makes parse() throw, which fails the test instead of silently
// skipping that file's rewards.
std::vector<ContentReward> ContentRewards() {
  std::vector<ContentReward> rewards;
  const fs::path assets = fs::path(FLIPRIDE_SOURCE_DIR) / "assets";
  for (const char* folder : {"progression", "events"}) {
    for (const auto& entry : fs::recursive_directory_iterator(assets / folder)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      Collect(nlohmann::json::parse(in), entry.path().filename().string(), rewards);
    }
  }
  return rewards;
}

// The card types that an "Unlock Random Card" reward may name; Invalid is not among them.
bool IsCosmetic(CardType type) {
  return type == CardType::Vehicle || type == CardType::VehicleColor || type == CardType::VehicleTrail ||
         type == CardType::VehicleDeath || type == CardType::VehicleLanding;
}

// What is wrong with the reward's extra data for its kind; empty when
// nothing is.
std::string ExtraDataFault(const ContentReward& r) {
  // The checks ask the running game's services, so the core must be started before this is called.
  if (r.id == "Lootbox") {
    return ZK::LootBoxing::LootboxService::Find(r.extraData) ? "" : "no box " + r.extraData;
  }
  if (r.id == "Card" || r.id == "Unlock Card") {
    CardID id = CardID::Invalid;
    if (!flipride::CardIDRewardData::TryParse(r.extraData, id)) return "no card id";
    // An unknown card is reported by an exception; catching it here turns it into a text, so the
    // loop over the rewards goes on and names every bad one.
    try {
      ZK::CardSystem::ICardService::Instance()->GetCard(id);
    } catch (const std::exception&) {
      return "no card " + r.extraData;
    }
    return "";
  }
  if (r.id == "Unlock Random Card") {
    CardType type = CardType::Invalid;
    const bool parsed = flipride::UnlockRandomCardRewardData::TryParse(r.extraData, type);
    return parsed && IsCosmetic(type) ? "" : "no cosmetic card type";
  }
  if (r.id == "UnlockReward") {
    flipride::UnlockRewardDataType data;
    const bool parsed = flipride::UnlockRewardData::TryParse(r.extraData, data);
    // The data must both parse and name a world to open: world 2 passes, world 3 is a fault.
    return parsed && data.ShowWorld() && data.worldID >= 1 && data.worldID <= 2 ? "" : "no world 1 or 2";
  }
  // Other kinds have no rule for their extra data here; whether the kind itself exists is checked
  // by the caller.
  return "";
}

// Starts the shipped game's core from the real assets folder, with the data of the run kept in a
// temporary one.
class RewardContentTest : public ::testing::Test {
 protected:
  // The types are registered before the folder is loaded, since the database builds its objects
  // through this registry.
  RewardContentTest() : db_(types_) {
    flipride::RegisterGameTypes(types_);
    flipride::ConnectNeighbours();
  }
  // The core belongs to the database, so it is only shut down here, not deleted, and that happens
  // while the database still exists.
  ~RewardContentTest() override {
    if (core_) core_->Shutdown();
    flipride::DisconnectNeighbours();
  }
  void StartShippedCore() {
    ASSERT_TRUE(db_.LoadFolder(fs::path(FLIPRIDE_SOURCE_DIR) / "assets")) << db_.FailureLine();
    core_ = db_.Find<ZK::Core>("Core");
    ASSERT_NE(core_, nullptr);
    core_->Initialize();
    ASSERT_TRUE(core_->IsInitialized());
  }

  testsupport::TempDataFolder folder_{"rewardcontent"};
  // Declared before db_, which is constructed from it.
  engine::TypeRegistry types_;
  engine::AssetDatabase db_;
  ZK::Core* core_ = nullptr;
};

TEST_F(RewardContentTest, EveryPaidRewardNamesAKindAndWhatItsKindNeeds) {
  // Captures from before the start, so that errors logged while the assets load and the core
  // starts count as well.
  engine::LogCapture log;
  StartShippedCore();
  const std::vector<ContentReward> rewards = ContentRewards();
  std::map<std::string, int> kinds;
  for (const ContentReward& r : rewards) {
    SCOPED_TRACE(r.where + ": " + r.id + " " + r.extraData);
    EXPECT_NE(flipride::Rewards::Instance()->Find(ZK::RewardID(r.id)), nullptr) << "no such reward kind";
    EXPECT_EQ(ExtraDataFault(r), "");
    ++kinds[r.id];
  }
  // The content pays more than currencies.
  for (const char* kind : {"Lootbox", "Card", "Unlock Card", "Unlock Random Card", "Random Card", "UnlockReward"}) {
    // A kind that never turned up reads as 0 from the map and fails, which also catches a scan
    // that found no rewards at all.
    EXPECT_GT(kinds[kind], 0) << kind;
  }
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0u);
}

// The promised cards are compared in order, so moving a card to another place in the list fails
// the test just as removing one does.
TEST_F(RewardContentTest, TheRankTrackPromisesItsCardsAndOpensTheWorldsAtRanksFiveAndNine) {
  StartShippedCore();
  const std::vector<CardID>& promised = ZK::LootBoxing::RandomCardDropper::CardsToBeUnlocked();
  EXPECT_EQ(promised, (std::vector<CardID>{CardID::VCL_Wispa, CardID::COL_Fire, CardID::VCL_TrailScout,
                                           CardID::VCL_Arrowhead, CardID::VFX_Trail_Fire}));
  std::ifstream in(fs::path(FLIPRIDE_SOURCE_DIR) / "assets/progression/RankTrack.json");
  const nlohmann::json track = nlohmann::json::parse(in);
  std::map<std::int32_t, std::uint32_t> worldRank;
  for (const auto& step : track["steps"]) {
    if (step["rewardID"] != "UnlockReward") continue;
    const flipride::UnlockRewardDataType data = flipride::UnlockRewardAsset::GetExtraData(step["extraData"]);
    // A step's required value is one less than the rank that pays it: 4 gives rank 5 for world 1,
    // and 8 gives rank 9 for world 2. If two steps opened the same world, the later one would
    // stand.
    worldRank[data.worldID] = step["required"].get<std::uint32_t>() + 1;
  }
  EXPECT_EQ(worldRank, (std::map<std::int32_t, std::uint32_t>{{1, 5}, {2, 9}}));
}

}  // namespace
