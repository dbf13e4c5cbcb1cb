/*
 * Steps a headless engine by fixed frame times and checks how many particles exist, where they are
 * and how long they live. The helper builds a system that emits nothing by itself, so the counts
 * come from the bursts and Emit calls of the test alone. The engine is created before the system
 * in each test, because its frames are what advances the simulation.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace {

using namespace engine;

ParticleSystem* Make(const char* name) {
  GameObject* go = GameObject::Create(name);
  // Inactive during the set-up, so playOnAwake is already false when the object wakes.
  go->SetActive(false);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.startSpeed = 0.0f;
  ps->main.startLifetime = 10.0f;
  ps->emission.rateOverTime = 0.0f;
  ps->shape.enabled = false;
  go->SetActive(true);
  return ps;
}

TEST(ParticleSimulationTest, BurstsFireOncePerCycleAfterTheStartDelay) {
  HeadlessEngine engine(0.1);
  ParticleSystem* ps = Make("Bursts");
  ps->main.duration = 1.0f;
  ps->main.startDelay = 0.5f;
  // Slot 1 is filled before slot 0, so the list must grow past its end and still count two.
  ps->emission.SetBurst(1, ParticleBurst{0.25f, 3});
  ps->emission.SetBurst(0, ParticleBurst{0.0f, 2});
  ASSERT_EQ(ps->emission.burstCount(), 2);
  ps->Play();
  engine.StepFrames(4);  // 0.4 s: still waiting
  EXPECT_EQ(ps->particleCount(), 0);
  engine.StepFrames(2);  // 0.1 s into the cycle
  EXPECT_EQ(ps->particleCount(), 2);
  engine.StepFrames(3);
  EXPECT_EQ(ps->particleCount(), 5);
  // 1.9 s less the 0.5 s delay is 1.4 s, which is 0.4 s into the second cycle and past both
  // bursts: 5 + 5 = 10. The 10 s lifetime keeps the first five alive.
  engine.StepFrames(10);  // the next cycle bursts again
  EXPECT_EQ(ps->particleCount(), 10);
}

TEST(ParticleSimulationTest, LiveParticlesAreReadAndWrittenAndKilledOnesDie) {
  HeadlessEngine engine;
  ParticleSystem* ps = Make("Live");
  ps->main.maxParticles = 4;
  ps->Emit(6);
  std::vector<ParticleSystem::Particle> buffer(8);
  ASSERT_EQ(ps->GetParticles(buffer.data(), 8), 4);
  EXPECT_EQ(ps->GetParticles(buffer.data(), 2), 2);
  buffer[0].position = {3.0f, 4.0f};
  // A spent lifetime does not remove the particle on writing; it is still counted until the next
  // simulated frame.
  buffer[1].remaining = -1.0f;
  ps->SetParticles(buffer.data(), 2);
  EXPECT_EQ(ps->particleCount(), 2);
  EXPECT_FLOAT_EQ(ps->particles()[0].position.x, 3.0f);
  ps->Play();
  engine.StepFrame();
  EXPECT_EQ(ps->particleCount(), 1);
}

TEST(ParticleSimulationTest, ACustomSpaceHoldsParticlesInAnotherTransformsFrame) {
  HeadlessEngine engine;
  Transform* frame = GameObject::Create("Frame")->transform();
  frame->SetPosition({10.0f, 0.0f, 0.0f});
  ParticleSystem* ps = Make("Custom");
  ps->transform()->SetPosition({12.0f, 1.0f, 0.0f});
  ps->main.simulationSpace = ParticleSimulationSpace::Custom;
  ps->main.customSimulationSpace = frame;
  ps->main.startSizeMultiplier = 3.0f;
  ps->Emit(1);
  const ParticleSystem::Particle& p = ps->particles()[0];
  EXPECT_NEAR(p.position.x, 2.0f, 1e-5f);
  EXPECT_NEAR(p.size, 3.0f, 1e-5f);
  frame->SetPosition({20.0f, 0.0f, 0.0f});  // the particle moves with its frame
  EXPECT_NEAR(ps->WorldPosition(p).x, 22.0f, 1e-5f);
}

TEST(ParticleSimulationTest, StartLifetimeCurvesFollowTheCycle) {
  HeadlessEngine engine(0.25);
  ParticleSystem* ps = Make("Curves");
  ps->main.duration = 1.0f;
  // The curve runs from 1 to 3 and is scaled by 2: 2 * 1 = 2 s at the start, 2 * 2 = 4 s half way.
  ps->main.startLifetime = MinMaxCurve(2.0f, AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f));
  ps->Play();
  ps->Emit(1);
  engine.StepFrames(2);  // half way through the cycle
  ps->Emit(1);
  EXPECT_NEAR(ps->particles()[0].lifetime, 2.0f, 1e-4f);
  EXPECT_NEAR(ps->particles()[1].lifetime, 4.0f, 1e-4f);
}

}  // namespace
