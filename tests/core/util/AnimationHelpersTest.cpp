/*
 * Checks the small animation helpers: scrolling texture offsets, cached animator parameter hashes,
 * a colour routine and a gradient with moving keys. Tests that need game objects create a
 * HeadlessEngine first. The offset helper is advanced by hand, the colour routine by stepped
 * frames, and the gradient works without an engine. Both material helpers must animate a copy, so
 * the tests also compare it with the source.
 */
#include <gtest/gtest.h>

#include "core/util/AnimatedGradient.h"
#include "core/util/AnimatedTextureOffset.h"
#include "core/util/AnimatorParameter.h"
#include "core/util/ColorAnimation.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/render/ShapeRenderer.h"

namespace {

TEST(AnimationHelpersTest, TextureOffsetsWrapAtTenKeepingTheirSign) {
  engine::HeadlessEngine headless;
  engine::Material source("Scroll");
  struct Case {
    const char* name;
    engine::Vector2 speed;
    float seconds;
    engine::Vector2 expected;
  };
  // The offset is speed times seconds, with whole tens removed: 10.5 leaves 0.5 and -10.5 leaves
  // -0.5, not 9.5.
  const Case cases[] = {
      {"10.5 becomes 0.5", {10.5f, 1.0f}, 1.0f, {0.5f, 1.0f}},
      {"-10.5 becomes -0.5", {-10.5f, 0.0f}, 1.0f, {-0.5f, 0.0f}},
      {"below 10 stays", {2.0f, 3.0f}, 2.0f, {4.0f, 6.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* scroll = engine::GameObject::Create("Scroll")->AddComponent<ZK::AnimatedTextureOffset>();
    scroll->sourceMaterial = &source;
    scroll->speed = c.speed;
    engine::Material* handed = nullptr;
    // Connected before Setup, which makes the copy and hands it out through this signal.
    scroll->setMaterial.Connect([&](engine::Material* m) { handed = m; });
    scroll->Setup();
    ASSERT_NE(handed, nullptr);
    EXPECT_NE(handed, &source) << "a copy is animated";
    scroll->Advance(c.seconds);
    EXPECT_NEAR(scroll->value().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(scroll->value().y, c.expected.y, 1e-4f);
    EXPECT_NEAR(handed->GetTextureOffset("_MainTex").x, c.expected.x, 1e-4f);
  }
}

TEST(AnimationHelpersTest, ParameterSetupKeepsAComputedHash) {
  ZK::AnimatorParameter p("Pose");
  const std::int32_t hash = p.ParameterHash();
  EXPECT_NE(hash, 0);
  EXPECT_EQ(hash, engine::Animator::StringToHash("Pose"));
  // The hash has already been computed, so this call changes neither the name nor the hash. The
  // blank parameter below has none yet and takes the new name.
  p.Setup("Other");
  EXPECT_EQ(p.Parameter(), "Pose");
  EXPECT_EQ(p.ParameterHash(), hash);
  ZK::AnimatorParameter blank;
  blank.Setup("Speed");
  EXPECT_EQ(blank.ParameterHash(), engine::Animator::StringToHash("Speed"));
  engine::HeadlessEngine headless;
  auto* animator = engine::GameObject::Create("A")->AddComponent<engine::Animator>();
  ZK::AnimatorExtension::SetFloat(*animator, p, 0.75f);
  EXPECT_FLOAT_EQ(animator->GetFloat(hash), 0.75f);
}

TEST(AnimationHelpersTest, ColourRoutineEndsAtTheLastKeyUnlessNoStop) {
  for (const bool noStop : {false, true}) {
    SCOPED_TRACE(noStop ? "noStop" : "stops");
    engine::HeadlessEngine headless;
    engine::Material mat("Glow");
    mat.colors["_Color"] = engine::Color::black();
    auto* shape = engine::GameObject::Create("Shape")->AddComponent<engine::ShapeRenderer>();
    shape->SetSharedMaterial(&mat);
    auto* anim = shape->gameObject()->AddComponent<ZK::ColorAnimation>();
    anim->renderer = shape;
    anim->noStop = noStop;
    // The curve rises from 0 to 1 within half a second, so the two seconds stepped below run well
    // past its last key.
    anim->animationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f);
    // One frame has to pass before the animation holds its material copy, which the following
    // lines use.
    headless.StepFrame();
    ASSERT_NE(anim->runtimeCopy(), nullptr);
    EXPECT_NE(anim->runtimeCopy(), &mat) << "the renderer's slot holds a copy";
    // From black to white, each channel equals the curve's value, so reading green alone is
    // enough.
    anim->StartAnim(engine::Color::black(), engine::Color::white());
    headless.StepSeconds(2.0);
    const float g = anim->runtimeCopy()->GetColor("_Color").g;
    // Stopping keeps the colour of the last frame before the end; noStop
    // holds the curve's last value.
    if (noStop) {
      EXPECT_FLOAT_EQ(g, 1.0f);
    } else {
      EXPECT_GT(g, 0.9f);
      EXPECT_LT(g, 1.0f);
    }
    // Stop writes the given colour at once; no further frame is stepped before the check.
    anim->Stop(engine::Color::red());
    EXPECT_EQ(anim->runtimeCopy()->GetColor("_Color").r, 1.0f);
    EXPECT_EQ(mat.GetColor("_Color").r, 0.0f) << "the shared material is untouched";
  }
  engine::HeadlessEngine headless;
  auto* lone = engine::GameObject::Create("Lone")->AddComponent<ZK::ColorAnimation>();
  lone->InstantiateMaterial();
  EXPECT_EQ(lone->runtimeCopy(), nullptr) << "without a renderer nothing is copied";
}

TEST(AnimationHelpersTest, GradientKeysDriftToTheEndAndTheOldestMakesWay) {
  ZK::AnimatedGradient g;
  // New keys go in at the front, so the last entry is the oldest.
  g.Add(engine::Color::red(), 0.5f);
  g.Add(engine::Color::blue(), 0.0f);
  // Red moves from 0.5 to 1.1 and is held at 1, while blue moves from 0 to 0.6.
  g.Move(0.6f);
  ASSERT_EQ(g.entries.size(), 2u);
  EXPECT_FLOAT_EQ(g.entries.back().time, 1.0f) << "the oldest stops at 1";
  EXPECT_FLOAT_EQ(g.entries.front().time, 0.6f);
  // Blue would reach 1.1 and is held at 1 as well. Two keys at the end are one too many, so red is
  // dropped.
  g.Move(0.5f);
  ASSERT_EQ(g.entries.size(), 1u) << "the key behind reached the end: the oldest goes";
  EXPECT_EQ(g.entries.front().color.b, 1.0f);
  EXPECT_FLOAT_EQ(g.entries.front().time, 1.0f);
  // Twelve more keys make thirteen with the one left over. Move by zero shifts nothing, but the
  // size must be down to kMaxKeys once it has run.
  for (int i = 0; i < 12; ++i) g.Add(engine::Color::white(), 0.0f);
  g.Move(0.0f);
  EXPECT_EQ(g.entries.size(), ZK::AnimatedGradient::kMaxKeys);
}

}  // namespace
