/*
 * Plays track feedback steps through a headless engine and checks where bodies, transforms,
 * materials and scene colours are at chosen moments. A test puts a step into a player's list, runs
 * one frame for start-up, plays it, then advances simulated time and reads the result. Steps owned
 * by a player are reached through raw pointers taken before ownership passes on. The expected
 * values come from timelines worked out in whole 1/60 s steps, so durations, curve and step size
 * have to be changed together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShapeRenderer.h"
#include "gameplay/track/FeedbackTrigger.h"
#include "gameplay/track/feedback/AwaitTriggerFeedback.h"
#include "gameplay/track/feedback/LightingAdjuster.h"
#include "gameplay/track/feedback/MaterialFlickerFeedback.h"
#include "gameplay/track/feedback/RoadPositionFeedback.h"
#include "gameplay/track/feedback/RoadRotateFeedback.h"
#include "gameplay/track/feedback/RotateAroundFeedback.h"

namespace flipride {
namespace {

// Used both as the engine's frame step and as the fixed physics step, so one simulated second is
// 60 of each.
constexpr double kStep = 1.0 / 60.0;

// Counts the physics steps in which its body moved.
struct MoveCounter : engine::Component {
  engine::Rigidbody2D* body = nullptr;
  // Must be set to the body's position before the first physics step; otherwise the gap to the
  // default value counts as a move.
  engine::Vector2 last;
  int movingSteps = 0;
  void FixedUpdate() override {
    const engine::Vector2 now = body->position();
    // The threshold ignores float noise but is far below a real step: 3 units over 60 steps is
    // 0.05 a step.
    if (engine::Vector2::Distance(now, last) > 1e-5f) ++movingSteps;
    last = now;
  }
};

class RoadFeedbackTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Time::SetFixedDeltaTime(static_cast<float>(kStep)); }

  // A kinematic element at the origin whose player holds `step`.
  template <class Step>
  Step* MakeElement(std::unique_ptr<Step> step) {
    // Each call overwrites `body` and `player`, so in a loop they refer to the newest element
    // only.
    engine::GameObject* go = engine::GameObject::Create("Element");
    body = go->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    go->AddComponent<engine::BoxCollider2D>();
    player = go->AddComponent<engine::FeedbackPlayer>();
    step->target = body;
    // Replaces any curve the caller has set. With a linear curve progress is proportional to time,
    // which the expected positions rely on.
    step->lerpCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Taken before the move below empties `step`. The player owns the object, so the pointer is
    // good only while the player keeps it.
    Step* raw = step.get();
    player->feedbacks.push_back(std::move(step));
    // The frame lets the new components and the step start up before a test plays them.
    engine.StepFrame();
    return raw;
  }

  RoadPositionFeedback* MakeMover(float length, float autoReset) {
    auto step = std::make_unique<RoadPositionFeedback>();
    step->movement = {3.0f, 0.0f};
    step->animationLength = length;
    step->autoResetTime = autoReset;
    return MakeElement(std::move(step));
  }

  engine::HeadlessEngine engine{kStep};
  engine::Rigidbody2D* body = nullptr;
  engine::FeedbackPlayer* player = nullptr;
};

TEST_F(RoadFeedbackTest, AOneSecondMoveTakesSixtyStepsAndAnAutoResetBringsItBackAfterFourSeconds) {
  RoadPositionFeedback* move = MakeMover(1.0f, 2.0f);
  // One second of movement plus the two seconds of waiting; the way back is not included.
  EXPECT_FLOAT_EQ(move->FeedbackDuration(), 3.0f);
  auto* counter = body->gameObject()->AddComponent<MoveCounter>();
  counter->body = body;
  counter->last = body->position();
  player->PlayFeedbacks();
  // The timeline is out from 0 to 1 s, wait until 3 s, back until 4 s. At 1.5 s the body stands
  // still at the end, so exactly the 60 steps of the way out have been counted.
  engine.StepSeconds(1.5);
  EXPECT_EQ(counter->movingSteps, 60);
  EXPECT_NEAR(body->position().x, 3.0f, 1e-4f);
  EXPECT_TRUE(move->InCooldown());
  // Now at 3.5 s, about half way back. The next 0.6 s leads to 4.1 s, just past the end of the
  // return.
  engine.StepSeconds(2.0);
  EXPECT_GT(body->position().x, 0.1f) << "still on its way back";
  engine.StepSeconds(0.6);
  EXPECT_NEAR(body->position().x, 0.0f, 1e-4f);
  EXPECT_FALSE(move->InCooldown());
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(RoadFeedbackTest, AVeryShortMoveStartsInTheStepOfThePlay) {
  for (const float length : {0.03f, 0.5f}) {
    SCOPED_TRACE(length);
    MakeMover(length, 0.0f);
    player->PlayFeedbacks();
    engine.StepFrame();
    // One comparison covers both lengths: the 0.03 s move, shorter than two steps of 1/60 s, must
    // have left the origin after a single frame, while the 0.5 s move must not have.
    EXPECT_EQ(body->position().x > 1e-4f, length <= 0.03f);
    // The next pass builds its element at the origin too, so this one has to go first.
    engine::Object::DestroyImmediate(body->gameObject());
  }
}

TEST_F(RoadFeedbackTest, ASecondPlayDuringAMoveIsIgnoredUnlessAdditivePlaysAreAllowed) {
  for (const bool additive : {false, true}) {
    SCOPED_TRACE(additive);
    RoadPositionFeedback* move = MakeMover(1.0f, 0.0f);
    move->AllowAdditivePlays = additive;
    player->PlayFeedbacks();
    engine.StepSeconds(0.5);
    // Calls the step directly, so the step's own check decides whether the second play counts, not
    // the player's.
    move->Play(engine::Vector3{});
    // This is 1.1 s after the first play. If the second play was ignored, the move ended at 1.0 s
    // with x at 3; if it restarted, only 0.6 s of its second has passed.
    engine.StepSeconds(0.6);
    // A restarted move is only half way at this point.
    EXPECT_EQ(body->position().x < 2.9f, additive);
    engine::Object::DestroyImmediate(body->gameObject());
  }
}

TEST_F(RoadFeedbackTest, AMoveTargetSetsTheEndAndAResetPutsTheBodyBack) {
  engine::GameObject* goal = engine::GameObject::Create("Goal");
  goal->transform()->SetPosition({4.0f, 2.0f, 0.0f});
  auto step = std::make_unique<RoadPositionFeedback>();
  // No movement is given, so the end has to come from the goal's position.
  step->moveTarget = goal->transform();
  RoadPositionFeedback* move = MakeElement(std::move(step));
  player->PlayFeedbacks();
  engine.StepSeconds(1.2);
  EXPECT_NEAR(body->position().x, 4.0f, 1e-4f);
  EXPECT_NEAR(body->position().y, 2.0f, 1e-4f);
  player->ResetFeedbacks();
  // The position is read only after a further frame, unlike in the rotation test, where the reset
  // shows at once.
  engine.StepFrame();
  EXPECT_NEAR(body->position().x, 0.0f, 1e-4f);
  EXPECT_FALSE(move->InCooldown());
}

TEST_F(RoadFeedbackTest, ARotationIsSetAtOnceOnEachStep) {
  auto step = std::make_unique<RoadRotateFeedback>();
  step->rotation = 90.0f;
  step->animationLength = 0.5f;
  RoadRotateFeedback* turn = MakeElement(std::move(step));
  player->PlayFeedbacks();
  engine.StepSeconds(0.25);
  // Half of the 0.5 s has passed, so the linear curve gives about 45 degrees. The wide bounds
  // leave room for a few steps of start delay.
  EXPECT_GT(body->rotation(), 10.0f);
  EXPECT_LT(body->rotation(), 80.0f);
  engine.StepSeconds(0.5);
  EXPECT_NEAR(body->rotation(), 90.0f, 1e-3f);
  // No frame runs between the reset and the check, so the reset itself must write the rotation.
  turn->ResetFeedback();
  EXPECT_NEAR(body->rotation(), 0.0f, 1e-3f);
}

// The world moves back by 1000 halfway through the move out.
TEST_F(RoadFeedbackTest, AnOriginShiftMovesTheStartAndEndOfAMoveWithTheWorld) {
  MakeMover(1.0f, 1.0f);
  player->PlayFeedbacks();
  engine.StepSeconds(0.5);
  const float before = body->position().x;
  // Moving the origin to -1000 adds 1000 to the coordinates of everything in the world.
  ASSERT_TRUE(engine::Physics2D::ShiftOrigin({-1000.0f, 0.0f}));
  engine.StepFrame();
  // One more step adds 3/60 = 0.05. A start and end kept in old coordinates would pull the body
  // back towards 0 to 3.
  EXPECT_NEAR(body->position().x, before + 1000.0f + 3.0f / 60.0f, 0.06f) << "goes on where it was";
  engine.StepSeconds(1.0);
  EXPECT_NEAR(body->position().x, 1003.0f, 1e-2f);
  // About 3.1 s after the play: out until 1 s, wait until 2 s, back until 3 s.
  engine.StepSeconds(1.6);
  EXPECT_NEAR(body->position().x, 1000.0f, 1e-2f) << "back at its start";
  player->ResetFeedbacks();
  engine.StepFrame();
  // The reset must use the shifted start as well; a stored 0 would throw the body 1000 units away.
  EXPECT_NEAR(body->position().x, 1000.0f, 1e-2f);
}

TEST_F(RoadFeedbackTest, ASwingAroundAPivotGoesOnAroundItAfterAnOriginShift) {
  engine::GameObject* swinging = engine::GameObject::Create("Swinging");
  engine::GameObject* pivot = engine::GameObject::Create("Pivot");
  pivot->transform()->SetPosition({2.0f, 0.0f, 0.0f});
  // Built by hand because this step turns a transform and has no body to drive.
  player = engine::GameObject::Create("Element")->AddComponent<engine::FeedbackPlayer>();
  auto step = std::make_unique<RotateAroundFeedback>();
  step->animateRotationTarget = swinging->transform();
  step->rotateAroundPoint = pivot->transform();
  step->animateRotationDuration = 1.0f;
  step->animateRotationZ = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // Scales the curve, so its end value of 1 means 180 degrees.
  step->remapCurveOne = 180.0f;
  player->feedbacks.push_back(std::move(step));
  engine.StepFrame();
  player->PlayFeedbacks();
  engine.StepSeconds(0.5);
  ASSERT_TRUE(engine::Physics2D::ShiftOrigin({-1000.0f, 0.0f}));
  engine.StepSeconds(1.0);
  // The object starts 2 to the left of the pivot, so half a turn takes it 2 to the right: 2 + 2 =
  // 4, plus 1000 from the shift made half way.
  EXPECT_NEAR(swinging->transform()->position().x, 1004.0f, 1e-2f) << "half a turn round the pivot at 1002";
  EXPECT_NEAR(swinging->transform()->position().y, 0.0f, 1e-2f);
  EXPECT_NEAR(swinging->transform()->angle(), 180.0f, 1e-2f);
}

TEST_F(RoadFeedbackTest, ARoadStepWithoutATargetStaysInert) {
  engine::GameObject* go = engine::GameObject::Create("Element");
  player = go->AddComponent<engine::FeedbackPlayer>();
  // Not made with MakeElement, which would give the step a target.
  auto step = std::make_unique<RoadPositionFeedback>();
  RoadPositionFeedback* move = step.get();
  player->feedbacks.push_back(std::move(step));
  engine.StepFrame();
  player->PlayFeedbacks();
  EXPECT_FALSE(move->InCooldown());
}

TEST_F(RoadFeedbackTest, AnAwaitStepBoundToOneTriggerIgnoresTheOthers) {
  auto* bound = engine::GameObject::Create("Bound")->AddComponent<FeedbackTrigger>();
  auto* other = engine::GameObject::Create("Other")->AddComponent<FeedbackTrigger>();
  player = engine::GameObject::Create("Element")->AddComponent<engine::FeedbackPlayer>();
  auto step = std::make_unique<AwaitTriggerFeedback>();
  step->trigger = bound;
  AwaitTriggerFeedback* await = step.get();
  player->feedbacks.push_back(std::move(step));
  engine.StepFrame();
  EXPECT_TRUE(await->isAwaitingTrigger) << "waits from its initialisation";
  player->PlayFeedbacks();
  // The trigger is handed over directly. The frames after it give the player time to move on if
  // the wrong trigger had released the step.
  await->HandleTrigger(other);
  engine.StepFrames(3);
  EXPECT_TRUE(player->IsPlaying());
  await->HandleTrigger(bound);
  engine.StepFrames(3);
  EXPECT_FALSE(await->isAwaitingTrigger);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(RoadFeedbackTest, AFlickerEndsOnTheThirdFrameAndAReplayRestartsTheCount) {
  engine::Material own("Own");
  engine::Material flash("Flash");
  auto* shape = engine::GameObject::Create("Shape")->AddComponent<engine::ShapeRenderer>();
  // Two slots, so the checks show that the whole list is swapped and restored, not just the first
  // entry.
  shape->SetSharedMaterials({&own, &own});
  player = engine::GameObject::Create("Element")->AddComponent<engine::FeedbackPlayer>();
  auto step = std::make_unique<MaterialFlickerFeedback>();
  step->flickerMaterial = &flash;
  step->targetRenderers.emplace_back(shape);
  MaterialFlickerFeedback* flicker = step.get();
  player->feedbacks.push_back(std::move(step));
  engine.StepFrame();
  flicker->Play(engine::Vector3{});
  // Checked before any frame runs: the swap happens inside Play.
  EXPECT_EQ(shape->sharedMaterials(), (std::vector<engine::Material*>{&flash, &flash}));
  engine.StepFrames(2);
  flicker->Play(engine::Vector3{});
  // Four frames after the first play but two after the replay, so a count that had not restarted
  // would already have ended. The next frame is the third.
  engine.StepFrames(2);
  EXPECT_TRUE(flicker->IsFlashing());
  EXPECT_EQ(shape->sharedMaterialAt(1), &flash);
  engine.StepFrame();
  EXPECT_FALSE(flicker->IsFlashing());
  // The replay came while the flash material was showing; the originals must not have been
  // overwritten by it.
  EXPECT_EQ(shape->sharedMaterials(), (std::vector<engine::Material*>{&own, &own}));
}

TEST_F(RoadFeedbackTest, ALightingStepBlendsTheSceneAndPutsItBackWhenItGoes) {
  engine::Material sky("Sky");
  sky.SetColor(engine::RenderSettings::kSkyboxTint, engine::Color::white());
  engine::RenderSettings::SetSkybox(&sky);
  engine::RenderSettings::SetFogColor(engine::Color::gray());
  auto* light = engine::GameObject::Create("Light")->AddComponent<engine::Light>();
  engine::GameObject* go = engine::GameObject::Create("Element");
  player = go->AddComponent<engine::FeedbackPlayer>();
  auto step = std::make_unique<LightingAdjuster>();
  step->to = {engine::Color::black(), engine::Color::black(), engine::Color::black()};
  // White differs from the grey fog set above, so the final fog check tells a restored scene value
  // from a mere return to `from`.
  step->from = {engine::Color::white(), engine::Color::white(), engine::Color::white()};
  step->lerpDuration = 0.5f;
  player->feedbacks.push_back(std::move(step));
  engine.StepFrame();
  player->PlayFeedbacks();
  engine.StepSeconds(1.0);
  EXPECT_EQ(sky.GetColor(engine::RenderSettings::kSkyboxTint), engine::Color::black());
  EXPECT_EQ(engine::RenderSettings::fogColor(), engine::Color::black());
  EXPECT_EQ(light->color, engine::Color::black());
  // Destroying the element is what triggers the restore, so the checks follow without a frame.
  engine::Object::DestroyImmediate(go);
  EXPECT_EQ(sky.GetColor(engine::RenderSettings::kSkyboxTint), engine::Color::white());
  EXPECT_EQ(engine::RenderSettings::fogColor(), engine::Color::gray());
  EXPECT_EQ(light->color, engine::Color::white());
}

}  // namespace
}  // namespace flipride
