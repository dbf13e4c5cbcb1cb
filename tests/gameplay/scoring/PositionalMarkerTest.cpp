/*
 * Checks when a marker placed at an x along the road is hidden, when it settles on the road
 * surface and when it disappears. The fixture wires a road manager, a game manager and a bare bike
 * into one run state and player pair, and the markers get both. A test lays road lines with
 * Road(), adds markers with Marker(), then moves the bike with RideTo(), which steps one frame so
 * the marker reacts before the next expectation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/EdgeCollider2D.h"
#include "gameplay/RunTestSupport.h"
#include "gameplay/boot/ScreensPorts.h"
#include "gameplay/player/Player.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/scoring/PositionalMarker.h"
#include "gameplay/track/RoadChunkManager.h"

namespace flipride {
namespace {

// The label as the marker sees it: the term it was handed.
class LabelTerm : public engine::Component, public ILocalizedText3D {
 public:
  void SetContent(const std::string& term) override { content = term; }
  std::string content;
};

// The road manager's next spawn point is its own position while it holds
// no chunks, so moving it sets how far the road is built.
class PositionalMarkerTest : public ::testing::Test {
 protected:
  PositionalMarkerTest() {
    road = engine::GameObject::Create("Road")->AddComponent<RoadChunkManager>();
    road->transform()->SetPosition(engine::Vector3(500.0f, 0.0f, 0.0f));
    // A marker is handed only the run state and the player, so the road manager hangs on the game
    // manager, and is set there before the run state takes that manager.
    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    manager->roadChunkManager = road;
    run.state.Initialize(manager);
    bike = engine::GameObject::Create("Bike")->AddComponent<Player>();
    run.player.SetPlayer(bike);
  }

  PositionalMarker* Marker(float x, std::int32_t step = 0) {
    engine::GameObject* root = engine::GameObject::Create("Marker");
    auto* marker = root->AddComponent<PositionalMarker>();
    marker->runState = &run.state;
    engine::GameObject* box = engine::GameObject::Create("Container");
    box->transform()->SetParent(root->transform());
    marker->container = box->transform();
    marker->localize = box->AddComponent<LabelTerm>();
    // Called once the references above are set, because it already fills the label and lifts the
    // container: step 0 leaves the container at local y 0, step 1 puts it at 1.
    marker->SetPositionalMarker(&run.player, x, step, "Game/DistanceMarker/Highscore");
    return marker;
  }

  // A road line on layer 6 at height y.
  static void Road(float fromX, float toX, float y) {
    engine::GameObject* go = engine::GameObject::Create("Road Piece");
    go->SetLayer(6);
    go->AddComponent<engine::EdgeCollider2D>()->SetPoints({{fromX, y}, {toX, y}});
  }

  void RideTo(float x, float y = 1.0f) {
    bike->transform()->SetPosition(engine::Vector3(x, y, 0.0f));
    engine.StepFrame();
  }

  // Declared first, so it is built before the fixture creates its first object and destroyed after
  // the other members.
  engine::HeadlessEngine engine;
  runtest::RunRig run;
  RoadChunkManager* road = nullptr;
  Player* bike = nullptr;
};

TEST_F(PositionalMarkerTest, AMarkerAtTenOrLessIsNeverShownAndTwoMarkersStackTheirLabels) {
  struct Case {
    const char* name;
    float x;
    bool shown;
  };
  // Ten itself still hides the marker; the limit is exclusive.
  for (const Case c : {Case{"negative", -3.0f, false}, Case{"at ten", 10.0f, false}, Case{"past ten", 10.5f, true}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Marker(c.x)->gameObject()->activeSelf(), c.shown);
  }
  PositionalMarker* first = Marker(120.0f, 0);
  PositionalMarker* second = Marker(90.0f, 1);
  EXPECT_FLOAT_EQ(first->transform()->position().x, 120.0f);
  EXPECT_FLOAT_EQ(first->container->localPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(second->container->localPosition().y, 1.0f);
  EXPECT_EQ(static_cast<LabelTerm*>(second->localize.Get())->content, "Game/DistanceMarker/Highscore");
}

TEST_F(PositionalMarkerTest, AMarkerSettlesOnTheRoadOnceTheBikeIsNearAndTheRoadBuiltAndGoesOnceTheBikeIsPast) {
  Road(0.0f, 200.0f, 3.0f);
  road->transform()->SetPosition(engine::Vector3(45.0f, 0.0f, 0.0f));
  PositionalMarker* marker = Marker(50.0f);
  // The Ref turns false once the object is destroyed, which a plain pointer could not show.
  engine::Ref<engine::GameObject> object = marker->gameObject();
  // 21 units before the marker at 50: too far for it to look for the road.
  RideTo(29.0f);
  EXPECT_FLOAT_EQ(marker->transform()->position().y, 0.0f) << "the bike is still far away";
  // Ten units away is near enough, but the road is built only to 45, short of the marker's 50.
  RideTo(40.0f);
  EXPECT_FALSE(marker->didPosition) << "the road does not reach the marker yet";
  road->transform()->SetPosition(engine::Vector3(120.0f, 0.0f, 0.0f));
  RideTo(41.0f);
  EXPECT_TRUE(marker->didPosition);
  EXPECT_FLOAT_EQ(marker->transform()->position().y, 3.0f);
  // Exactly 20 units past the marker it still exists; at 70.5 it goes, and the extra frame lets
  // the removal take effect.
  RideTo(70.0f);
  EXPECT_TRUE(object);
  RideTo(70.5f);
  engine.StepFrame();
  EXPECT_FALSE(object);
}

TEST_F(PositionalMarkerTest, OverAGapAMarkerRidesAtTheBikesHeightUntilTheBikeHasPassed) {
  Road(0.0f, 45.0f, 0.0f);
  Road(55.0f, 200.0f, 0.0f);
  PositionalMarker* marker = Marker(50.0f);
  // The ray at x = 50 falls into the gap between 45 and 55, so the look is done without a place
  // being found.
  RideTo(35.0f, 2.0f);
  EXPECT_TRUE(marker->didRaycast);
  EXPECT_FALSE(marker->didPosition);
  RideTo(45.0f, 4.0f);
  EXPECT_FLOAT_EQ(marker->transform()->position().y, 4.0f);
  // Level with the marker does not count as past, so it still follows the bike.
  RideTo(50.0f, 5.0f);
  EXPECT_FLOAT_EQ(marker->transform()->position().y, 5.0f);
  RideTo(51.0f, 6.0f);
  EXPECT_TRUE(marker->didPosition);
  // The height stays at 5 from the frame before; the bike's 6 is no longer taken over.
  EXPECT_FLOAT_EQ(marker->transform()->position().y, 5.0f);
}

}  // namespace
}  // namespace flipride
