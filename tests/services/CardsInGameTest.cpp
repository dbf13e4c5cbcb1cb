// Cards in the shipped game: the cards equipped through the card service are
// what the bike rides with in a run, and the requirement table in the save
// follows the current one once the game scene's A/B dimensions are up.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/CardEquip.h"
#include "core/lifecycle/Core.h"
#include "core/save/SecureStorage.h"
#include "economy/cards/GameCardService.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/object/Transform.h"
#include "engine/platform/Log.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/player/PlayerVehicle.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/RunsTracker.h"
#include "services/ShippedGame.h"
#include "services/analytics/CustomDimensions.h"
#include "support/TempDataFolder.h"

namespace {

// The folder is a fixture member, so it outlives the games made in a test body, and two games in
// one test share the same save.
class EquippedCardsInARunTest : public ::testing::Test {
 protected:
  testsupport::TempDataFolder folder_{"equippedcards"};
};

TEST_F(EquippedCardsInARunTest, TheBikeRidesWithTheCardsEquippedThroughTheService) {
  // Capturing starts before the game is made, so errors logged while it loads count too.
  engine::LogCapture log;
  servicestest::ShippedGame game;
  ASSERT_TRUE(game.loaded());
  // Asked for before Start, so the cards are already equipped when the first run builds the bike.
  flipride::CardEquip::EquipOnStart({"VCL_3_Razor", "VFX_Trail_Laser", "COL_Reactor"});
  game.Start();
  ASSERT_TRUE(game.StepUntilWritten("run started (1)", 1, 60 * 120));
  game.engine().StepFrames(30);

  const flipride::GameCardService* service = flipride::GameCardService::Instance();
  ASSERT_NE(service, nullptr);
  // The service's selection is checked before the model, which separates a failed equip from a
  // bike built without regard to it.
  EXPECT_EQ(service->SelectedVehicleID(), ZK::CardSystem::VehicleID::Razor);
  EXPECT_EQ(service->SelectedTrailID(), ZK::CardSystem::TrailEffectID::Laser);
  auto* state = engine::AssetDatabase::Main().Find<flipride::PlayerState>("PlayerState");
  ASSERT_TRUE(state && state->HasPlayer());
  const flipride::PlayerVehicle* model = state->GetPlayer()->CarVisuals();
  ASSERT_NE(model, nullptr);
  // A spawned copy carries its prefab's name with "(Clone)" added, so the name tells which card's
  // model is being ridden.
  EXPECT_EQ(model->gameObject()->name(), "VCL_3_Razor(Clone)");
  ASSERT_NE(model->TrailSocket(), nullptr);
  // The socket may hold other children as well, so all of them are searched for the trail.
  bool laser = false;
  for (const engine::Transform* child : model->TrailSocket()->children()) {
    laser = laser || child->gameObject()->name() == "VFX_Trail_Laser(Clone)";
  }
  EXPECT_TRUE(laser) << "no laser trail at the trail socket";
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0u);
}

TEST_F(EquippedCardsInARunTest, TheSavedRequirementTableFollowsTheCurrentOneWhileTheGameSceneIsUp) {
  servicestest::ShippedGame game;
  ASSERT_TRUE(game.loaded());
  auto* settings = engine::AssetDatabase::Main().Find<flipride::GameCardSettings>("GameCardSettings");
  ASSERT_NE(settings, nullptr);
  const std::vector<std::uint32_t> current{0, 3, 8, 20};
  // Changed on the loaded settings asset before Start, so the game runs with this table as the
  // current one from the beginning.
  settings->cardsNeeded = current;
  game.Start();
  // The dimension handler checked next comes with the game scene, so waiting for the core alone
  // would be too early.
  ASSERT_TRUE(game.StepUntilWritten("scene loaded: MainGame | loaded: MarmoSplash, Menu, MainGame", 1, 60 * 60));
  ASSERT_NE(flipride::GameDimensionHandler::Instance(), nullptr);
  // Saved while the scene is up; the table the service then reports as the old one has to equal
  // the current one.
  ZK::Core::Instance()->Save();
  const flipride::GameCardService* service = flipride::GameCardService::Instance();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->GetOldCardRequirements(), current);
}

// The all-items milestones are sent once per player; their sent flags live in
// the runs tracker's record. A start whose tracker record cannot be read
// counts each milestone the player's cards show reached as sent.
TEST_F(EquippedCardsInARunTest, AMilestoneReachedBeforeTheRunsTrackersRecordWasLostCountsAsSent) {
  {
    // The first start only builds up progress. Its block ends before the store below is opened, so
    // the game is gone by the time its save is edited.
    servicestest::ShippedGame game;
    ASSERT_TRUE(game.loaded());
    game.Start();
    ASSERT_TRUE(
        game.engine().StepUntil([] { return ZK::Core::Instance() && ZK::Core::Instance()->IsInitialized(); }, 60 * 30));
    flipride::GameCardService* service = flipride::GameCardService::Instance();
    ASSERT_NE(service, nullptr);
    for (ZK::CardSystem::CardType type : flipride::GameCardService::COSMETIC_CARD_TYPES) {
      ZK::CardSystem::ICardCollection* collection = nullptr;
      ASSERT_TRUE(service->MetaCollection()->TryGetValue(type, collection));
      // The predicate accepts everything, so each base card of the cosmetic types is raised; one
      // left behind would keep the milestone from being reached.
      for (ZK::CardSystem::ICard* card : collection->SelectBaseCards([](const auto&) { return true; })) {
        card->Add(24, "Chests");
      }
    }
    // Confirms that 24 copies of each card really reach the highest milestone; without it the
    // later checks could fail for the wrong reason.
    ASSERT_TRUE(service->IsAllItemAtLeastWithRarity(ZK::CardSystem::CardRarity::Legendary));
    // Written explicitly, because the second start knows only what is in the save.
    ASSERT_TRUE(ZK::Core::Instance()->save.SaveGame());
  }
  {
    // The tracker's record is damaged between the two starts.
    ZK::SaveSystem::SecureStorage store;
    store.Initialize();
    // Makes sure the record exists under this key, so the next line damages a real record and does
    // not just add an unused one.
    ASSERT_TRUE(store.HasKey("RunsTracker"));
    // Only this one entry is replaced; the cards stay readable, and the milestones are worked out
    // again from them.
    store.SetString("RunsTracker", "%%not a record");
    ASSERT_TRUE(store.Save(true));
  }
  servicestest::ShippedGame game;
  ASSERT_TRUE(game.loaded());
  game.Start();
  ASSERT_TRUE(
      game.engine().StepUntil([] { return ZK::Core::Instance() && ZK::Core::Instance()->IsInitialized(); }, 60 * 30));
  flipride::RunsTracker* tracker = game.runState()->AnalyticsRunsTracker();
  ASSERT_NE(tracker, nullptr);
  // Proves that the second start met the unreadable record. Had it loaded normally, the flags
  // below could simply have come from the save.
  ASSERT_TRUE(tracker->LastLoadError());
  // Cards that are all at least Legendary also meet Rare and Epic, so all three milestones must
  // count as sent.
  for (const auto rarity :
       {ZK::CardSystem::CardRarity::Rare, ZK::CardSystem::CardRarity::Epic, ZK::CardSystem::CardRarity::Legendary}) {
    SCOPED_TRACE(static_cast<int>(rarity));
    EXPECT_TRUE(tracker->HasAlreadySentAnalyticsEventForAllItemRarity(rarity));
  }
}

}  // namespace
