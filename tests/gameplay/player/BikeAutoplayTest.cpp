#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "gameplay/boot/Autoplay.h"
#include "gameplay/player/BikeAutoplay.h"
#include "gameplay/player/BikeRig.h"

namespace flipride {
namespace {

// A bike held still off the ground, as when it is propped on one wheel and
// its grounders miss the road.
class BikeAutoplayTest : public ::testing::Test {
 protected:
  BikeAutoplayTest() {
    Autoplay::SetFlipChance(1.0f);
    bike = BikeRig::Build(run, {0.0f, 50.0f});
    bike.rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    autoplay = engine::GameObject::Create("Autoplay")->AddComponent<BikeAutoplay>();
    autoplay->playerState = run.playerState.get();
    autoplay->onlyWithAutoplay = false;
    run.StartRun();
    engine.StepFrame();
  }
  ~BikeAutoplayTest() override { Autoplay::Reset(); }

  engine::HeadlessEngine engine;
  RunAssets run;
  BikeRig::Parts bike;
  BikeAutoplay* autoplay = nullptr;
};

TEST_F(BikeAutoplayTest, AFlipThatCannotTurnIsGivenUpAndTheFingerLetGoAtLast) {
  engine.StepSeconds(2.5);
  ASSERT_FALSE(run.playerState->IsGrounded());
  // Going for flips: holding on.
  EXPECT_TRUE(autoplay->Holding());
  engine.StepSeconds(1.0);
  // Level and still: nothing left to hold for.
  EXPECT_FALSE(autoplay->Holding());

  // Nose up, the levelling would hold on for good.
  bike.rb->SetRotation(90.0f);
  engine.StepSeconds(2.0);
  EXPECT_TRUE(autoplay->Holding());
  engine.StepSeconds(1.0);
  EXPECT_FALSE(autoplay->Holding());
}

}  // namespace
}  // namespace flipride
