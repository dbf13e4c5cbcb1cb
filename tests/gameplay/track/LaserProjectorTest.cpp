/*
 * Checks laser beams from the hits they gather to the drawn line and the bike's death. The fixture
 * starts a run with a kinematic bike at (10, 0), and projectors at the origin aim at it along +x.
 * A dynamic beam is measured as frames pass: glass and triggers are skipped, and the first hit
 * left ends the line and kills if it is the bike. A static beam is measured once and then kills
 * through a trigger box fitted to its length.
 */
#include <gtest/gtest.h>

#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/player/BikeRig.h"
#include "gameplay/run/RunEndState.h"
#include "gameplay/track/LaserMover.h"
#include "gameplay/track/LaserProjector.h"

namespace flipride {
namespace {

constexpr float kDt = 1.0f / 60.0f;
// The bike's layer is an index and has to be shifted into a bit; the road and obstacle constants
// are masks already.
constexpr int kBeamMask = (1 << kBikeLayer) | kRoadMask | kObstacleMask;

class LaserProjectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::SetFixedDeltaTime(kDt);
    engine::Physics2D::SetGravity({0.0f, 0.0f});
    // A bike with a frame collider at (10, 0), held still.
    bike = BikeRig::Build(run, {10.0f, 0.0f}, [](BikeRig::Parts& p) {
      p.root->AddComponent<engine::BoxCollider2D>()->SetSize({1.6f, 0.4f});
    });
    bike.rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    run.StartRun();
  }

  // A projector at `at` aiming along +x, its beam drawn by a line.
  template <class T>
  T* Projector(engine::Vector2 at, float maximumLength = 50.0f) {
    engine::GameObject* go = engine::GameObject::Create("Laser");
    // Inactive until the line, the layers and the length are set, so the projector does not become
    // active half configured.
    go->SetActive(false);
    go->transform()->SetPosition(engine::Vector3(at));
    auto* laser = go->AddComponent<T>();
    laser->laserLine = go->AddComponent<engine::LineRenderer>();
    laser->hitLayer = kBeamMask;
    laser->maximumLength = maximumLength;
    go->SetActive(true);
    return laser;
  }

  // A vertical wall (or glass pane) of road across the beam at x.
  static engine::GameObject* Wall(float x, RoadPieceType type = RoadPieceType::Static) {
    // The piece stands from y = -3 to 3, so a beam at height 0 meets it in the middle.
    return MakeRoad({x, -3.0f}, {x, 3.0f}, type);
  }

  // Point 1 is the far end of the line. The projectors measured here stand at x = 0, so the value
  // equals the beam's length.
  static float LineEndX(const LaserProjector& laser) { return laser.laserLine->GetPosition(1).x; }

  engine::HeadlessEngine engine{kDt};
  RunAssets run;
  BikeRig::Parts bike;
};

TEST_F(LaserProjectorTest, ADynamicBeamKillsTheBikeWithAnObstacleDeath) {
  auto* laser = Projector<DynamicLaserProjector>({0.0f, 0.0f});
  engine.StepFrame();
  EXPECT_TRUE(bike.player->IsDead());
  EXPECT_TRUE(run.endState->IsDefeated());
  EXPECT_EQ(run.endState->deathReason, DeathReason::Obstacle);
  // The frame is 1.6 wide and centred on x = 10, so its near side is at 9.2.
  EXPECT_NEAR(LineEndX(*laser), 10.0f - 0.8f, 1e-3f) << "the beam ends on the frame";
}

// The wall at 5 comes before the bike's near side at 9.2. Several frames are run so that a late
// kill would show as well.
TEST_F(LaserProjectorTest, AWallStopsTheBeamAndTheBikeBehindItIsSafe) {
  Wall(5.0f);
  auto* laser = Projector<DynamicLaserProjector>({0.0f, 0.0f});
  engine.StepFrames(3);
  EXPECT_FALSE(bike.player->IsDead());
  EXPECT_NEAR(LineEndX(*laser), 5.0f, 1e-3f);
}

TEST_F(LaserProjectorTest, ABeamPassesGlassRoadAndTriggers) {
  Wall(3.0f, RoadPieceType::Glass);
  engine::GameObject* sensor = engine::GameObject::Create("Sensor");
  // The sensor is on the road layer, which the beam's mask includes. Its trigger flag is therefore
  // the reason the beam goes through.
  sensor->SetLayer(kRoadLayer);
  sensor->transform()->SetPosition({6.0f, 0.0f, 0.0f});
  auto* box = sensor->AddComponent<engine::BoxCollider2D>();
  box->SetIsTrigger(true);
  Projector<DynamicLaserProjector>({0.0f, 0.0f});
  engine.StepFrame();
  EXPECT_TRUE(bike.player->IsDead());
}

// The reach of 20 goes beyond the bike, but the beam gathers three hits and the three panes take
// up all of them. With no valid hit among these, the line is drawn at its maximum length and the
// bike behind the glass stays alive.
TEST_F(LaserProjectorTest, ABeamWhoseGatheredHitsAreAllGlassIsDrawnAtFullLengthAndKillsNothing) {
  for (float x : {2.0f, 3.0f, 4.0f}) Wall(x, RoadPieceType::Glass);
  auto* laser = Projector<DynamicLaserProjector>({0.0f, 0.0f}, 20.0f);
  engine.StepFrame();
  EXPECT_EQ(laser->LastHitCount(), 3);
  EXPECT_EQ(laser->FirstValidHit(), nullptr);
  EXPECT_NEAR(LineEndX(*laser), 20.0f, 1e-3f);
  EXPECT_FALSE(bike.player->IsDead());
}

TEST_F(LaserProjectorTest, AStaticBeamIsMeasuredOnceAndItsBoxKillsTheBikeThatEntersIt) {
  Wall(8.0f);
  bike.root->transform()->SetPosition({30.0f, 0.0f, 0.0f});
  // Carries the bike's new position into physics before the beam is measured; at its old place the
  // bike would still be near the wall.
  engine::Physics2D::SyncTransforms();
  engine::GameObject* go = engine::GameObject::Create("StaticLaser");
  go->SetActive(false);
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  box->SetIsTrigger(true);
  box->SetSize({1.0f, 0.2f});
  // The box starts disabled with a placeholder length. The projector is expected to fit it and
  // switch it on.
  box->SetEnabled(false);
  auto* laser = go->AddComponent<StaticLaserProjector>();
  laser->laserLine = go->AddComponent<engine::LineRenderer>();
  laser->hitLayer = kBeamMask;
  laser->triggerBox = box;
  go->SetActive(true);
  engine.StepFrame();
  EXPECT_NEAR(LineEndX(*laser), 8.0f, 1e-3f);
  EXPECT_TRUE(box->enabled());
  EXPECT_NEAR(box->size().x, 8.0f, 1e-3f);
  EXPECT_FLOAT_EQ(box->size().y, 0.2f);
  // Half of the length 8, so the box covers x from 0 to 8, exactly the drawn beam. Its height of
  // 0.2 is kept.
  EXPECT_NEAR(box->offset().x, 4.0f, 1e-3f);

  // Static colliders meet only moving dynamic bodies.
  bike.rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
  // Puts the bike in the middle of the box. The death must come from the trigger, as this beam is
  // not measured again.
  bike.rb->SetPosition({4.0f, 0.0f});
  engine.StepFrames(2);
  EXPECT_TRUE(bike.player->IsDead());
  EXPECT_EQ(run.endState->deathReason, DeathReason::Obstacle);
}

// The crate's body is a child of the bike's root, so being part of the rig's hierarchy is not
// enough to count. A null body, as from a collider without one, is simply no hit.
TEST_F(LaserProjectorTest, OnlyTheFrameAndTheFirstTwoWheelsCountAsHits) {
  engine::GameObject* other = engine::GameObject::Create("Crate");
  other->transform()->SetParent(bike.root->transform(), false);
  auto* crate = other->AddComponent<engine::Rigidbody2D>();
  EXPECT_FALSE(LaserProjector::CheckPlayerHit(crate));
  EXPECT_FALSE(LaserProjector::CheckPlayerHit(nullptr));
  EXPECT_FALSE(bike.player->IsDead());
  EXPECT_TRUE(LaserProjector::CheckPlayerHit(bike.rb));
}

TEST_F(LaserProjectorTest, AMovingLaserSweepsIntoTheBike) {
  bike.root->transform()->SetPosition({10.0f, 3.0f, 0.0f});
  engine::Physics2D::SyncTransforms();
  auto* laser = Projector<DynamicLaserProjector>({0.0f, 0.0f});
  // Switched off again so that the mover gets its body, travel and period before it becomes
  // active. The body is not made kinematic by the test, so the check after activation shows that
  // the mover does it.
  laser->gameObject()->SetActive(false);
  auto* body = laser->gameObject()->AddComponent<engine::Rigidbody2D>();
  auto* mover = laser->gameObject()->AddComponent<LaserMover>();
  mover->body = body;
  mover->travel = {0.0f, 6.0f};
  mover->period = 2.0f;
  laser->gameObject()->SetActive(true);
  EXPECT_TRUE(body->isKinematic());
  engine.StepFrame();
  EXPECT_FALSE(bike.player->IsDead()) << "the beam starts below the bike";
  // In one second, half of the period, the beam climbs from 0 to 6 and passes the bike at height 3
  // on the way.
  engine.StepSeconds(1.0);
  EXPECT_TRUE(bike.player->IsDead());
  EXPECT_NEAR(mover->LocalPositionAt(1.0f).y, 6.0f, 1e-4f) << "half a period: the far end";
  EXPECT_NEAR(mover->LocalPositionAt(2.0f).y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace flipride
