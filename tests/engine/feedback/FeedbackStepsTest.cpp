/*
 * Checks single feedback steps against the objects they drive: particle systems, a shape's colour
 * and an object's position, plus the typed reference that looks a step up in a player. Add puts a
 * step into the fixture's player, which is created on first use, and hands back a raw pointer for
 * later changes. The tests then play, stop or reset the player and read the result from the driven
 * object. Time moves in frames of 0.1 s and only when a test steps the engine.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/feedback/FeedbackParticles.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackPosition.h"
#include "engine/feedback/FeedbackSpriteColor.h"
#include "engine/feedback/FeedbackStepRef.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"

namespace {

using engine::Color;
using engine::FeedbackPlayer;

class FeedbackStepsTest : public ::testing::Test {
 protected:
  template <class Step>
  Step* Add(std::unique_ptr<Step> step) {
    // Created late, so a test that needs a new player for each case can set the member to null and
    // call Add again.
    if (player == nullptr) player = engine::GameObject::Create("Feedbacks")->AddComponent<FeedbackPlayer>();
    // Taken before the move, since the unique_ptr is empty afterwards. The step lives as long as
    // the player's list holds it.
    Step* raw = step.get();
    player->feedbacks.push_back(std::move(step));
    return raw;
  }

  // Compares red, green and blue only; a difference in alpha goes unnoticed.
  static void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
  }

  engine::HeadlessEngine engine{0.1};
  FeedbackPlayer* player = nullptr;
};

TEST_F(FeedbackStepsTest, AStepReferenceFindsTheStepByLabelOrTheFirstOfItsType) {
  auto* first = Add(std::make_unique<engine::FeedbackParticles>());
  auto named = std::make_unique<engine::FeedbackParticles>();
  named->label = "Fire";
  auto* fire = Add(std::move(named));
  EXPECT_EQ((engine::FeedbackStepRef<engine::FeedbackParticles>{player, "Fire"}.Get()), fire);
  EXPECT_EQ((engine::FeedbackStepRef<engine::FeedbackParticles>{player, ""}.Get()), first);
  // A label that matches nothing gives null and does not fall back to the first step of the type.
  EXPECT_EQ((engine::FeedbackStepRef<engine::FeedbackParticles>{player, "Smoke"}.Get()), nullptr);
  // The player holds particle steps only, so a lookup of another step type finds nothing.
  EXPECT_EQ((engine::FeedbackStepRef<engine::FeedbackSpriteColor>{player, ""}.Get()), nullptr);
  // A reference without a player is allowed and gives null.
  EXPECT_EQ((engine::FeedbackStepRef<engine::FeedbackParticles>{}.Get()), nullptr);
}

TEST_F(FeedbackStepsTest, AParticleStepWaitsForItsFirstPlayThenWorksItsSystemByMode) {
  auto* system = engine::GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
  // Started by hand first, so that the check after Initialization shows the step stopping it.
  system->Play();
  auto step = std::make_unique<engine::FeedbackParticles>();
  step->boundParticles = system;
  auto* particles = Add(std::move(step));
  player->Initialization();
  EXPECT_FALSE(system->isPlaying()) << "stopped when initialised";
  player->PlayFeedbacks();
  EXPECT_TRUE(system->isPlaying());
  player->StopFeedbacks();
  // Stopping the feedbacks ends the emission, so the next play starts from a stopped system.
  EXPECT_FALSE(system->isEmitting());
  particles->mode = engine::FeedbackParticlesMode::Emit;
  particles->emitCount = 7;
  // The mode is changed on a step that has already played, so the player is reset before it plays
  // again.
  player->ResetFeedbacks();
  player->PlayFeedbacks();
  // The particles appear inside the PlayFeedbacks call. No frame has been stepped since the system
  // was created, so the count is exactly the 7 emitted.
  EXPECT_EQ(system->particleCount(), 7);
  EXPECT_FALSE(system->isPlaying()) << "emitting does not start the system";
}

TEST_F(FeedbackStepsTest, ASpriteColourTweensOnceOrThereAndBackAndAResetPutsTheStartBack) {
  struct Case {
    engine::FeedbackLoop loop;
    double seconds;
    float expectedRed;  // from black to red
    bool playing;
  };
  // The tween takes one second. At 1.5 s Once has ended at full red, PingPong is halfway back and
  // Restart is halfway through its second pass, so the last two both read 0.5 and are still
  // playing.
  for (const Case c :
       {Case{engine::FeedbackLoop::Once, 0.5, 0.5f, true}, Case{engine::FeedbackLoop::Once, 1.5, 1.0f, false},
        Case{engine::FeedbackLoop::PingPong, 1.5, 0.5f, true}, Case{engine::FeedbackLoop::Restart, 1.5, 0.5f, true}}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.loop) << " after " << c.seconds);
    // Makes Add create a player for this case, so steps of earlier cases do not play along.
    player = nullptr;
    auto* sprite = engine::GameObject::Create("Glow")->AddComponent<engine::ShapeRenderer>();
    sprite->SetColor(Color::black());
    auto step = std::make_unique<engine::FeedbackSpriteColor>();
    step->target = sprite;
    step->toColor = Color::red();
    step->loop = c.loop;
    Add(std::move(step));
    player->PlayFeedbacks();
    engine.StepSeconds(c.seconds);
    // A frame of 0.1 s changes red by about 0.1 here, so the tolerance still catches a tween that
    // is a whole frame off.
    EXPECT_NEAR(sprite->color().r, c.expectedRed, 0.06f);
    EXPECT_EQ(player->IsPlaying(), c.playing);
    player->StopFeedbacks();
    // Stopping leaves the colour where the tween was; the reset is what brings black back.
    player->ResetFeedbacks();
    ExpectColor(sprite->color(), Color::black());
  }
}

// A world-space move keeps world positions: a shift of the origin moves its
// A and B (and a curve's origin) with the world.
TEST_F(FeedbackStepsTest, AWorldSpaceMoveGoesOnToWhereItsEndMovedAfterAnOriginShift) {
  engine::GameObject* moved = engine::GameObject::Create("Moved");
  auto step = std::make_unique<engine::FeedbackPosition>();
  step->animatePositionTarget = moved;
  step->mode = engine::FeedbackPositionMode::FromTo;
  step->animatePositionDuration = 1.0f;
  step->initialPosition = {1000.0f, 0.0f, 0.0f};
  step->destinationPosition = {1004.0f, 2.0f, 0.0f};
  Add(std::move(step));
  engine.StepFrame();
  player->PlayFeedbacks();
  engine.StepSeconds(0.5);
  // Halfway through the move, the shift by 1000 turns the ends from 1000 and 1004 into 0 and 4. A
  // step that kept its old end would carry the object back out to 1004.
  ASSERT_TRUE(engine::Physics2D::ShiftOrigin({1000.0f, 0.0f}));
  engine.StepSeconds(1.0);
  EXPECT_NEAR(moved->transform()->position().x, 4.0f, 1e-3f);
  EXPECT_NEAR(moved->transform()->position().y, 2.0f, 1e-3f);
}

}  // namespace
