/*
 * Checks the road effects' numbers: particle rates and counts that follow a length, the removal of
 * a shatter effect after its time, and the spin and move scripts' travel per second. Each test
 * runs its own headless engine and calls Setup or Step by hand, so the results can be worked out
 * exactly.
 */
#include <gtest/gtest.h>

#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "gameplay/player/RoadVisualEffects.h"
#include "gameplay/track/RoadPiece.h"

namespace {

using namespace flipride;

// Turns off play on awake, so that what is measured comes from the effect under test.
engine::ParticleSystem* Quiet(engine::GameObject* go) {
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  ps->main.playOnAwake = false;
  return ps;
}

TEST(RoadVisualEffectsTest, MagneticGlowAndSparksGrowWithThePiecesLength) {
  engine::HeadlessEngine headless;
  auto* piece = engine::GameObject::Create("Magnet")->AddComponent<RoadPiece>();
  piece->SetType(RoadPieceType::Magnetic);
  piece->SetLength(4.0f);
  auto* effect = engine::GameObject::Create("Effect")->AddComponent<MagneticRoadEffect>();
  effect->particlesGlow = Quiet(effect->gameObject());
  effect->particlesElectricity = Quiet(engine::GameObject::Create("Sparks"));
  effect->Setup(*piece);
  // At length 4 this is 5 glow particles and 1 spark per unit of length.
  EXPECT_FLOAT_EQ(effect->particlesGlow->emission.rateOverTime.Evaluate(0.5f), 20.0f);
  EXPECT_FLOAT_EQ(effect->particlesElectricity->emission.rateOverTime.Evaluate(0.5f), 4.0f);
}

TEST(RoadVisualEffectsTest, AShatterBurstsTheWholePartOfItsShardsAndGoesAfterItsTime) {
  struct Case {
    float length;
    int shards;
  };
  // Five shards per unit, cut down to a whole number: 2.9 * 5 = 14.5 bursts 14, while the rate
  // keeps the 14.5.
  for (const Case c : {Case{3.0f, 15}, Case{2.9f, 14}}) {
    SCOPED_TRACE(c.length);
    engine::HeadlessEngine headless;
    auto* effect = engine::GameObject::Create("Shatter")->AddComponent<GlassRoadShatterEffect>();
    effect->particlesCrack = Quiet(effect->gameObject());
    effect->Setup(nullptr, c.length);
    EXPECT_EQ(effect->particlesCrack->particleCount(), c.shards);
    EXPECT_FLOAT_EQ(effect->particlesCrack->emission.rateOverTime.Evaluate(0.5f), 5.0f * c.length);
    // The Ref turns false once the effect is destroyed, where the raw pointer would dangle.
    const engine::Ref<GlassRoadShatterEffect> ref(effect);
    headless.StepSeconds(1.9);
    EXPECT_TRUE(ref);
    headless.StepSeconds(0.2);
    EXPECT_FALSE(ref) << "gone after selfDestroyAfter (2 s) of game time";
  }
}

TEST(RoadVisualEffectsTest, ForwardAndReverseOnOneAxisCancel) {
  engine::HeadlessEngine headless;
  auto* spin = engine::GameObject::Create("Spin")->AddComponent<RotateScript>();
  spin->speed = 90.0f;
  spin->ForwardZ = spin->ReverseZ = true;
  // Both directions add up to 0. With reverse off, 90 per second over 0.5 s gives 45.
  spin->Step(1.0f);
  EXPECT_FLOAT_EQ(spin->transform()->localAngle(), 0.0f);
  spin->ReverseZ = false;
  spin->Step(0.5f);
  EXPECT_FLOAT_EQ(spin->transform()->localAngle(), 45.0f);
  auto* move = engine::GameObject::Create("Move")->AddComponent<MoveScript>();
  move->speed = 2.0f;
  move->ForwardX = true;
  move->transform()->SetLocalAngle(90.0f);
  move->Step(1.0f);
  EXPECT_NEAR(move->transform()->localPosition().y, 2.0f, 1e-5f) << "along its own (turned) x axis";
}

}  // namespace
