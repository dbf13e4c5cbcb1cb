// The bonus ride of the shipped game: the bike comes out of a portal onto a
// road in the ride's own colours with gems on it, and rides into a portal
// again at the end.
#include <gtest/gtest.h>

#include <vector>

#include "engine/asset/AssetDatabase.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/CameraRig.h"
#include "gameplay/modes/BonusMode.h"
#include "gameplay/modes/BonusModeExit.h"
#include "gameplay/modes/StandInPlayButton.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/scoring/CurrencyPickup.h"
#include "gameplay/track/RoadPiece.h"
#include "gameplay/worlds/ModeVisualSettings.h"
#include "services/ShippedGame.h"
#include "support/TempDataFolder.h"

namespace {

using flipride::BonusModeExit;

std::vector<BonusModeExit*> Portals() { return engine::FindObjectsOfType<BonusModeExit>(false); }

int GemsOnTheRoad() {
  int gems = 0;
  for (const flipride::CurrencyPickup* pickup : engine::FindObjectsOfType<flipride::CurrencyPickup>(false)) {
    if (pickup->currencyType == flipride::CurrencyType::Soft) ++gems;
  }
  return gems;
}

// The colour the static road pieces are drawn in.
std::vector<engine::Color> StaticRoadColours() {
  std::vector<engine::Color> colours;
  for (const flipride::RoadPiece* piece : engine::FindObjectsOfType<flipride::RoadPiece>(false)) {
    const engine::Renderer* renderer = piece->MeshRenderer();
    if (piece->Type() != flipride::RoadPieceType::Static || renderer == nullptr) continue;
    colours.push_back(renderer->ResolveColor(flipride::RoadPiece::kPrimaryColor).value_or(engine::Color::clear()));
  }
  return colours;
}

class BonusRideLookTest : public ::testing::Test {
 protected:
  ~BonusRideLookTest() override { flipride::StandInPlayButton::SetNextRun({}); }

  testsupport::TempDataFolder folder_{"bonusridelook"};
};

TEST_F(BonusRideLookTest, TheBikeLeavesAPortalOntoTheRidesOwnRoadWithGemsAndEntersOneAtTheEnd) {
  servicestest::ShippedGame game;
  ASSERT_TRUE(game.loaded());
  engine::AssetDatabase& db = engine::AssetDatabase::Main();
  const auto* bonusLook = db.Find<flipride::ModeVisualSettings>("BonusRideVisuals");
  const auto* worldLook = db.Find<flipride::ModeVisualSettings>("World0Visuals");
  ASSERT_TRUE(bonusLook && worldLook);
  const engine::Color road = bonusLook->staticRoadVisuals.primaryColor;
  ASSERT_NE(road, worldLook->staticRoadVisuals.primaryColor) << "the ride looks like world 0";
  ASSERT_NE(bonusLook->cameraBackgroundColor, worldLook->cameraBackgroundColor);

  flipride::StandInPlayButton::SetNextRun([](flipride::SceneSwitcher& s) { flipride::BonusMode::Play(s); });
  game.Start();
  ASSERT_TRUE(game.StepUntilWritten("run started (1)", 1, 60 * 120));
  auto* state = db.Find<flipride::PlayerState>("PlayerState");
  ASSERT_TRUE(state && state->HasPlayer());
  // A revive may make the bike anew.
  auto bikeAt = [state] { return state->GetPlayer()->transform()->position(); };

  // The entry: a portal where the bike appears, gone before the bike rides.
  std::vector<BonusModeExit*> portals = Portals();
  ASSERT_EQ(portals.size(), 1u) << "no portal at the start of the ride";
  EXPECT_NEAR(portals[0]->transform()->position().x, bikeAt().x, 0.01f);
  EXPECT_NEAR(portals[0]->transform()->position().y, bikeAt().y, 0.01f);
  ASSERT_TRUE(game.engine().StepUntil([] { return Portals().empty(); }, 60 * 5));

  // The ride's own look, and gems on its road.
  const std::vector<engine::Color> colours = StaticRoadColours();
  ASSERT_FALSE(colours.empty());
  for (const engine::Color& c : colours) EXPECT_EQ(c, road);
  const flipride::CameraRig* rig = flipride::GameManager::Instance()->cameraRig.Get();
  ASSERT_TRUE(rig && rig->MainCamera());
  EXPECT_EQ(rig->MainCamera()->backgroundColor(), bonusLook->cameraBackgroundColor);
  EXPECT_GT(GemsOnTheRoad(), 0) << "no gems on the ride's road";

  // The end: a portal at the bike where it stopped, gone when the ride is won.
  ASSERT_TRUE(game.engine().StepUntil([] { return !Portals().empty(); }, 60 * 60));
  portals = Portals();
  EXPECT_NEAR(portals[0]->transform()->position().x, bikeAt().x, 0.01f);
  ASSERT_TRUE(game.StepUntilWritten("run finished: Victory None", 1, 60 * 10));
  EXPECT_TRUE(Portals().empty());
}

}  // namespace
