#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/Time.h"
#include "engine/physics/Physics2D.h"
#include "gameplay/player/BikeRig.h"
#include "gameplay/player/BikeWorld.h"
#include "gameplay/track/TrackRideHost.h"

namespace flipride {
namespace {

// The stunt checker on an object turned by hand, its checker without
// grounders so the bike counts as airborne.
class RotationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    go = engine::GameObject::Create("Frame");
    go->SetActive(false);
    checker = go->AddComponent<PlayerCollisionChecker>();
    stunts = go->AddComponent<PlayerStuntChecker>();
    stunts->runState = run.runState.get();
    go->SetActive(true);
    run.runState->flipsChanged.AddListener(ZK::Callback<Flips>::Bind(this, [this](Flips f) { reported.push_back(f); }));
    checker->OnPhysicsStep();
    stunts->OnUpdate();
    ASSERT_TRUE(stunts->IsJumping());
  }

  void TurnTo(float degrees) {
    go->transform()->SetAngle(degrees);
    stunts->OnPhysicsStep();
  }

  engine::HeadlessEngine engine;
  RunAssets run;
  engine::GameObject* go = nullptr;
  PlayerCollisionChecker* checker = nullptr;
  PlayerStuntChecker* stunts = nullptr;
  std::vector<Flips> reported;
};

TEST_F(RotationTest, AFullClockwiseTurnIsOneForwardFlip) {
  // A jump starts counting backwards, so its first clockwise step restarts
  // the count.
  int a = 0;
  while (stunts->CurrentRotationDegrees() < 357.0f) TurnTo(static_cast<float>(a -= 7));
  EXPECT_TRUE(reported.empty());
  TurnTo(static_cast<float>(a -= 7));
  EXPECT_EQ(stunts->CurrentFlips().forwardFlips, 1);
  EXPECT_EQ(stunts->CurrentFlips().backwardFlips, 0);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].forwardFlips, 1);
  EXPECT_EQ(reported[0].currentFlips, 0);
  EXPECT_FALSE(reported[0].isFlippingForward);
}

TEST_F(RotationTest, AReversalOrAStillStepRestartsTheCount) {
  for (int a = -10; a >= -100; a -= 10) TurnTo(static_cast<float>(a));
  EXPECT_FLOAT_EQ(stunts->CurrentRotationDegrees(), 90.0f);
  TurnTo(-90.0f);
  EXPECT_FLOAT_EQ(stunts->CurrentRotationDegrees(), 0.0f);
  TurnTo(-80.0f);
  EXPECT_FLOAT_EQ(stunts->CurrentRotationDegrees(), 10.0f);
  TurnTo(-90.0f);
  TurnTo(-100.0f);
  EXPECT_FLOAT_EQ(stunts->CurrentRotationDegrees(), 10.0f);
  TurnTo(-100.0f);  // no rotation counts as backward
  EXPECT_FLOAT_EQ(stunts->CurrentRotationDegrees(), 0.0f);
}

TEST_F(RotationTest, CrossingZeroIsTheShortWay) {
  for (float a : {120.0f, 240.0f, 359.0f}) TurnTo(a);
  EXPECT_FLOAT_EQ(stunts->CurrentRotationDegrees(), 359.0f);
  TurnTo(361.0f);
  EXPECT_NEAR(stunts->CurrentRotationDegrees(), 361.0f, 1e-3f);
  EXPECT_FALSE(stunts->CurrentFlips().isFlippingForward);
}

TEST_F(RotationTest, MoreThanSixtyDegreesInOneStepAcrossZeroReadsTheOtherWay) {
  TurnTo(10.0f);
  TurnTo(-60.0f);  // really 70 clockwise, read as 290 counter-clockwise
  EXPECT_NEAR(stunts->CurrentRotationDegrees(), 300.0f, 1e-3f);
  EXPECT_FALSE(stunts->CurrentFlips().isFlippingForward);
}

TEST_F(RotationTest, UpsideDownIsReportedOncePerChange) {
  std::vector<bool> changes;
  stunts->OnUpsideDownStateChanged.Connect([&](bool v) { changes.push_back(v); });
  for (float a : {0.0f, 150.0f, 170.0f, 180.0f, 200.0f, 230.0f, 250.0f}) TurnTo(a);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// Landings of the real bike on the flat start of the test track.
class LandingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.runState->jumpCompleted.AddListener(
        ZK::Callback<JumpData>::Bind(this, [this](JumpData d) { jumps.push_back(d); }));
    world.SpawnTrack("test");
    world.engine.StepSeconds(1.0);
  }

  void DropFrom(float height) {
    Player* p = world.player();
    const engine::Vector3 at = p->transform()->position();
    p->transform()->SetPosition({at.x, at.y + height, 0.0f});
    engine::Physics2D::SyncTransforms();
    world.engine.StepSeconds(2.0);
  }

  BikeWorld world;
  std::vector<JumpData> jumps;
};

TEST_F(LandingTest, ALevelLandingOnBothWheelsIsPerfect) {
  DropFrom(3.0f);
  ASSERT_EQ(jumps.size(), 1u);
  EXPECT_TRUE(jumps[0].perfect);
  EXPECT_EQ(jumps[0].TotalFlips(), 0);
  EXPECT_GT(jumps[0].airtime, world.player()->StuntChecker()->minimumAirTime);
  EXPECT_NE(jumps[0].frontPiece.Get(), nullptr);
  EXPECT_FALSE(world.player()->StuntChecker()->IsJumping());
}

TEST_F(LandingTest, AHopShorterThanTheMinimumAirTimeIsDiscarded) {
  DropFrom(0.4f);
  EXPECT_TRUE(jumps.empty());
  EXPECT_FALSE(world.player()->StuntChecker()->IsJumping());
}

// The ray of a landing window is cast where the bike was before it landed,
// so a shift of the world's origin while the window is open moves that
// point with the world.
TEST_F(LandingTest, AnOriginShiftWhileTheLandingWindowIsOpenStillCastsUnderTheBike) {
  for (const bool shift : {false, true}) {
    SCOPED_TRACE(shift);
    jumps.clear();
    Player* p = world.player();
    const PlayerCollisionChecker* wheels = p->CollisionChecker();
    // Nose down, so the front wheel lands some frames before the back one
    // (its grounder reaches 0.5 down), and still counted perfect.
    p->StuntChecker()->perfectLandingMaxAngle = 40.0f;
    const engine::Vector3 at = p->transform()->position();
    p->transform()->SetPositionAndAngle({at.x, at.y + 3.0f, 0.0f}, -30.0f);
    engine::Physics2D::SyncTransforms();
    ASSERT_TRUE(world.engine.StepUntil([&] { return !wheels->IsPartiallyGrounded(); }, 30));
    ASSERT_TRUE(world.engine.StepUntil([&] { return wheels->IsPartiallyGrounded(); }, 180));
    ASSERT_FALSE(wheels->IsFullyGrounded()) << "the window is open";
    if (shift) {
      ASSERT_TRUE(engine::Physics2D::ShiftOrigin({-1000.0f, 0.0f}));
    }
    world.engine.StepSeconds(2.0);
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_TRUE(jumps[0].perfect);
  }
}

}  // namespace
}  // namespace flipride
