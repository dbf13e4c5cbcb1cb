/*
 * Checks the particle system through a full render fixture: emission by rate and by hand, the end
 * of playing, colours, the outline shape and control of child systems. Systems are configured
 * while inactive and live for one second with no speed, so expected counts follow from the
 * emission rate and the time stepped. Stopping has two stages: emission ends at once, while the
 * system stays alive until its last particle has died.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTestUtil.h"

namespace {

using namespace engine;
using rendertest::RenderFixture;

class ParticleSystemTest : public ::testing::Test, protected RenderFixture {
 protected:
  ParticleSystem* Make(const std::string& name, bool playOnAwake) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);  // configured before it wakes, as a template would be
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = playOnAwake;
    ps->main.startLifetime = 1.0f;
    ps->main.startSpeed = 0.0f;
    ps->main.startSize = 0.1f;
    // A fixed seed repeats the same random picks in each run.
    ps->randomSeed = 7;
    go->SetActive(true);
    return ps;
  }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAtTheEndOfTheirLife) {
  headless.SetFrameDelta(0.1);
  ParticleSystem* ps = Make("Glow", true);
  ps->emission.rateOverTime = 20.0f;  // a magnetic piece of length 4 at 5 per unit
  EXPECT_TRUE(ps->isPlaying());
  headless.StepFrames(5);  // 0.5 s
  EXPECT_EQ(ps->particleCount(), 10);
  // Particles live 1 s, so the count levels off at rate times lifetime: 20 * 1 = 20, not 20 * 1.5
  // = 30.
  headless.StepFrames(10);  // at 1.5 s: those older than 1 s are gone
  EXPECT_EQ(ps->particleCount(), 20);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->IsAlive()) << "the particles live on";
  // 1.1 s outlasts even a particle born in the last frame before Stop; only then does the system
  // count as stopped.
  headless.StepFrames(11);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, BurstOfAShatterAndOneShotSystemsEnd) {
  ParticleSystem* shards = Make("Shards", false);
  shards->emission.rateOverTime = 0.0f;
  EXPECT_FALSE(shards->isPlaying());
  shards->Emit(15);  // emitted at once, playing or not
  EXPECT_EQ(shards->particleCount(), 15);
  shards->main.maxParticles = 20;
  shards->Emit(10);
  EXPECT_EQ(shards->particleCount(), 20) << "capped";
  shards->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(shards->particleCount(), 0);

  ParticleSystem* once = Make("Once", false);
  once->main.looping = false;
  once->main.duration = 0.5f;
  // The emission rate is left at its default here, and the later check for particles left over
  // depends on that rate being above zero.
  once->Play();
  headless.SetFrameDelta(0.1);
  // 0.7 s is past the 0.5 s duration, so emission is over, but particles born after the first
  // frames are younger than 1 s.
  headless.StepFrames(7);
  EXPECT_FALSE(once->isEmitting());
  const int left = once->particleCount();
  EXPECT_GT(left, 0);
  headless.StepFrames(12);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_TRUE(once->isStopped());
}

TEST_F(ParticleSystemTest, ColoursComeFromTheStartColourAndTheLifetimeGradient) {
  ParticleSystem* ps = Make("Sparks", false);
  ps->main.startColor = MinMaxGradient(Color(1, 1, 1, 0.5f));
  Gradient fade;
  fade.SetKeys({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = MinMaxGradient(fade);
  ps->Emit(1);
  EXPECT_EQ(ps->ParticleColor(ps->particles().front()), Color(1, 0, 0, 0.5f)) << "newborn";
  headless.SetFrameDelta(0.25);  // one frame may not pass 1/3 s
  headless.StepFrame();
  // Fetching the frame steps the engine once more, so the particle is 0.25 + 0.25 = 0.5 s old out
  // of 1 s. Red and blue are then mixed in equal parts, and alpha is the start colour's 0.5 times
  // the gradient's 1.
  const auto drawn = frame().FindBySource("Sparks");  // half its life
  ASSERT_EQ(drawn.size(), 1u);
  const Color mid = ps->ParticleColor(ps->particles().front());
  EXPECT_EQ(drawn[0]->color, mid);
  EXPECT_NEAR(mid.r, 0.5f, 1e-4f);
  EXPECT_NEAR(mid.b, 0.5f, 1e-4f);
  EXPECT_NEAR(mid.a, 0.5f, 1e-4f);

  // A random pick between two colours stays between them.
  ps->main.startColor = MinMaxGradient(Color::black(), Color::white());
  ps->colorOverLifetime.enabled = false;
  ps->Emit(50);
  for (const auto& p : ps->particles()) {
    EXPECT_GE(p.startColor.r, 0.0f);
    EXPECT_LE(p.startColor.r, 1.0f);
    // One random factor serves all channels, so a pick between black and white is a grey.
    EXPECT_EQ(p.startColor.r, p.startColor.g);
  }
}

TEST_F(ParticleSystemTest, AnOutlineShapeEmitsAlongThePiece) {
  ParticleSystem* ps = Make("Along", false);
  ps->shape.shapeType = ParticleShapeType::Outline;
  ps->shape.points = {{0, 0}, {4, 0}};
  ps->main.startSpeed = 1.0f;
  ps->gameObject()->transform()->SetPosition({-2, 1, 0});
  ps->main.simulationSpace = ParticleSimulationSpace::World;
  ps->Emit(40);
  for (const auto& p : ps->particles()) {
    EXPECT_GE(p.position.x, -2.0f - 1e-4f);
    EXPECT_LE(p.position.x, 2.0f + 1e-4f);
    EXPECT_NEAR(p.position.y, 1.0f, 1e-4f);
    // The line runs along +x, so its left side faces +y, and a start speed of 1 gives a velocity
    // of 1 upwards.
    EXPECT_NEAR(p.velocity.y, 1.0f, 1e-4f) << "out of the left side of the line";
  }
  EXPECT_TRUE(ps->isVisible());
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildren) {
  ParticleSystem* parent = Make("Effect", false);
  ParticleSystem* child = Make("Flash", false);
  child->transform()->SetParent(parent->transform());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  parent->Stop();
  EXPECT_FALSE(child->isPlaying());
  // Without the argument both calls include the children; false limits Play to the parent, so the
  // child stays stopped.
  parent->Play(false);
  EXPECT_FALSE(child->isPlaying());
}

}  // namespace
