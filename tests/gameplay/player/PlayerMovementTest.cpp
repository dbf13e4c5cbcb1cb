/*
 * Tests the forces that drive, press down, spin and launch the bike, and the engine sound that
 * goes with driving. Most tests set up a bike, ground or lift it, and measure the velocity change
 * of one hand-made physics step. Gravity is zero, so that change comes from the movement code
 * alone. The sound tests step the whole engine instead and listen through a fake sampler.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "gameplay/player/BikeRig.h"
#include "gameplay/player/PlayerAudio.h"

namespace flipride {
namespace {

constexpr float kDt = 0.02f;

class PlayerMovementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::SetFixedDeltaTime(kDt);
    engine::Physics2D::SetGravity({0.0f, 0.0f});
    MakeRoad({-100.0f, 0.0f}, {100.0f, 0.0f});
  }

  // A bike floating just above the road, its grounders 0.3 above it.
  BikeRig::Parts Bike(const std::function<void(BikeRig::Parts&)>& extra = {}) {
    return BikeRig::Build(run, {0.0f, 0.3f}, [&](BikeRig::Parts& p) {
      p.movement->acceleration = 1000.0f;
      // The curve falls from 1 at ratio 0 to 0 at ratio 2, so it gives 1 - r / 2. Running on past
      // 1 lets a test tell an unclamped lookup from a clamped one.
      p.movement->accelerationCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 0.0f);
      p.movement->groundedDownForce = 500.0f;
      p.movement->maxDownforceSpeed = 10.0f;
      p.movement->defaultTopSpeed = 10.0f;
      p.movement->maxAngularVelocity = 300.0f;
      p.movement->flipAcceleration = 5.0f;
      p.movement->flipDeceleration = 5.0f;
      p.movement->flipDecelerationCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
      p.movement->secondsFlipDelay = 0.1f;
      // Gives the frame inertia without touching anything.
      auto* mass = p.root->AddComponent<engine::CircleCollider2D>();
      mass->SetIsTrigger(true);
      mass->SetRadius(0.25f);
      // Runs last, so a test's own values replace the ones above.
      if (extra) extra(p);
    });
  }

  // One physics step of the parts that matter here, in Player's order.
  static engine::Vector2 StepVelocityChange(BikeRig::Parts& p) {
    const engine::Vector2 before = p.rb->velocity();
    p.movement->OnPhysicsStep();
    p.checker->OnPhysicsStep();
    engine::Physics2D::Simulate(kDt);
    return p.rb->velocity() - before;
  }

  static void Ground(BikeRig::Parts& p) { p.checker->OnPhysicsStep(); }

  engine::HeadlessEngine engine{kDt};
  RunAssets run;
};

// At rest the curve gives 1, so each wheel adds 1 * 1000 * 0.02 * 0.02 = 0.4, and two wheels 0.8.
// A single wheel gets half its share, 0.2. At speed 5 the downforce is 500 * 0.5 * 0.02 * 0.02 =
// 0.1 per wheel, 0.2 in all, and from speed 10 on it stays at 0.4. At speed 15 the curve is read
// at 1.5 and gives 0.25, hence 0.8 * 0.25 = 0.2.
TEST_F(PlayerMovementTest, WheelForcePerGroundedWheel) {
  struct Case {
    const char* name;
    bool backGrounded;
    bool touching;
    float speed;
    engine::Vector2 expected;  // velocity change of one step, mass 1
  };
  // drive per wheel = curve(s/10) * 1000 * dt; downforce = 500 * clamp(s/10) * dt;
  // each is applied as a force for one step (x dt again).
  const Case cases[] = {
      {"both wheels, from rest", true, true, 0.0f, {0.8f, 0.0f}},
      {"one wheel gives half of one", false, true, 0.0f, {0.2f, 0.0f}},
      {"released: downforce only", true, false, 5.0f, {0.0f, -0.2f}},
      {"downforce caps at its speed", true, false, 20.0f, {0.0f, -0.4f}},
      {"curve read past 1, no clamp", true, true, 15.0f, {0.2f, -0.4f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Bike([&](BikeRig::Parts& parts) {
      // A mask of 0 keeps the back wheel from finding the road, although it hangs right above it.
      if (!c.backGrounded) parts.back->groundLayer = 0;
    });
    run.StartRun();
    p.input->SetTouching(c.touching);
    Ground(p);
    p.rb->SetVelocity({c.speed, 0.0f});
    const engine::Vector2 dv = StepVelocityChange(p);
    EXPECT_NEAR(dv.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(dv.y, c.expected.y, 1e-3f);
    engine::Object::DestroyImmediate(p.root);
  }
}

// Touch without ground and ground without touch are both tried first, and neither may raise the
// event. Two qualifying steps in a row then raise it just once.
TEST_F(PlayerMovementTest, FirstAccelerateOncePerRunOnATouchingGroundedStep) {
  int raised = 0;
  run.runState->playerFirstAccelerate.AddListener(ZK::Callback<>::Bind(this, [&] { ++raised; }));
  auto p = Bike();
  run.StartRun();
  Ground(p);
  StepVelocityChange(p);  // grounded, not touching
  EXPECT_EQ(raised, 0);

  p.root->transform()->SetPosition({0.0f, 5.0f, 0.0f});
  // The ground check queries the physics world, which has to be told of the moved transform before
  // Ground runs.
  engine::Physics2D::SyncTransforms();
  Ground(p);
  p.input->SetTouching(true);
  StepVelocityChange(p);  // touching in the air
  EXPECT_EQ(raised, 0);

  p.root->transform()->SetPosition({0.0f, 0.3f, 0.0f});
  engine::Physics2D::SyncTransforms();
  Ground(p);
  StepVelocityChange(p);
  StepVelocityChange(p);
  EXPECT_EQ(raised, 1);

  // Finishing and starting again rearms the event; the bike is still grounded and touching, so one
  // step is enough.
  run.runState->Finish(DeathReason::RunCancel, EndState::Defeat);
  run.StartRun();
  StepVelocityChange(p);
  EXPECT_EQ(raised, 2);
}

TEST_F(PlayerMovementTest, FlipTorqueWaitsForTheDelayAndStopsAtTheCap) {
  // The delay of 0.09 lies between the fourth step at 0.08 and the fifth at 0.10, so rounding in
  // the summed time cannot change which step turns first.
  auto p = Bike([](BikeRig::Parts& parts) { parts.movement->secondsFlipDelay = 0.09f; });
  p.root->transform()->SetPosition({0.0f, 20.0f, 0.0f});
  engine::Physics2D::SyncTransforms();
  run.StartRun();
  p.input->SetTouching(true);

  // Air time counts one step at a time: 0.02 .. 0.08 are below the delay.
  for (int i = 0; i < 4; ++i) {
    StepVelocityChange(p);
    EXPECT_EQ(p.rb->angularVelocity(), 0.0f) << "step " << i;
  }
  float previous = 0.0f;
  bool capped = false;
  // The limit of 200 steps ends the loop if the spin never reaches the cap, and the assertion
  // below then fails.
  for (int i = 0; i < 200 && !capped; ++i) {
    StepVelocityChange(p);
    const float w = p.rb->angularVelocity();
    // A forward flip turns clockwise.
    EXPECT_LT(w, previous);
    previous = w;
    capped = -w >= 300.0f;
  }
  ASSERT_TRUE(capped);
  // The step that crosses the cap may overshoot it. From there on the spin is neither driven
  // further nor pulled back.
  StepVelocityChange(p);
  EXPECT_FLOAT_EQ(p.rb->angularVelocity(), previous);

  // Exactly at the cap: no torque either.
  p.rb->SetAngularVelocity(-250.0f);
  // The value is read back because the body may store -250 with a small rounding error; the cap
  // must equal the stored spin exactly.
  const float atCap = p.rb->angularVelocity();
  p.movement->maxAngularVelocity = -atCap;
  StepVelocityChange(p);
  EXPECT_FLOAT_EQ(p.rb->angularVelocity(), atCap);
}

TEST_F(PlayerMovementTest, LandingResetsTheFlipDelay) {
  auto p = Bike();
  p.root->transform()->SetPosition({0.0f, 20.0f, 0.0f});
  engine::Physics2D::SyncTransforms();
  run.StartRun();
  Ground(p);
  for (int i = 0; i < 10; ++i) StepVelocityChange(p);
  // Ten steps in the air add up to 10 * 0.02 = 0.2 s.
  EXPECT_NEAR(p.movement->FlipDelayCounter(), 0.2f, 1e-4f);

  p.root->transform()->SetPosition({0.0f, 0.3f, 0.0f});
  p.rb->SetVelocity({0.0f, 0.0f});
  engine::Physics2D::SyncTransforms();
  Ground(p);
  StepVelocityChange(p);
  EXPECT_EQ(p.movement->FlipDelayCounter(), 0.0f);
}

// Forward flips have negative spin, so only -200 is braked, and a single step must not push it
// past zero into the other direction. With no gravity or contact, a spin of 200 or 0 has to stay
// exactly as it was.
TEST_F(PlayerMovementTest, ReleaseBrakesOnlyASpinInTheFlipDirection) {
  struct Case {
    float start;
    bool braked;
  };
  for (const Case c : {Case{-200.0f, true}, Case{200.0f, false}, Case{0.0f, false}}) {
    SCOPED_TRACE(c.start);
    auto p = Bike();
    p.root->transform()->SetPosition({0.0f, 20.0f, 0.0f});
    engine::Physics2D::SyncTransforms();
    run.StartRun();
    p.input->SetTouching(false);
    Ground(p);
    p.rb->SetAngularVelocity(c.start);
    StepVelocityChange(p);
    if (c.braked) {
      EXPECT_GT(p.rb->angularVelocity(), c.start);
      EXPECT_LT(p.rb->angularVelocity(), 0.0f);
    } else {
      EXPECT_FLOAT_EQ(p.rb->angularVelocity(), c.start);
    }
    engine::Object::DestroyImmediate(p.root);
  }
}

TEST_F(PlayerMovementTest, BackflipBikeTurnsCounterClockwise) {
  auto p = Bike([](BikeRig::Parts& parts) {
    parts.movement->flipBackwards = true;
    // Without a delay the very first step already applies torque, so one step shows the direction.
    parts.movement->secondsFlipDelay = 0.0f;
  });
  p.root->transform()->SetPosition({0.0f, 20.0f, 0.0f});
  engine::Physics2D::SyncTransforms();
  run.StartRun();
  p.input->SetTouching(true);
  Ground(p);
  StepVelocityChange(p);
  EXPECT_GT(p.rb->angularVelocity(), 0.0f);
}

// The mass is 1, so the impulse equals the velocity change. If the wheels still drove in this
// step, x would come out near 3.8.
TEST_F(PlayerMovementTest, LaunchReplacesTheStepWithImpulses) {
  auto p = Bike();
  run.StartRun();
  Ground(p);
  p.input->SetTouching(true);
  p.movement->TriggerLaunch({3.0f, 4.0f}, 0.0f);
  const engine::Vector2 dv = StepVelocityChange(p);
  // The impulse alone: no wheel force in the launch step.
  EXPECT_NEAR(dv.x, 3.0f, 1e-4f);
  EXPECT_NEAR(dv.y, 4.0f, 1e-4f);
}

// Both speeds are divisors in the force formulas, so at zero the ratio 4 / 0 would be infinite
// unless handled.
TEST_F(PlayerMovementTest, OddTuningGivesNoInfiniteForces) {
  auto p = Bike([](BikeRig::Parts& parts) {
    parts.movement->maxDownforceSpeed = 0.0f;
    parts.movement->defaultTopSpeed = 0.0f;
    parts.movement->maxAngularVelocity = 0.0f;
  });
  run.StartRun();
  Ground(p);
  p.input->SetTouching(true);
  p.rb->SetVelocity({4.0f, 0.0f});
  const engine::Vector2 dv = StepVelocityChange(p);
  EXPECT_TRUE(std::isfinite(dv.x) && std::isfinite(dv.y));
  EXPECT_TRUE(std::isfinite(p.movement->VerticalForce()));
}

// Records what the movement code does to a sound: the level shows the fade, and the count tells a
// single stop from repeated ones.
struct FakeSource : PooledAudioSource {
  float level = 1.0f;
  bool looping = false;
  int stops = 0;
  float volume() const override { return level; }
  void SetVolume(float v) override { level = v; }
  void SetLoop(bool loop) override { looping = loop; }
  void Stop(bool) override { ++stops; }
};

// One list takes both kinds of play call, so its size counts every sound started. It shares
// ownership of the sources, which keeps them readable after the movement code has let go of them.
struct FakeSampler : PlayerAudio::Sampler {
  std::vector<std::pair<AudioSampleID, std::shared_ptr<FakeSource>>> played;
  std::shared_ptr<PooledAudioSource> Play(AudioSampleID id, float, bool) override {
    played.emplace_back(id, std::make_shared<FakeSource>());
    return played.back().second;
  }
  std::shared_ptr<PooledAudioSource> PlayLooping(AudioSampleID id, float) override {
    auto source = std::make_shared<FakeSource>();
    source->looping = true;
    played.emplace_back(id, source);
    return source;
  }
};

TEST_F(PlayerMovementTest, EngineSoundPlaysOnceWhileDrivingAndFadesOnRelease) {
  FakeSampler sampler;
  // The sampler is set globally as a plain pointer to a local, so it has to be cleared before this
  // test returns.
  PlayerAudio::SetSampler(&sampler);
  auto p = Bike();
  run.StartRun();
  p.input->SetTouching(true);
  engine.StepFrames(5);
  ASSERT_EQ(sampler.played.size(), 1u);
  EXPECT_EQ(sampler.played[0].first, AudioSampleID::Bike_Acceleration);
  EXPECT_TRUE(p.movement->IsPlayingAccelerationSound());

  p.input->SetTouching(false);
  engine.StepFrames(5);  // 0.1 s into the 0.2 s fade
  // The reference points into the list and holds only while no further sound is added.
  const auto& source = sampler.played[0].second;
  // Halfway through the fade the level should be near 0.5; the wide bounds allow for a frame more
  // or less.
  EXPECT_LT(source->level, 0.75f);
  EXPECT_GT(source->level, 0.25f);
  EXPECT_EQ(source->stops, 0);
  // Thirteen frames since the release make 0.26 s, past the end of the fade, so the source must
  // have been stopped exactly once.
  engine.StepFrames(8);
  EXPECT_EQ(source->stops, 1);
  EXPECT_FALSE(p.movement->IsPlayingAccelerationSound());
  PlayerAudio::SetSampler(nullptr);
}

// With no sampler the bike must still drive, and it must not report a sound as playing.
TEST_F(PlayerMovementTest, WithoutAudioNothingPlaysAndNothingBreaks) {
  PlayerAudio::SetSampler(nullptr);
  auto p = Bike();
  run.StartRun();
  p.input->SetTouching(true);
  engine.StepFrames(3);
  EXPECT_FALSE(p.movement->IsPlayingAccelerationSound());
}

}  // namespace
}  // namespace flipride
