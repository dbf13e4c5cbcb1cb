#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "gameplay/player/BikeRig.h"

namespace flipride {
namespace {

constexpr float kDt = 0.02f;

TEST(MagnetAnglesTest, FanSortedByAbsoluteAngle) {
  using V = std::vector<float>;
  EXPECT_EQ(PlayerMagnetismChecker::BuildAngles(5, 180.0f), (V{0.0f, -45.0f, 45.0f, -90.0f, 90.0f}));
  EXPECT_EQ(PlayerMagnetismChecker::BuildAngles(2, 90.0f), (V{-45.0f, 45.0f}));
  // One ray has no spacing to divide: it sits at the start of the fan.
  EXPECT_EQ(PlayerMagnetismChecker::BuildAngles(1, 180.0f), (V{-90.0f}));
  EXPECT_TRUE(PlayerMagnetismChecker::BuildAngles(0, 180.0f).empty());
  EXPECT_TRUE(PlayerMagnetismChecker::BuildAngles(-3, 180.0f).empty());
}

// A frame with two free wheel bodies and the magnetism checker, in zero
// gravity, over whatever road the test lays.
class MagnetismTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::SetFixedDeltaTime(kDt);
    engine::Physics2D::SetGravity({0.0f, 0.0f});
  }

  void Build(engine::Vector2 frontAt, engine::Vector2 backAt, int resolution = 5) {
    bike = BikeRig::Build(run, {0.0f, 10.0f}, [&](BikeRig::Parts& p) {
      auto wheel = [&](const char* name, engine::Vector2 at) {
        auto* go = engine::GameObject::Create(name);
        go->SetLayer(kBikeLayer);
        go->transform()->SetPosition({at.x, at.y, 0.0f});
        auto* rb = go->AddComponent<engine::Rigidbody2D>();
        rb->SetUseAutoMass(false);
        rb->SetMass(1.0f);
        rb->SetGravityScale(1.0f);
        return rb;
      };
      magnet = p.root->AddComponent<PlayerMagnetismChecker>();
      magnet->raycastResolution = resolution;
      magnet->magneticMask = kRoadMask;
      magnet->magneticGravityScale = 0.25f;
      magnet->forceCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
      magnet->speedDragCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
      magnet->frontWheel = wheel("Front", frontAt);
      magnet->backWheel = wheel("Back", backAt);
      magnet->frameRigidbody = p.rb;
      magnet->input = p.input;
      magnet->movement = p.movement;
      magnet->collisionCheck = p.checker;
      p.rb->SetDrag(0.5f);
      p.player->magnetismChecker = magnet;
    });
  }

  // Box2D damps after the forces: v = (v + F dt / m) / (1 + dt drag).
  static float Damped(float dv, float drag) { return dv / (1.0f + kDt * drag); }

  engine::Vector2 StepFrontVelocityChange() {
    const engine::Vector2 before = magnet->frontWheel->velocity();
    magnet->OnPhysicsStep();
    engine::Physics2D::Simulate(kDt);
    return magnet->frontWheel->velocity() - before;
  }

  engine::HeadlessEngine engine{kDt};
  RunAssets run;
  BikeRig::Parts bike;
  PlayerMagnetismChecker* magnet = nullptr;
};

TEST_F(MagnetismTest, AWheelNearMagneticRoadIsPulledByTheCurve) {
  MakeRoad({-20.0f, 0.0f}, {20.0f, 0.0f}, RoadPieceType::Magnetic);
  Build({0.0f, 1.0f}, {0.0f, 50.0f});
  const engine::Vector2 dv = StepFrontVelocityChange();
  // distance 1 grades to (1 - 0.1) / 3.9; strength 250 + 750 * (1 - grade).
  const float grade = 0.9f / 3.9f;
  const float strength = 250.0f + 750.0f * (1.0f - grade);
  EXPECT_NEAR(dv.x, 0.0f, 1e-3f);
  EXPECT_NEAR(dv.y, Damped(-strength * kDt, 3.0f), 1e-2f);
  EXPECT_TRUE(magnet->IsBeingAttracted());
  EXPECT_FLOAT_EQ(magnet->frontWheel->gravityScale(), 0.25f);
  EXPECT_FLOAT_EQ(bike.rb->gravityScale(), 0.25f);
  // The far wheel keeps the defaults taken at creation.
  EXPECT_FLOAT_EQ(magnet->backWheel->gravityScale(), 1.0f);
  EXPECT_FLOAT_EQ(magnet->backWheel->drag(), 0.5f);
}

TEST_F(MagnetismTest, ACloseHitReadsTheCurveStartAndTheRayEndItsEnd) {
  MakeRoad({-20.0f, 0.0f}, {20.0f, 0.0f}, RoadPieceType::Magnetic);
  struct Case {
    float height;
    float expected;  // velocity change along y
  };
  // The goal 0.2 above the road lies above the close wheel: pushed up at full strength.
  for (const Case c : {Case{0.05f, Damped(1000.0f * kDt, 3.0f)}, Case{3.999f, Damped(-250.0f * kDt, 3.0f)}}) {
    SCOPED_TRACE(c.height);
    Build({0.0f, c.height}, {0.0f, 50.0f});
    EXPECT_NEAR(StepFrontVelocityChange().y, c.expected, 0.02f);
    engine::Object::DestroyImmediate(bike.root);
  }
}

TEST_F(MagnetismTest, APullOnOneWheelAlsoSteadiesTheOtherOverMagneticRoad) {
  MakeRoad({-20.0f, 0.0f}, {20.0f, 0.0f}, RoadPieceType::Magnetic);
  Build({0.0f, 0.05f}, {5.0f, 3.999f});
  // The far wheel's pull (250, down) is added to the near wheel too, whose
  // ray along it finds magnetic road.
  EXPECT_NEAR(StepFrontVelocityChange().y, Damped((1000.0f - 250.0f) * kDt, 3.0f), 0.02f);
}

TEST_F(MagnetismTest, NonMagneticRoadStraightBelowStopsTheSearch) {
  // Magnetic wall to the right, reachable by the 45 degree ray.
  MakeRoad({1.0f, -1.0f}, {1.0f, 3.0f}, RoadPieceType::Magnetic);
  Build({0.0f, 1.0f}, {0.0f, 50.0f});
  magnet->OnPhysicsStep();
  EXPECT_TRUE(magnet->IsBeingAttracted());

  MakeRoad({-20.0f, 0.0f}, {20.0f, 0.0f}, RoadPieceType::Static);
  engine::Physics2D::SyncTransforms();
  magnet->OnPhysicsStep();
  EXPECT_FALSE(magnet->IsBeingAttracted());
  EXPECT_FLOAT_EQ(magnet->frontWheel->gravityScale(), 1.0f);
  EXPECT_FLOAT_EQ(magnet->frontWheel->drag(), 0.5f);
  EXPECT_FLOAT_EQ(bike.rb->gravityScale(), 1.0f);
}

TEST_F(MagnetismTest, CoastingOnMagneticRoadRaisesTheWheelDrag) {
  MakeRoad({-20.0f, 0.0f}, {20.0f, 0.0f}, RoadPieceType::Magnetic);
  Build({0.0f, 0.4f}, {-1.0f, 0.4f});
  bike.root->transform()->SetPosition({0.0f, 0.3f, 0.0f});
  engine::Physics2D::SyncTransforms();
  bike.checker->OnPhysicsStep();  // both wheels grounded
  magnet->OnPhysicsStep();
  EXPECT_FLOAT_EQ(magnet->frontWheel->drag(), 3.0f);
  for (int i = 0; i < 12; ++i) {
    bike.checker->OnPhysicsStep();
    magnet->OnPhysicsStep();
  }
  // The last of 13 steps read 0.24 s of coasting (the timer feeds the next
  // step) of the 0.5 s ramp.
  EXPECT_NEAR(magnet->frontWheel->drag(), 3.0f + 7.0f * 0.24f / 0.5f, 0.01f);
  bike.input->SetTouching(true);
  magnet->OnPhysicsStep();
  magnet->OnPhysicsStep();
  EXPECT_FLOAT_EQ(magnet->frontWheel->drag(), 3.0f);
}

TEST_F(MagnetismTest, OddRangesNeverBreakTheStep) {
  MakeRoad({-20.0f, 0.0f}, {20.0f, 0.0f}, RoadPieceType::Magnetic);
  Build({0.0f, 1.0f}, {0.0f, 50.0f}, 1);
  magnet->attractionRange = {2.0f, 2.0f};
  magnet->dragMaximizationTime = 0.0f;
  const engine::Vector2 dv = StepFrontVelocityChange();
  EXPECT_TRUE(std::isfinite(dv.x) && std::isfinite(dv.y));
  EXPECT_TRUE(std::isfinite(magnet->frontWheel->drag()));
}

}  // namespace
}  // namespace flipride
