/*
 * Drives the jump pad, speed booster, cannon and finish line against a bike built by BikeRig,
 * calling their contact callbacks directly instead of moving bodies into each other. The fixture
 * runs a headless engine without gravity and steps one frame before a test begins. Elements stand
 * away from the bike, which starts at the origin, so physics does not begin a contact ahead of the
 * test. A test then steps frames where the effect takes time, and reads the outcome from the
 * bike's movement, player and body, from the run's end state or from a glow's colour.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/Prefab.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/feedback/FeedbackParticles.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackSpriteColor.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "gameplay/RegisterGameplayTypes.h"
#include "gameplay/player/BikeRig.h"
#include "gameplay/player/PlayerAudio.h"
#include "gameplay/run/RunEndState.h"
#include "gameplay/track/CannonLauncher.h"
#include "gameplay/track/FeedbackTrigger.h"
#include "gameplay/track/FinishlineTrigger.h"
#include "gameplay/track/JumpPad.h"
#include "gameplay/track/RoadPiece.h"
#include "gameplay/track/SpeedBooster.h"
#include "gameplay/track/feedback/RoadRotateFeedback.h"
#include "gameplay/worlds/ModeVisualSettings.h"

namespace flipride {
namespace {

// The fixture hands this value to the engine as its frame length and to Time as the physics step,
// so tests can count in frames or in steps.
constexpr float kDt = 1.0f / 60.0f;

// Counts the physics steps.
class StepCounter : public engine::Component {
 public:
  void FixedUpdate() override { ++steps; }
  // Counts from the fixture's own first frame on, so readers must compare two readings, as
  // StepsUntil does, and not use the raw value.
  int steps = 0;
};

// Takes the place of the real sampler and keeps the requested ids in call order. Looping and
// one-shot sounds land in the same list because PlayLooping goes through Play. Both return null,
// so a caller gets no source to hold.
class RecordingSampler : public PlayerAudio::Sampler {
 public:
  std::shared_ptr<PooledAudioSource> Play(AudioSampleID id, float, bool) override {
    played.push_back(id);
    return nullptr;
  }
  std::shared_ptr<PooledAudioSource> PlayLooping(AudioSampleID id, float) override { return Play(id, 0.0f, true); }
  std::vector<AudioSampleID> played;
};

class InteractablesTest : public ::testing::Test {
 protected:
  // The step length and gravity are set before the bike is built, and the step counter exists
  // before the first frame runs.
  void SetUp() override {
    engine::RegisterEngineTypes(engine::TypeRegistry::Global());
    engine::Time::SetFixedDeltaTime(kDt);
    // With no gravity, the velocity after a cannon shot comes from the shot alone, which the
    // cannon tests rely on when they turn velocity back into an impulse.
    engine::Physics2D::SetGravity({0.0f, 0.0f});
    bike = BikeRig::Build(run, {0.0f, 0.0f}, [](BikeRig::Parts& p) {
      // The collider goes on the rig's root, where the lookup just below finds it again as the
      // frame.
      p.root->AddComponent<engine::BoxCollider2D>()->SetSize({1.6f, 0.4f});
    });
    frame = bike.root->GetComponent<engine::BoxCollider2D>();
    counter = engine::GameObject::Create("Counter")->AddComponent<StepCounter>();
    // Interactables ignore contacts at game time 0.
    engine.StepFrame();
  }

  // Builds a trigger object carrying a T. The object is active from the start, so a test sets the
  // component's fields after it has been added. The default place is well clear of the bike, whose
  // frame box reaches only to x = 0.8.
  template <class T>
  T* Element(const std::string& name, engine::Vector2 at = {20.0f, 0.0f}) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(engine::Vector3(at));
    go->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    return go->AddComponent<T>();
  }

  // Steps frames until `done` or `limit` physics steps; the steps taken.
  int StepsUntil(const std::function<bool()>& done, int limit = 600) {
    // The condition is tested before a frame is stepped, so one that already holds gives 0. If it
    // never holds, the result is at least the limit, by default 600 steps or ten seconds; a caller
    // that needs the event must therefore check for it.
    const int start = counter->steps;
    while (!done() && counter->steps - start < limit) engine.StepFrame();
    return counter->steps - start;
  }

  // Declared first and so destroyed last, after the run assets and the bike parts that were made
  // while it was running.
  engine::HeadlessEngine engine{kDt};
  RunAssets run;
  BikeRig::Parts bike;
  // Borrowed from the bike's root object; the tests pass it as the collider that touched the
  // element.
  engine::Collider2D* frame = nullptr;
  StepCounter* counter = nullptr;
};

// The direction (3, 4) has length 5 and normalises to (0.6, 0.8). Times a force of 250, which is
// the pad's default as the test does not set it, that gives a launch of (150, 200). Without the
// normalising it would be (750, 1000).
TEST_F(InteractablesTest, AJumpPadLaunchesAlongItsNormalisedDirectionTimesItsForce) {
  auto* pad = Element<JumpPad>("Pad");
  pad->forceDirection = {3.0f, 4.0f};
  pad->OnTriggerEnter2D(*frame);
  // The launch is only pending at this point: no frame has run since the contact, so the bike's
  // body has not been moved by it.
  ASSERT_TRUE(bike.movement->LaunchPending());
  EXPECT_NEAR(bike.movement->PendingLaunchForce().x, 0.6f * 250.0f, 1e-3f);
  EXPECT_NEAR(bike.movement->PendingLaunchForce().y, 0.8f * 250.0f, 1e-3f);
}

// With a torque strength of 100, the spin is 0 at standstill, 50 at speed 5 and 100 at both 10 and
// 20, so it grows with speed and is capped at full strength from 10 on. The last case has a zero
// direction: it must give a zero force, not the result of a division by zero length, and still
// give the spin.
TEST_F(InteractablesTest, AJumpPadGivesTheSpinByTheBikesSpeedAndNoForceWithoutADirection) {
  struct Case {
    float speed;
    engine::Vector2 direction;
    float torque;
    engine::Vector2 force;
  };
  for (const Case c :
       {Case{5.0f, {0.0f, 1.0f}, 50.0f, {0.0f, 250.0f}}, Case{20.0f, {0.0f, 1.0f}, 100.0f, {0.0f, 250.0f}},
        Case{0.0f, {0.0f, 1.0f}, 0.0f, {0.0f, 250.0f}}, Case{10.0f, {0.0f, 0.0f}, 100.0f, {0.0f, 0.0f}}}) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", direction (" << c.direction.x << ", " << c.direction.y
                                    << ")");
    // No frame runs between the cases, so a new contact has to replace the pending launch. If
    // launches added up, the second case would show a force of 500 instead of 250.
    auto* pad = Element<JumpPad>("Pad");
    pad->torqueStrength = 100.0f;
    pad->forceDirection = c.direction;
    bike.rb->SetVelocity({c.speed, 0.0f});
    pad->OnTriggerEnter2D(*frame);
    EXPECT_NEAR(bike.movement->PendingLaunchTorque(), c.torque, 1e-3f);
    EXPECT_NEAR(bike.movement->PendingLaunchForce().x, c.force.x, 1e-3f);
    EXPECT_NEAR(bike.movement->PendingLaunchForce().y, c.force.y, 1e-3f);
  }
}

// The top speed of 25 and the duration are the booster's defaults. Waiting 2.1 seconds takes the
// clock past the end of the boost.
TEST_F(InteractablesTest, ASpeedBoosterRaisesTheTopSpeedForItsDuration) {
  auto* booster = Element<SpeedBooster>("Booster");
  booster->OnTriggerEnter2D(*frame);
  EXPECT_TRUE(bike.movement->SpeedBoostActive());
  EXPECT_FLOAT_EQ(bike.movement->SpeedBoostTopSpeed(), 25.0f);
  engine.StepSeconds(2.1);
  EXPECT_FALSE(bike.movement->SpeedBoostActive());
}

// Loading happens inside the contact callback, where the player is parented to the cannon and its
// body made kinematic. Firing is left to a later physics step and undoes the parenting.
TEST_F(InteractablesTest, ACannonWithoutABarrelAnimationFiresOnTheNextPhysicsStepWithAThirdOfItsForce) {
  auto* cannon = Element<CannonLauncher>("Cannon", {20.0f, 5.0f});
  // Turns the cannon's own +x axis to point straight up, so a correct shot has no sideways speed.
  cannon->transform()->SetAngle(90.0f);
  bool fired = false;
  bike.player->OnLaunchedByCannon.Connect([&fired] { fired = true; });
  cannon->OnTriggerEnter2D(*frame);
  EXPECT_TRUE(bike.player->CannonState()) << "loaded at once";
  EXPECT_EQ(bike.player->transform()->parent(), cannon->transform());
  EXPECT_TRUE(bike.rb->isKinematic());

  // Exactly one step: a result of 0 would mean that the cannon had fired from within the contact
  // callback.
  EXPECT_EQ(StepsUntil([&fired] { return fired; }), 1);
  EXPECT_FALSE(bike.player->CannonState());
  EXPECT_EQ(bike.player->transform()->parent(), nullptr);
  // An impulse of 99.99 along the barrel (straight up) on a frame of mass m.
  EXPECT_NEAR(bike.rb->velocity().y * bike.rb->mass(), 99.99f, 0.05f);
  // The height check above multiplies by the mass so that it holds whatever the rig weighs. This
  // one needs no mass, as the expected value is zero.
  EXPECT_NEAR(bike.rb->velocity().x, 0.0f, 1e-3f);
}

// Setting the cooldown field to zero does not remove the whole wait: the cannon still refuses the
// bike 0.3 seconds after the shot and accepts it again at 0.6 seconds.
TEST_F(InteractablesTest, ACannonIgnoresTheBikeWhileLoadingAndCoolingDown) {
  auto* cannon = Element<CannonLauncher>("Cannon", {20.0f, 5.0f});
  cannon->cooldown = 0.0f;
  int fires = 0;
  bike.player->OnLaunchedByCannon.Connect([&fires] { ++fires; });
  cannon->OnTriggerEnter2D(*frame);
  // A second touch while the bike is already loaded. It must not lead to a second shot, so the
  // count after the frame stays at 1.
  cannon->OnTriggerEnter2D(*frame);
  engine.StepFrame();
  EXPECT_EQ(fires, 1);
  EXPECT_TRUE(cannon->IsOnCooldown());
  engine.StepSeconds(0.3);
  cannon->OnTriggerEnter2D(*frame);
  EXPECT_FALSE(bike.player->CannonState()) << "cooling down";
  engine.StepSeconds(0.3);
  EXPECT_FALSE(cannon->IsOnCooldown());
  cannon->OnTriggerEnter2D(*frame);
  EXPECT_TRUE(bike.player->CannonState());
}

// A barrel at `at`: a pivot road piece whose animation turns it by 90
// degrees over 10 steps, set off by a feedback trigger, with the cannon on it.
CannonLauncher* CannonOnABarrel(engine::Vector2 at, RoadPiece** barrelOut) {
  engine::GameObject* go = engine::GameObject::Create("Barrel");
  // The barrel stays inactive while it is put together, so the road piece becomes active with its
  // type, body and animation already in place.
  go->SetActive(false);
  go->transform()->SetPosition(engine::Vector3(at));
  auto* body = go->AddComponent<engine::Rigidbody2D>();
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto* barrel = go->AddComponent<RoadPiece>();
  barrel->SetType(RoadPieceType::Pivot);
  barrel->rigidBody = body;
  barrel->animationResetDelay = -1.0f;
  auto* animation = go->AddComponent<engine::FeedbackPlayer>();
  auto turn = std::make_unique<RoadRotateFeedback>();
  turn->target = body;
  turn->rotation = 90.0f;
  // Ten physics steps long. With the straight curve set below, the barrel turns by about 9 degrees
  // a step.
  turn->animationLength = 10.0f * kDt;
  turn->lerpCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // The player takes over ownership here and leaves the local pointer empty, so the turn has to be
  // fully configured before this line.
  animation->feedbacks.push_back(std::move(turn));
  barrel->animationFeedback = animation;
  go->SetActive(true);

  engine::GameObject* cannonObject = engine::GameObject::Create("Cannon");
  // Passing false keeps the cannon's local pose, which puts it right on the barrel's pivot, and as
  // a child it turns with the barrel. That is how the shot's direction follows the animation.
  cannonObject->transform()->SetParent(go->transform(), false);
  cannonObject->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
  auto* cannon = cannonObject->AddComponent<CannonLauncher>();
  // This link makes the cannon wait for the barrel. A cannon without it fires on the next step, as
  // the earlier test shows.
  cannon->roadPiece = barrel;
  *barrelOut = barrel;
  return cannon;
}

// The bike is loaded, the barrel is set turning by a trigger, and the shot must come after the
// turn has ended. The angle is recorded inside the launch callback because a later reading would
// not show whether the barrel was still moving at the moment of the shot.
TEST_F(InteractablesTest, ACannonWaitsForItsBarrelToTurnAndSettleAndFiresAlongIt) {
  RoadPiece* barrel = nullptr;
  CannonLauncher* cannon = CannonOnABarrel({20.0f, 5.0f}, &barrel);
  cannon->cooldown = 0.0f;
  auto* trigger = engine::GameObject::Create("Trigger")->AddComponent<FeedbackTrigger>();
  engine.StepFrame();
  int fires = 0;
  float barrelAngleAtFiring = 0.0f;
  bike.player->OnLaunchedByCannon.Connect([&] {
    ++fires;
    barrelAngleAtFiring = barrel->RigidBody()->rotation();
  });
  cannon->OnTriggerEnter2D(*frame);
  // The condition is never true, so this runs six steps. A cannon without a barrel would have
  // fired on the first of them.
  StepsUntil([] { return false; }, 6);
  EXPECT_TRUE(bike.player->CannonState()) << "loaded, the barrel still";
  barrel->HandleFeedbackTrigger(*trigger);
  // A touch in the middle of loading. The cannon reports itself as on cooldown in this phase too,
  // and the final count shows that the touch was not kept for later.
  cannon->OnTriggerEnter2D(*frame);
  EXPECT_TRUE(cannon->IsOnCooldown()) << "loading";
  // A frame for the queue, the turn's ten steps and its last wait, then the
  // firing step.
  const int steps = StepsUntil([&fires] { return fires > 0; });
  // The parts named above add up to 1 + 10 + 1 + 1 = 13 steps, and the bounds leave one step of
  // room on either side.
  EXPECT_GE(steps, 12);
  EXPECT_LE(steps, 14);
  EXPECT_NEAR(barrelAngleAtFiring, 90.0f, 1e-3f) << "fired once the barrel had settled";
  // Fired along the turned barrel: straight up.
  EXPECT_NEAR(bike.rb->velocity().y * bike.rb->mass(), 99.99f, 0.05f);
  EXPECT_NEAR(bike.rb->velocity().x, 0.0f, 1e-2f);
  // These extra frames give a wrongly queued second shot time to appear before the count is
  // checked.
  engine.StepFrames(5);
  EXPECT_EQ(fires, 1) << "the touch while loading did nothing";
}

// Covers the path from the fire template to the running effect: the cannon makes its fire from the
// template, binds that fire's particle system to the step chosen by label, and starts it through
// the launch feedbacks when it shoots.
TEST_F(InteractablesTest, ACannonBindsItsFireToItsParticleStepAndPlaysItsLaunchFeedbacksWhenFiring) {
  engine::GameObject* fireTemplate = engine::GameObject::CreateTemplate("Fire");
  // The effect must not start by itself, or the check for playing after the shot would prove
  // nothing.
  fireTemplate->AddComponent<engine::ParticleSystem>()->main.playOnAwake = false;
  auto* cannon = Element<CannonLauncher>("Cannon", {20.0f, 5.0f});
  auto* launch = cannon->gameObject()->AddComponent<engine::FeedbackPlayer>();
  auto fireStep = std::make_unique<engine::FeedbackParticles>();
  fireStep->label = "Fire";
  // An unlabelled step placed ahead of the real one. Binding by position or to all particle steps
  // would fill it, and the check on index 0 would fail.
  launch->feedbacks.push_back(std::make_unique<engine::FeedbackParticles>());
  launch->feedbacks.push_back(std::move(fireStep));
  cannon->launchFeedbacks = launch;
  cannon->particlesFeedback = {launch, "Fire"};
  cannon->fireParticleTemplate = fireTemplate;
  // The fire is looked for after this frame, so the template, the feedback player and the step
  // reference are all set before it.
  engine.StepFrame();
  ASSERT_NE(cannon->Fire(), nullptr);
  EXPECT_EQ(cannon->Fire()->transform()->parent(), cannon->transform()) << "no socket: under the cannon";
  auto* fire = cannon->Fire()->GetComponent<engine::ParticleSystem>();
  const auto steps = launch->GetFeedbacksOfType<engine::FeedbackParticles>();
  EXPECT_EQ(steps[0]->boundParticles.Get(), nullptr) << "only the named step";
  EXPECT_EQ(steps[1]->boundParticles.Get(), fire);
  EXPECT_FALSE(fire->isPlaying());

  cannon->OnTriggerEnter2D(*frame);
  // Waits for the bike to leave the cannon, since the launch feedbacks belong to the shot and not
  // to the loading.
  StepsUntil([&] { return !bike.player->CannonState(); });
  EXPECT_TRUE(fire->isPlaying());
}

// The same wiring written in a prefab: the step is named by its player's id
// and its label, and a copy of the prefab binds its own step.
TEST_F(InteractablesTest, ACannonPrefabNamesItsParticleStepAndEachCopyBindsItsOwn) {
  // The prefab text names its components by type, so the gameplay types must be registered before
  // the database reads it. The other tests add components directly in C++.
  RegisterGameplayTypes(engine::TypeRegistry::Global());
  engine::AssetDatabase db(engine::TypeRegistry::Global());
  const std::string fire = R"({"type": "Prefab", "name": "FireFx", "root": {"name": "FireFx", "components": [
      {"type": "ParticleSystem", "main": {"playOnAwake": false}}]}})";
  const std::string cannon = R"({"type": "Prefab", "name": "Cannon", "root": {"name": "Cannon", "components": [
      {"type": "BoxCollider2D", "isTrigger": true},
      {"type": "FeedbackPlayer", "id": "launch", "feedbacks": [{"type": "FeedbackParticles", "label": "Fire"}]},
      {"type": "CannonLauncher", "launchFeedbacks": {"ref": "launch"}, "fireParticleTemplate": "FireFx",
       "particlesFeedback": {"player": {"ref": "launch"}, "label": "Fire"}}]}})";
  // On failure the first load error is printed, guarded against an empty list.
  ASSERT_TRUE(db.LoadTexts({{"assets/FireFx.json", fire}, {"assets/Cannon.json", cannon}}, "assets"))
      << (db.errors().empty() ? "" : db.errors().front());
  const engine::GameObject* original = db.Find<engine::Prefab>("Cannon")->root();
  // The copy is made from the prefab's root, which stays in the database untouched.
  auto* copy = engine::Instantiate(*original)->GetComponent<CannonLauncher>();
  engine.StepFrame();
  engine::FeedbackParticles* step = copy->particlesFeedback.Get();
  ASSERT_NE(step, nullptr);
  // Original and copy share the id text, so the reference must have been redirected to the copy's
  // own player. One that still pointed into the prefab would fail here.
  EXPECT_EQ(copy->particlesFeedback.player.Get(), copy->GetComponent<engine::FeedbackPlayer>());
  ASSERT_NE(copy->Fire(), nullptr);
  EXPECT_EQ(step->boundParticles.Get(), copy->Fire()->GetComponent<engine::ParticleSystem>());
}

// Touches the line twice. Before the run has started, the touch changes nothing and is silent;
// once the run is going, it brings victory without a death reason. Comparing the whole list shows
// that the sound is played exactly once.
TEST_F(InteractablesTest, AFinishLineWinsARunningRunWithTheLevelCompleteSound) {
  RecordingSampler sampler;
  PlayerAudio::SetSampler(&sampler);
  auto* line = Element<FinishlineTrigger>("Finish");
  line->runState = run.runState.get();
  line->OnTriggerEnter2D(*frame);
  EXPECT_FALSE(run.endState->DidEnd()) << "no run yet";
  EXPECT_TRUE(sampler.played.empty());

  run.StartRun();
  engine.StepSeconds(0.6);
  line->OnTriggerEnter2D(*frame);
  EXPECT_TRUE(run.endState->IsVictorious());
  EXPECT_EQ(run.endState->deathReason, DeathReason::None);
  EXPECT_EQ(sampler.played, std::vector<AudioSampleID>{AudioSampleID::UI_LevelComplete});
  // The sampler is a local object registered globally, so it has to be unregistered before it goes
  // out of scope.
  PlayerAudio::SetSampler(nullptr);
}

// The first outcome stands: after an obstacle death the finish line neither turns the defeat into
// a win, nor changes the death reason, nor plays the sound.
TEST_F(InteractablesTest, AFinishLineTouchedAfterTheBikeDiedChangesNothing) {
  RecordingSampler sampler;
  PlayerAudio::SetSampler(&sampler);
  auto* line = Element<FinishlineTrigger>("Finish");
  line->runState = run.runState.get();
  run.StartRun();
  bike.player->Die(DeathReason::Obstacle);
  engine.StepSeconds(0.6);
  line->OnTriggerEnter2D(*frame);
  EXPECT_TRUE(run.endState->IsDefeated());
  EXPECT_EQ(run.endState->deathReason, DeathReason::Obstacle);
  EXPECT_TRUE(sampler.played.empty());
  PlayerAudio::SetSampler(nullptr);
}

// SetVisuals hands over two colours: one goes to the glow at once, the other becomes the colour
// that the tween heads for.
TEST_F(InteractablesTest, AFinishLinesGlowTakesTheModesColourAndTweensToItsAnimationColour) {
  auto* line = Element<FinishlineTrigger>("Finish");
  auto* glow = line->gameObject()->AddComponent<engine::ShapeRenderer>();
  auto* pulse = line->gameObject()->AddComponent<engine::FeedbackPlayer>();
  auto tween = std::make_unique<engine::FeedbackSpriteColor>();
  tween->target = glow;
  tween->duration = 0.5f;
  pulse->feedbacks.push_back(std::move(tween));
  line->glow = glow;
  line->glowAnimation = {pulse, ""};
  ModeVisualSettings visuals;
  visuals.finishLineGlowColor = engine::Color::blue();
  visuals.finishLineGlowColorAnimation = engine::Color::red();
  // The glow and its animation are assigned before this call, as it writes into both of them.
  line->SetVisuals(&visuals);
  EXPECT_EQ(glow->color(), engine::Color::blue());
  pulse->PlayFeedbacks();
  // Halfway through the half-second tween, red and blue must both be clearly present. The loose
  // bound of 0.2 does not tie the test to an exact mix.
  engine.StepSeconds(0.25);
  EXPECT_GT(glow->color().r, 0.2f);
  EXPECT_GT(glow->color().b, 0.2f);
  // Brings the total to 0.75 seconds, past the tween's end, where the colour must be exactly the
  // target.
  engine.StepSeconds(0.5);
  EXPECT_EQ(glow->color(), engine::Color::red());
}

// A colour set that leaves the finish line's colours out keeps the line's
// own: the default of a colour field is opaque black.
TEST_F(InteractablesTest, AFinishLineKeepsItsOwnGlowWhenTheModeSetsNone) {
  auto* line = Element<FinishlineTrigger>("Finish");
  auto* glow = line->gameObject()->AddComponent<engine::ShapeRenderer>();
  // White at 0.8 opacity differs from the black default in its colour and its alpha, so an
  // unwanted overwrite of either would show.
  glow->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.8f));
  auto* pulse = line->gameObject()->AddComponent<engine::FeedbackPlayer>();
  auto tween = std::make_unique<engine::FeedbackSpriteColor>();
  tween->target = glow;
  tween->toColor = engine::Color::yellow();
  // Taken before the move below empties the unique pointer. The tween itself lives on in the
  // player's list, so the pointer stays usable.
  auto* pulseTween = tween.get();
  pulse->feedbacks.push_back(std::move(tween));
  line->glow = glow;
  line->glowAnimation = {pulse, ""};
  ModeVisualSettings visuals;
  // One colour is set, but neither of the two glow colours, so the set as a whole is not empty and
  // the glow fields must be judged separately.
  visuals.finishLineColor = engine::Color::red();
  line->SetVisuals(&visuals);
  EXPECT_EQ(glow->color(), engine::Color(1.0f, 1.0f, 1.0f, 0.8f));
  EXPECT_EQ(pulseTween->toColor, engine::Color::yellow());

  // The same set is applied again with the glow colour filled in. The glow turns blue while the
  // tween keeps yellow, as its own field is still at the default.
  visuals.finishLineGlowColor = engine::Color::blue();
  line->SetVisuals(&visuals);
  EXPECT_EQ(glow->color(), engine::Color::blue());
  EXPECT_EQ(pulseTween->toColor, engine::Color::yellow()) << "the pulse colour is a colour of its own";
}

}  // namespace
}  // namespace flipride
