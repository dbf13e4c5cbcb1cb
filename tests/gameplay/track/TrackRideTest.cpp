/*
 * Drives a bike over the "test" track frame by frame and checks how the run ends, what the camera
 * shows and which jumps and flips are reported. The fixture records jump and flip events, and the
 * tests steer either with a BikeAutoplay component or with scripted Hold and Release calls. The
 * listeners go on before the track is spawned, so nothing raised during the spawn is missed. The
 * determinism test stands outside the fixture because it needs two separate worlds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/player/BikeAutoplay.h"
#include "gameplay/player/BikeParts.h"
#include "gameplay/player/BikeWorld.h"
#include "gameplay/run/RunEndState.h"
#include "gameplay/run/RunState.h"
#include "gameplay/track/TrackRideHost.h"

namespace flipride {
namespace {

// Caps a ride at 2400 frames, so a bike that never finishes leaves the loop instead of hanging the
// test.
constexpr int kFrames = 60 * 40;

class TrackRideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.runState->jumpCompleted.AddListener(
        ZK::Callback<JumpData>::Bind(this, [this](JumpData d) { jumps.push_back(d); }));
    world.runState->flipsChanged.AddListener(ZK::Callback<Flips>::Bind(this, [this](Flips f) { flips.push_back(f); }));
    world.SpawnTrack("test");
  }

  BikeWorld world;
  std::vector<JumpData> jumps;
  std::vector<Flips> flips;
};

TEST_F(TrackRideTest, AutoplayRidesTheWholeTrack) {
  auto* autoplay = world.track->AddComponent<BikeAutoplay>();
  autoplay->playerState = world.playerState;
  autoplay->onlyWithAutoplay = false;
  float highest = 0.0f;
  bool attracted = false;
  bool invertedOnMagnet = false;
  for (int f = 0; f < kFrames && world.runState->IsRunning(); ++f) {
    world.engine.StepFrame();
    const Player* p = world.player();
    // Checked after every step so that a crash ends the test at once, with the x position where it
    // happened.
    ASSERT_FALSE(p->IsDead()) << "crashed at x = " << p->transform()->position().x;
    highest = std::max(highest, p->transform()->position().y);
    const bool pulled = p->MagnetismChecker()->IsBeingAttracted();
    attracted = attracted || pulled;
    // An up vector with y below -0.5 is more than 120 degrees from upright. It has to coincide
    // with the pull in the same frame, so a flip in mid-air does not count.
    invertedOnMagnet = invertedOnMagnet || (pulled && p->transform()->up().y < -0.5f);
  }
  EXPECT_EQ(world.endState->endState, EndState::Victory);
  // Over the gap, then round the top of the loop on magnetic road.
  EXPECT_FALSE(jumps.empty());
  EXPECT_GT(highest, 10.0f);
  EXPECT_TRUE(attracted);
  EXPECT_TRUE(invertedOnMagnet) << "never rode the top of the loop upside down";
}

TEST_F(TrackRideTest, TheCameraRigKeepsTheBikeInViewLeftOfCentre) {
  auto* autoplay = world.track->AddComponent<BikeAutoplay>();
  autoplay->playerState = world.playerState;
  autoplay->onlyWithAutoplay = false;
  // The bounds start inverted so that the first frame replaces them: a point at x = 0.3 sets both
  // left and right to 0.3.
  float left = 1.0f, right = 0.0f, low = 1.0f, high = 0.0f;
  for (int f = 0; f < kFrames && world.runState->IsRunning(); ++f) {
    world.engine.StepFrame();
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 seen = camera->WorldToViewportPoint(world.player()->transform()->position());
    left = std::min(left, seen.x);
    right = std::max(right, seen.x);
    low = std::min(low, seen.y);
    high = std::max(high, seen.y);
    if (f == 60) {
      EXPECT_NEAR(seen.x, 0.3f, 0.01f) << "riding forwards on the flat start";
    }
  }
  // Round the loop the bike rides backwards and the framing moves to the
  // mirrored side (0.9).
  EXPECT_GT(left, 0.05f);
  EXPECT_LT(right, 0.95f);
  EXPECT_GT(low, 0.05f);
  EXPECT_LT(high, 0.95f);
}

// Holds from the start; in the air over the gap, lets go once the bike has
// turned `releaseAt` degrees clockwise.
void RideTheGap(BikeWorld& world, float releaseAt) {
  world.Hold();
  bool released = false;
  for (int f = 0; f < 60 * 10; ++f) {
    world.engine.StepFrame();
    const Player* p = world.player();
    const PlayerStuntChecker* stunts = p->StuntChecker();
    // Completed flips are added back as full turns, so one flip plus 90 degrees counts as 450 and
    // the total can be compared with releaseAt.
    const float turned = stunts->CurrentRotationDegrees() + 360.0f * static_cast<float>(stunts->TotalFlips());
    // The x limit stops a jump before the gap from using up the single release.
    if (!released && p->transform()->position().x > 52.0f && stunts->IsJumping() && turned >= releaseAt) {
      world.Release();
      released = true;
    }
    // Holding again after the landing drives the bike on towards x = 80, where the ride ends.
    if (released && world.playerState->IsGrounded()) world.Hold();
    if (p->IsDead() || p->transform()->position().x > 80.0f) return;
  }
}

TEST_F(TrackRideTest, AWellTimedReleaseLandsOneFlip) {
  RideTheGap(world, 270.0f);
  EXPECT_FALSE(world.player()->IsDead());
  // The size is asserted first because the next check indexes the first element.
  ASSERT_EQ(flips.size(), 1u);
  EXPECT_EQ(flips[0].forwardFlips, 1);
  ASSERT_EQ(jumps.size(), 1u);
  EXPECT_EQ(jumps[0].TotalFlips(), 1);
  EXPECT_GE(jumps[0].airtime, 1.0f);
}

TEST_F(TrackRideTest, HoldingThroughTheLandingCrashes) {
  // This angle cannot be reached within the 600 frames, so Release is never called and the bike
  // keeps turning until it lands.
  RideTheGap(world, 1.0e9f);
  EXPECT_TRUE(world.player()->IsDead());
  EXPECT_EQ(world.endState->deathReason, DeathReason::Obstacle);
  EXPECT_TRUE(jumps.empty());
}

TEST(TrackRideDeterminismTest, TheSameRideGivesTheSamePose) {
  auto ride = [] {
    BikeWorld world;
    world.SpawnTrack("test");
    auto* autoplay = world.track->AddComponent<BikeAutoplay>();
    autoplay->playerState = world.playerState;
    autoplay->onlyWithAutoplay = false;
    world.engine.StepFrames(60 * 12);
    const engine::Rigidbody2D* rb = world.player()->Rigidbody();
    // Compared as exact floats without tolerance, so the smallest drift between the two rides
    // fails the test.
    return std::vector<float>{rb->position().x, rb->position().y, rb->rotation(), rb->velocity().x};
  };
  EXPECT_EQ(ride(), ride());
}

// A bike wedged where it cannot move (held in place here) is restarted as
// the HUD's restart button would, after 15 s without a metre of progress.
TEST_F(TrackRideTest, AutoplayRestartsARunThatMakesNoProgress) {
  auto* autoplay = world.track->AddComponent<BikeAutoplay>();
  autoplay->playerState = world.playerState;
  autoplay->onlyWithAutoplay = false;
  world.engine.StepSeconds(1.0);
  ASSERT_TRUE(world.runState->IsRunning());
  world.player()->Rigidbody()->SetSimulated(false);
  // The two steps bracket the 15 s limit: 14 s after the freeze the run must still be going, and
  // at 16 s it must have been reset.
  world.engine.StepSeconds(14.0);
  EXPECT_TRUE(world.runState->IsRunning());
  world.engine.StepSeconds(2.0);
  EXPECT_FALSE(world.runState->IsRunning());
  EXPECT_EQ(world.endState->deathReason, DeathReason::RunReset);
  EXPECT_EQ(world.endState->endState, EndState::Defeat);
}

}  // namespace
}  // namespace flipride
