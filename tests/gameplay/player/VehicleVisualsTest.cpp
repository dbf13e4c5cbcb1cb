/*
 * Checks the bike's visuals: the speed and air poses, the explosion and its parts, and the landing
 * sparks. The components are driven by direct calls such as Sample, Step and Play, with frames
 * stepped where a destruction has to take effect. The shared fixture puts the run in a mode with
 * red static and blue dynamic landing colours, so one colour channel tells which set was used.
 * Explosions are kept in a static list that outlives a test, so the tests that create them clear
 * it before and after.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/feedback/FeedbackParticles.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "gameplay/RunTestSupport.h"
#include "gameplay/modes/IModeSettings.h"
#include "gameplay/player/BasicLandingEffect.h"
#include "gameplay/player/PlayerExplosion.h"
#include "gameplay/player/VehicleAnimations.h"
#include "gameplay/track/RoadPiece.h"
#include "gameplay/worlds/ModeVisualSettings.h"

namespace {

using namespace flipride;

// A mode whose settings carry a colour set and a compliment switch.
class VisualMode : public runtest::RecordingMode, public IModeSettings {
 public:
  // Stores a plain pointer to the caller's settings, so later changes to them show through the
  // mode.
  VisualMode(ModeVisualSettings* visuals, bool compliments, RunMode mode = RunMode::Endless)
      : RecordingMode("Visual", nullptr, mode), visuals_(visuals), compliments_(compliments) {}
  // The mode is its own settings object, so code that asks for the settings reaches the colours
  // and the compliment switch below.
  const IModeSettings* Settings() const override { return this; }
  bool TracksScore() const override { return true; }
  bool TracksTime() const override { return false; }
  bool ComplimentLanding() const override { return compliments_; }
  JumpBonusScore* GetJumpBonusScore() const override { return nullptr; }
  JumpBonusTimeReduction* GetJumpBonusTimeReduction() const override { return nullptr; }
  ModeVisualSettings* VisualSettings() const override { return visuals_; }

 private:
  ModeVisualSettings* visuals_;
  bool compliments_;
};

class VehicleVisualsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    visuals_.staticRoadVisuals.basicLanding.sparksStartColor.colorMax = engine::Color::red();
    visuals_.dynamicRoadVisuals.basicLanding.sparksStartColor.colorMax = engine::Color::blue();
    rig_.state.SetNewMode(std::make_shared<VisualMode>(&visuals_, true));
  }

  engine::HeadlessEngine headless_;
  runtest::RunRig rig_;
  ModeVisualSettings visuals_;
};

// The pose is the minimum of a five-sample window that starts out as zeros, divided by 15. The
// fifth 30 pushes out the last zero, so 30 / 15 = 2. The later 0 is still in the window when 15
// arrives, so it holds the pose at 0.
TEST_F(VehicleVisualsTest, SpeedPoseIsTheSlowestOfTheLastFiveSpeedsOverFifteen) {
  auto* anim = engine::GameObject::Create("Speed")->AddComponent<VehicleSpeedAnimations>();
  auto* animator = anim->gameObject()->AddComponent<engine::Animator>();
  anim->speedAnimator = animator;
  // After a jump from rest to 30 the pose shows it on the fifth sample only;
  // a stop shows at once; above the top speed the pose is not clamped.
  const float poses[] = {0, 0, 0, 0, 2, 2, 2};
  for (float expected : {0.0f, 0.0f, 0.0f, 0.0f}) EXPECT_FLOAT_EQ(anim->Sample(30.0f), expected);
  EXPECT_FLOAT_EQ(anim->Sample(30.0f), poses[4]);
  // Reads the value back from the animator by the hash of its parameter name, which shows that
  // Sample also writes it there and does not only return it.
  EXPECT_FLOAT_EQ(animator->GetFloat(engine::Animator::StringToHash("Pose")), 2.0f);
  EXPECT_FLOAT_EQ(anim->Sample(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(anim->Sample(15.0f), 0.0f);
}

// The first step gives 0.25 in 0.25 s, so the default speed is 1 per second. At speed 2 the next
// 0.25 s adds 0.5 and reaches 0.75; a full second would then add 2 and is capped at 1.
TEST_F(VehicleVisualsTest, AirPoseMovesByItsSpeedPerSecondAndStaysInRange) {
  auto* anim = engine::GameObject::Create("Air")->AddComponent<VehicleAirAnimations>();
  anim->state = &rig_.player;
  // No bike registered: treated as in the air, so the pose rises.
  anim->Step(0.25f);
  EXPECT_FLOAT_EQ(anim->currentPose, 0.25f);
  anim->foldOutSpeed = 2.0f;
  anim->Step(0.25f);
  EXPECT_FLOAT_EQ(anim->currentPose, 0.75f);
  anim->Step(1.0f);
  EXPECT_FLOAT_EQ(anim->currentPose, 1.0f);
  EXPECT_FALSE(anim->FoldIn());
}

TEST_F(VehicleVisualsTest, AtMostThreeExplosionsStayAliveTheFourthPushesTheOldestOut) {
  // Entries left by an earlier test would count towards the three and push out the wrong
  // explosion.
  PlayerExplosion::ForgetDeathInstances();
  engine::GameObject* templ = engine::GameObject::CreateTemplate("Explosion");
  templ->AddComponent<PlayerExplosion>()->runState = &rig_.state;
  engine::GameObject* child = engine::GameObject::CreateTemplate("Part");
  child->transform()->SetParent(templ->transform(), false);
  std::vector<engine::Ref<engine::GameObject>> made;
  for (int i = 0; i < 4; ++i) made.emplace_back(engine::Instantiate(*templ));
  // The frame lets the destruction of the oldest take effect before its Ref is checked.
  headless_.StepFrame();
  EXPECT_FALSE(made[0]) << "the oldest is destroyed when the fourth comes";
  ASSERT_EQ(PlayerExplosion::deathInstances().size(), 3u);
  // The list runs from oldest to newest: once the first is dropped, explosion i sits in slot i -
  // 1.
  for (int i = 1; i < 4; ++i) EXPECT_EQ(PlayerExplosion::deathInstances()[i - 1].Get(), made[i].Get());
  PlayerExplosion::ForgetDeathInstances();
}

TEST_F(VehicleVisualsTest, ExplosionPartsLiveAlongTheirCurveAndGoBelowTheFloor) {
  // Taken from a default-constructed explosion, so the cases use the limit an explosion starts
  // with.
  const float despawnBelow = PlayerExplosion().despawnBelow;
  struct Case {
    const char* name;
    float y;
    float life;
    float step;
    bool alive;
    float scale;
  };
  // Each part is set up with `life` and aged once by `step`, so 4 of 8 s gives a scale of 0.5. At
  // 7.9 of 8 s a straight line would still leave 0.0125, yet the part is expected to be gone.
  const Case cases[] = {
      {"half its life: half its scale", 0.0f, 8.0f, 4.0f, true, 0.5f},
      {"its life over: gone", 0.0f, 8.0f, 8.0f, false, 0.0f},
      {"shrunk to nothing before its end: gone", 0.0f, 8.0f, 7.9f, false, 0.0f},
      {"below -10: gone at once", -10.5f, 8.0f, 0.0f, false, 0.0f},
      {"a life of 0: gone at once", 0.0f, 0.0f, 0.0f, false, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* part = engine::GameObject::Create("Part")->AddComponent<PlayerExplosionPart>();
    part->transform()->SetPosition({0, c.y, 0});
    part->Setup(c.life, despawnBelow);
    part->Step(c.step);
    // A frame of zero length carries out a pending destruction without ageing the part, so the
    // expected scale stays exact.
    headless_.StepFrame(0.0);
    const engine::Ref<PlayerExplosionPart> ref(part);
    EXPECT_EQ(static_cast<bool>(ref), c.alive);
    // A destroyed part must not be dereferenced, so the scale given in the `gone` cases is never
    // read.
    if (ref) {
      EXPECT_NEAR(part->transform()->localScale().x, c.scale, 1e-5f);
    }
  }
  // A fresh explosion draws each part's life from 8 to 10 seconds.
  PlayerExplosion::ForgetDeathInstances();
  engine::GameObject* templ = engine::GameObject::CreateTemplate("Wreck");
  auto* wreck = templ->AddComponent<PlayerExplosion>();
  wreck->runState = &rig_.state;
  engine::GameObject* piece = engine::GameObject::CreateTemplate("Piece");
  piece->transform()->SetParent(templ->transform(), false);
  wreck->parts.emplace_back(piece->AddComponent<PlayerExplosionPart>());
  // The life is random, so twenty copies are held against the range instead of one exact value. It
  // is read right after Instantiate with no frame between, so it has to be set during creation.
  for (int i = 0; i < 20; ++i) {
    engine::GameObject* made = engine::Instantiate(*templ);
    const float life = made->GetComponentInChildren<PlayerExplosionPart>()->disappearTime;
    EXPECT_GE(life, 8.0f);
    EXPECT_LE(life, 10.0f);
    engine::Object::Destroy(made);
  }
  PlayerExplosion::ForgetDeathInstances();
}

// Play is called four times, but playedCount counts only the two calls made during the run with a
// piece.
TEST_F(VehicleVisualsTest, BasicLandingTakesThePieceKindsColoursAndPlaysOnlyWhileRunning) {
  engine::GameObject* go = engine::GameObject::Create("Landing");
  auto* sparks = go->AddComponent<engine::ParticleSystem>();
  auto* feedback = go->AddComponent<engine::FeedbackPlayer>();
  feedback->feedbacks.push_back(std::make_unique<engine::FeedbackParticles>());
  auto* effect = go->AddComponent<BasicLandingEffect>();
  effect->runState = &rig_.state;
  effect->feedback = feedback;
  effect->sparks = sparks;
  auto* staticPiece = engine::GameObject::Create("Static")->AddComponent<RoadPiece>();
  auto* movingPiece = engine::GameObject::Create("Moving")->AddComponent<RoadPiece>();
  // The type is what makes this piece non-static; the other one keeps its default type.
  movingPiece->SetType(RoadPieceType::Magnetic);

  effect->Play(staticPiece);
  EXPECT_EQ(effect->playedCount(), 0) << "not running: nothing plays";
  rig_.state.StartRun();
  ASSERT_TRUE(rig_.state.IsRunning());
  effect->Play(nullptr);
  EXPECT_EQ(effect->playedCount(), 0) << "no piece: nothing plays";
  effect->Play(movingPiece);
  EXPECT_TRUE(effect->isNonStaticPiece);
  EXPECT_EQ(sparks->main.startColor.colorMax.b, 1.0f) << "dynamic road colours";
  // Playing the static piece second shows that both the flag and the colours are switched back,
  // not just set once.
  effect->Play(staticPiece);
  EXPECT_FALSE(effect->isNonStaticPiece);
  EXPECT_EQ(sparks->main.startColor.colorMax.r, 1.0f) << "static road colours";
  EXPECT_EQ(effect->playedCount(), 2);
}

}  // namespace
