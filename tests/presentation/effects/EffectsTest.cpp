/*
 * Checks the particle helpers: effects fired by id, bursts spread over time, and seekers that pull
 * particles to a target. MakeSystem supplies a system that emits nothing by itself, so the
 * particle counts come from the code under test or from explicit Emit calls. Requests to effects
 * and starters may wait for the next frame, and seekers work while frames run, so the tests step
 * the engine before they look at the particles.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "presentation/effects/ParticleSeekers.h"
#include "presentation/effects/ParticleStarter.h"
#include "presentation/effects/SingleShotEffect.h"

namespace {

using engine::ParticleSystem;
using flipride::SingleShotData;

// With no start speed, shape or emission rate, a particle stays where it was emitted until
// something moves it. The 10 s lifetime outlasts the tests that do not shorten it, so natural
// deaths do not disturb the counts.
ParticleSystem* MakeSystem(const char* name) {
  auto* ps = engine::GameObject::Create(name)->AddComponent<ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.startSpeed = 0.0f;
  ps->main.startLifetime = 10.0f;
  ps->emission.rateOverTime = 0.0f;
  ps->shape.enabled = false;
  return ps;
}

TEST(SingleShotEffectTest, RequestsOfOneFrameGiveOneParticleEachNextFrameInOrder) {
  engine::HeadlessEngine engine;
  ParticleSystem* ps = MakeSystem("Sparkle");
  engine::GameObject* holder = engine::GameObject::Create("Effect");
  // The object stays inactive until control and id are set, because activation already uses them:
  // it switches the system to world space and leaves the effect disabled while it has no requests.
  holder->SetActive(false);
  auto* effect = holder->AddComponent<flipride::SingleShotEffect>();
  effect->control = ps;
  effect->id = flipride::EffectID::SoftCurrencyPickup;
  holder->SetActive(true);
  EXPECT_FALSE(effect->enabled());
  EXPECT_EQ(ps->main.simulationSpace, engine::ParticleSimulationSpace::World);

  auto* controller = engine::GameObject::Create("Effects")->AddComponent<flipride::EffectController>();
  controller->effects = {effect};
  controller->Initialize();
  // Fire only queues, so the count stays 0 until a frame has run. Request i sits at x = i with
  // size i / 2, which lets the checks below prove the order.
  for (int i = 1; i <= 3; ++i)
    controller->Fire(flipride::EffectID::SoftCurrencyPickup, SingleShotData{{i * 1.0f, 0, 0}, i * 0.5f});
  // The Invalid id matches no effect and must not add a fourth particle.
  controller->Fire(flipride::EffectID::Invalid, SingleShotData{});
  EXPECT_EQ(ps->particleCount(), 0);
  engine.StepFrame();
  ASSERT_EQ(ps->particleCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(ps->particles()[i].position.x, i + 1.0f, 1e-3f);
    EXPECT_NEAR(ps->particles()[i].size, (i + 1) * 0.5f, 1e-5f);
  }
  // With its queue empty the effect disables itself again.
  EXPECT_FALSE(effect->enabled());
}

TEST(ParticleStarterTest, BurstsComeAtOnceOneByOneOrAsDelayedBursts) {
  struct Case {
    const char* name;
    std::vector<flipride::ParticleStarter::DelayedBurst> bursts;
    float betweenDelay;
    int amount;
    std::vector<std::pair<double, int>> counts;  // seconds after the burst, particles
  };
  // A list of delayed bursts replaces the amount: 5 particles at once for the negative delay and 3
  // more at 0.5 s make 8, not 10. One by one, particles come at 0, 0.1, 0.2, 0.3 and 0.4 s, so 5
  // exist at 0.45 s. An amount of -1 stands for maxParticles, here 40.
  const Case cases[] = {
      {"delayed bursts", {{-1.0f, 5}, {0.5f, 3}}, -1.0f, 10, {{0.0, 5}, {0.4, 5}, {0.6, 8}}},
      {"all at once", {}, -1.0f, 10, {{0.0, 10}}},
      {"one by one", {}, 0.1f, 10, {{0.0, 1}, {0.45, 5}, {1.2, 10}}},
      {"the system's maximum", {}, -1.0f, -1, {{0.0, 40}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::HeadlessEngine engine;
    ParticleSystem* ps = MakeSystem("Burst");
    ps->main.maxParticles = 40;
    auto* starter = engine::GameObject::Create("Starter")->AddComponent<flipride::ParticleStarter>();
    starter->system = ps;
    starter->emitBursts = c.bursts;
    starter->betweenDelay = c.betweenDelay;
    starter->Burst(c.amount);
    double at = 0.0;
    for (const auto& [seconds, count] : c.counts) {
      // The table holds times since the burst, so each step covers just the difference, such as
      // 0.6 - 0.4 = 0.2 s.
      engine.StepSeconds(seconds - at);
      at = seconds;
      EXPECT_EQ(ps->particleCount(), count) << seconds;
    }
  }
}

TEST(ParticleStarterTest, QueuedPositionsPlayTheSystemThere) {
  engine::HeadlessEngine engine;
  ParticleSystem* ps = MakeSystem("Dust");
  auto* starter = engine::GameObject::Create("Starter")->AddComponent<flipride::ParticleStarter>();
  starter->system = ps;
  // A burst at a position is queued; the next frame moves the system there, plays it and empties
  // the queue.
  starter->Burst(ZK::ScorePosition{{4.0f, 2.0f, 0.0f}, 7});
  engine.StepFrame();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FLOAT_EQ(ps->transform()->position().x, 4.0f);
  EXPECT_EQ(starter->queuedPositions(), 0u);
}

// Keeps both tracker counts in plain fields, so a test can preset them and read them directly.
class Counter : public flipride::IParticleTracker {
 public:
  int ParticleInstanceCount() const override { return flights; }
  void SetParticleInstanceCount(int n) override { flights = n; }
  int FirstParticleReachedEndCount() const override { return arrived; }
  void SetFirstParticleReachedEndCount(int n) override { arrived = n; }
  int flights = 0;
  int arrived = 0;
};

class SeekerTest : public ::testing::Test {
 protected:
  // Each call builds a new system and a new target and points ps and target at them, so later
  // lines of a test no longer touch the earlier seeker. The particles start 10 units from the
  // target, in world space, so their positions compare directly with its position.
  template <class T>
  T* Make(float dieDistance) {
    ps = MakeSystem("Reward");
    ps->main.simulationSpace = engine::ParticleSimulationSpace::World;
    ps->main.startLifetime = 2.0f;
    target = engine::GameObject::Create("Counter")->transform();
    target->SetPosition({10.0f, 0.0f, 0.0f});
    T* seeker = ps->gameObject()->AddComponent<T>();
    seeker->system = ps;
    seeker->target = target;
    seeker->dieDistance = dieDistance;
    return seeker;
  }

  engine::HeadlessEngine engine;
  ParticleSystem* ps = nullptr;
  engine::Transform* target = nullptr;
};

TEST_F(SeekerTest, ADieDistanceOfZeroKillsNothing) {
  auto* linear = Make<flipride::ParticleSeekLinear>(0.0f);
  // Strong enough to cover the 10 units well within the 0.5 s; the particle must stop at the
  // target and not shoot past it.
  linear->force = 100.0f;
  ps->Emit(3);
  engine.StepSeconds(0.5);
  EXPECT_EQ(ps->particleCount(), 3);
  EXPECT_NEAR(ps->particles()[0].position.x, 10.0f, 1e-4f);  // landed on the target, alive
  auto* plain = Make<flipride::ParticleSeek>(0.0f);
  (void)plain;
  ps->Emit(2);
  engine.StepSeconds(0.5);
  EXPECT_EQ(ps->particleCount(), 2);
}

TEST_F(SeekerTest, AParticleAtExactlyTheDieDistanceDiesForTheLinearSeekerOnly) {
  auto* linear = Make<flipride::ParticleSeekLinear>(10.0f);
  // Without force the particle stays exactly 10 units away, equal to the die distance. The linear
  // seeker counts the limit itself as reached, while ParticleSeek wants the particle to be closer.
  linear->force = 0.0f;
  ps->Emit(1);
  engine.StepFrame();
  engine.StepFrame();
  EXPECT_EQ(ps->particleCount(), 0);
  auto* plain = Make<flipride::ParticleSeek>(10.0f);
  plain->force = 0.0f;
  ps->Emit(1);
  engine.StepFrames(3);
  EXPECT_EQ(ps->particleCount(), 1);
}

TEST_F(SeekerTest, TheCurvedSeekersTrackerCountsUpAndDownOncePerFlight) {
  auto* seeker = Make<flipride::ParticleSeekCurved>(0.5f);
  seeker->force = 40.0f;
  Counter counter;
  seeker->SetBurst(4);
  ps->Play();
  // The flight is counted as soon as the tracker is handed over, before a particle has arrived.
  seeker->IncrementTrackerParticleCount(&counter);
  EXPECT_EQ(counter.flights, 1);
  engine.StepSeconds(1.5);
  EXPECT_TRUE(seeker->FirstParticleReachedEnd());
  EXPECT_EQ(counter.flights, 0);  // every particle gone: both counts given back
  EXPECT_EQ(counter.arrived, 0);
  engine::Object::Destroy(seeker);
  engine.StepFrame();
  EXPECT_EQ(counter.flights, 0);  // destruction after the clear changes nothing

  // Particles that die on their way: the flight ends, nothing was delivered.
  auto* lost = Make<flipride::ParticleSeekCurved>(0.5f);
  // Without force the particles can't cover the 10 units, so they expire after 0.2 s and the
  // flight must end without an arrival.
  lost->force = 0.0f;
  ps->main.startLifetime = 0.2f;
  Counter other;
  lost->IncrementTrackerParticleCount(&other);
  ps->Emit(2);
  engine.StepSeconds(0.5);
  EXPECT_EQ(other.flights, 0);
  EXPECT_EQ(other.arrived, 0);
  EXPECT_FALSE(lost->FirstParticleReachedEnd());
}

TEST_F(SeekerTest, DestroyingACurvedSeekerMidFlightGivesItsCountsBackOnce) {
  auto* seeker = Make<flipride::ParticleSeekCurved>(0.5f);
  seeker->force = 1.0f;
  Counter counter;
  // Starting from 2 makes a double return visible: 2 + 1 - 1 = 2, while giving the flight back
  // twice would leave 1.
  counter.flights = 2;
  seeker->IncrementTrackerParticleCount(&counter);
  ps->Emit(2);
  engine.StepFrames(2);
  // Destroy takes effect as frames run, so the step after it is needed before the count is read.
  engine::Object::Destroy(ps->gameObject());
  engine.StepFrame();
  EXPECT_EQ(counter.flights, 2);
}

TEST_F(SeekerTest, AnUnsupportedSimulationSpaceIsRefused) {
  auto* seeker = Make<flipride::ParticleSeekLinear>(1.0f);
  ps->main.simulationSpace = static_cast<engine::ParticleSimulationSpace>(7);
  try {
    seeker->TargetInSimulationSpace();
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Unsupported simulation space '7'.");
  }
}

TEST_F(SeekerTest, TheCurvedSeekersMinimumLifetimeComesFromTheStartLifetime) {
  struct Case {
    const char* name;
    engine::MinMaxCurve life;
    float minimum;
  };
  // The minimum is the lowest value the lifetime can take: the smaller of two constants, or the
  // lowest point of the curves. For the two curves, the ends are 1, 2, 3 and 0.25, which gives
  // 0.25.
  const Case cases[] = {
      {"constant", engine::MinMaxCurve(1.5f), 1.5f},
      {"two constants", engine::MinMaxCurve(2.0f, 0.75f), 0.75f},
      {"curve, multiplier not applied", engine::MinMaxCurve(3.0f, engine::AnimationCurve::Linear(0, 0.4f, 1, 2)), 0.4f},
      {"two curves",
       engine::MinMaxCurve(1.0f, engine::AnimationCurve::Linear(0, 1, 1, 2),
                           engine::AnimationCurve::Linear(0, 3, 1, 0.25f)),
       0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* seeker = Make<flipride::ParticleSeekCurved>(1.0f);
    ps->main.startLifetime = c.life;
    // Called by hand because the minimum is worked out here and the lifetime was changed after
    // Make.
    seeker->Start();
    EXPECT_FLOAT_EQ(seeker->minimumLifetime, c.minimum);
  }
}

}  // namespace
