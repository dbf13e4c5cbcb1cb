/*
 * Builds single road pieces in a headless engine and checks how they shatter, fall, animate, reset
 * and take their colours. Pieces are assembled while inactive and switched on once configured;
 * contacts come either from a hand-made ground hit or from a box dropped on them, and triggers are
 * passed straight to the piece. A counting audio sampler, shared through a static hook for the
 * length of each test, shows how many shatter sounds were asked for. Timed checks sit on both
 * sides of a configured delay, so a changed delay needs changed step times.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "core/collections/SettingsContainer.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ShapeRenderer.h"
#include "gameplay/player/PlayerAudio.h"
#include "gameplay/track/FeedbackTrigger.h"
#include "gameplay/track/GlassRoadLinker.h"
#include "gameplay/track/RoadPiece.h"
#include "gameplay/track/feedback/AwaitTriggerFeedback.h"
#include "gameplay/track/feedback/RoadPositionFeedback.h"
#include "gameplay/worlds/ModeVisualSettings.h"

namespace flipride {
namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr int kBikeLayer = 3;

// Returns no audio source, so nothing is played, and counts only requests for the shatter sound.
class CountingSampler : public PlayerAudio::Sampler {
 public:
  std::shared_ptr<PooledAudioSource> Play(AudioSampleID id, float, bool) override {
    if (id == AudioSampleID::GlassRoad_Shatter) ++glassBreaks;
    return nullptr;
  }
  std::shared_ptr<PooledAudioSource> PlayLooping(AudioSampleID, float) override { return nullptr; }
  int glassBreaks = 0;
};

// Builds a contact whose normal leans away from straight up: 0 degrees gives (0, 1) and 90 gives
// (1, 0). Tests pass (0, 1) as the other direction, so the argument is also the angle between the
// two.
GroundData HitAt(float degreesFromUp) {
  const float r = degreesFromUp * engine::Mathf::Deg2Rad;
  const engine::Vector2 normal{std::sin(r), std::cos(r)};
  return GroundData{true, GroundData::TangentOf(normal), normal, {0.0f, 0.0f}};
}

class RoadPieceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::SetFixedDeltaTime(static_cast<float>(kStep));
    PlayerAudio::SetSampler(&sampler);
  }
  // The hook holds a plain pointer to a fixture member, so it has to be cleared before the fixture
  // is destroyed.
  void TearDown() override { PlayerAudio::SetSampler(nullptr); }

  // A piece along y = 0 from x -5 to 5, drawn by a band; falling and moving
  // pieces get a kinematic body.
  RoadPiece* MakePiece(RoadPieceType type, const std::function<void(RoadPiece&)>& configure = {}) {
    engine::GameObject* go = engine::GameObject::Create("Piece");
    // Kept inactive while components and fields are filled in, so the piece starts up with its
    // full configuration when it is activated below.
    go->SetActive(false);
    go->SetLayer(6);
    go->AddComponent<engine::EdgeCollider2D>()->SetPoints({{-5.0f, 0.0f}, {5.0f, 0.0f}});
    auto* band = go->AddComponent<engine::ShapeRenderer>();
    auto* piece = go->AddComponent<RoadPiece>();
    piece->SetType(type);
    piece->meshRenderer = band;
    piece->meshFilter = band;
    // Depends on the type, so SetType has to come first.
    if (piece->UsesRigidBody()) {
      auto* body = go->AddComponent<engine::Rigidbody2D>();
      body->SetBodyType(engine::RigidbodyType2D::Kinematic);
      // With no gravity on the body at the start, a later fall has to come from what the piece
      // does.
      body->SetGravityScale(0.0f);
      piece->rigidBody = body;
    }
    // Runs after the body is assigned and before activation, so a callback can use RigidBody() and
    // override any setting made above.
    if (configure) configure(*piece);
    go->SetActive(true);
    return piece;
  }

  // The box is 0.5 wide and high, so its underside starts 0.25 below `at`. The body keeps its
  // default type and falls by itself.
  engine::Rigidbody2D* DropBox(engine::Vector2 at, int layer, const std::string& tag = "") {
    engine::GameObject* go = engine::GameObject::Create("Box");
    go->SetLayer(layer);
    go->SetTag(tag);
    go->transform()->SetPosition(engine::Vector3(at));
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    go->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    return body;
  }

  FeedbackTrigger* MakeTrigger() { return engine::GameObject::Create("Trigger")->AddComponent<FeedbackTrigger>(); }

  engine::HeadlessEngine engine{kStep};
  CountingSampler sampler;
};

TEST_F(RoadPieceTest, GlassSurvivesAFrameHitBelowItsSurvivalAngleAndShattersFromIt) {
  struct Case {
    float degrees;
    bool shatters;
  };
  // 19.9 and 20 pin the limit: the survival angle itself already shatters the glass.
  for (const Case c : {Case{0.0f, false}, Case{19.9f, false}, Case{20.0f, true}, Case{90.0f, true}}) {
    SCOPED_TRACE(c.degrees);
    RoadPiece* glass = MakePiece(RoadPieceType::Glass);
    EXPECT_EQ(glass->HandlePlayerGlassCollision(HitAt(c.degrees), {0.0f, 1.0f}), c.shatters);
    EXPECT_EQ(glass->isGlassBroken(), c.shatters);
    // Shattered glass must no longer kill, while glass that survived stays lethal.
    EXPECT_EQ(glass->NonLethal(), c.shatters);
  }
}

TEST_F(RoadPieceTest, ALinkedGroupShattersTogetherWithOneSoundAndOneEvent) {
  RoadPiece* a = MakePiece(RoadPieceType::Glass);
  RoadPiece* b = MakePiece(RoadPieceType::Glass);
  RoadPiece* c = MakePiece(RoadPieceType::Glass);
  engine::GameObject* linkerObject = engine::GameObject::Create("Linker");
  // The linker is activated only once its list is filled, so it starts up with all three pieces.
  linkerObject->SetActive(false);
  linkerObject->AddComponent<GlassRoadLinker>()->linkedGlassRoads = {a, b, c};
  linkerObject->SetActive(true);
  int events = 0;
  // One counter listens on all three pieces, so an event raised by each of them would give 3
  // rather than 1.
  const auto count = ZK::Callback<RoadPiece*>::Bind(&events, [&events](RoadPiece*) { ++events; });
  for (RoadPiece* p : {a, b, c}) p->OnGlassBreak.AddListener(count);

  // Hits only the middle piece, at 45 degrees, above the limit of 20; the other two must break
  // through the linker.
  EXPECT_TRUE(b->HandlePlayerGlassCollision(HitAt(45.0f), {0.0f, 1.0f}));
  for (RoadPiece* p : {a, b, c}) {
    EXPECT_TRUE(p->isGlassBroken());
    EXPECT_FALSE(p->MeshRenderer()->enabled());
    EXPECT_FALSE(p->GetComponent<engine::Collider2D>()->enabled());
  }
  EXPECT_EQ(events, 1);
  EXPECT_EQ(sampler.glassBreaks, 1);
}

TEST_F(RoadPieceTest, ABreakerShattersGlassWhateverItsActivationAndABrokenPieceIgnoresLaterHits) {
  RoadPiece* glass = MakePiece(RoadPieceType::Glass);
  EXPECT_EQ(glass->Activation(), RoadPieceActivationType::OnCollision) << "glass is set off by contact";
  // Contact no longer sets the piece off, so only the tag on the box can explain the shattering.
  glass->SetActivation(RoadPieceActivationType::OnTrigger);
  DropBox({0.0f, 1.0f}, 0, RoadPiece::kBreaksGlassTag);
  ASSERT_TRUE(engine.StepUntil([&] { return glass->isGlassBroken(); }, 120));
  EXPECT_EQ(sampler.glassBreaks, 1);
  // Hits at 90 degrees would break whole glass. The false result and the unchanged sound count
  // show that both handlers stop at a broken piece.
  EXPECT_FALSE(glass->HandlePlayerGlassCollision(HitAt(90.0f), {0.0f, 1.0f}));
  glass->HandleOtherGlassCollision(HitAt(90.0f));
  EXPECT_EQ(sampler.glassBreaks, 1);
}

TEST_F(RoadPieceTest, AResetMakesShatteredGlassWholeAndAsLethalAsConfigured) {
  // Breaking sets the flag to true in both cases. The true case catches a reset that simply clears
  // it instead of restoring the configured value.
  for (const bool configured : {false, true}) {
    SCOPED_TRACE(configured);
    RoadPiece* glass = MakePiece(RoadPieceType::Glass, [&](RoadPiece& p) { p.SetNonLethal(configured); });
    glass->GlassBreak();
    ASSERT_TRUE(glass->NonLethal());
    glass->ResetState();
    EXPECT_FALSE(glass->isGlassBroken());
    EXPECT_EQ(glass->NonLethal(), configured);
    EXPECT_TRUE(glass->MeshRenderer()->enabled());
    EXPECT_TRUE(glass->GetComponent<engine::Collider2D>()->enabled());
  }
}

TEST_F(RoadPieceTest, AGravityPieceSetOffByATriggerIgnoresTheBikeAndFallsItsDelayAfterTheTrigger) {
  RoadPiece* piece = MakePiece(RoadPieceType::Gravity, [](RoadPiece& p) { p.gravityDelay = 0.5f; });
  DropBox({0.0f, 0.5f}, kBikeLayer);
  // Long enough for the box to land and rest on the piece, so the contact really takes place.
  engine.StepSeconds(1.0);
  EXPECT_FALSE(piece->TriggeredGravity()) << "the bike's touch";
  piece->HandleFeedbackTrigger(*MakeTrigger());
  // The checks at 0.4 s and 0.6 s enclose the 0.5 s delay. The last one, at 1.1 s, leaves about
  // 0.6 s of falling.
  engine.StepSeconds(0.4);
  EXPECT_TRUE(piece->RigidBody()->isKinematic());
  engine.StepSeconds(0.2);
  EXPECT_FALSE(piece->RigidBody()->isKinematic());
  engine.StepSeconds(0.5);
  EXPECT_LT(piece->transform()->position().y, -0.5f);
}

TEST_F(RoadPieceTest, AGravityPieceOnCollisionFallsAfterTheBikeTouchesIt) {
  RoadPiece* piece = MakePiece(RoadPieceType::Gravity, [](RoadPiece& p) {
    p.SetActivation(RoadPieceActivationType::OnCollision);
    p.gravityDelay = 0.2f;
  });
  DropBox({0.0f, 0.5f}, kBikeLayer);
  // Has to cover the box's drop of 0.25, the 0.2 s delay and the fall of the piece.
  engine.StepSeconds(1.0);
  EXPECT_TRUE(piece->TriggeredGravity());
  EXPECT_LT(piece->transform()->position().y, -0.5f);
}

TEST_F(RoadPieceTest, AResetDuringAPendingFallCancelsItAndPutsThePieceBack) {
  RoadPiece* piece = MakePiece(RoadPieceType::Gravity, [](RoadPiece& p) { p.gravityDelay = 0.5f; });
  piece->HandleFeedbackTrigger(*MakeTrigger());
  engine.StepSeconds(0.2);
  // Moved by hand because the pending fall has not moved it yet; otherwise the position check
  // would pass without a reset.
  piece->transform()->SetPosition({2.0f, 1.0f, 0.0f});
  piece->ResetState();
  EXPECT_FALSE(piece->RigidBody()->simulated()) << "out of the simulation until the next physics step";
  // Well past the 0.3 s left of the delay, so a fall that had not been cancelled would show here.
  engine.StepSeconds(1.5);
  EXPECT_FALSE(piece->TriggeredGravity());
  EXPECT_FALSE(piece->IsGravityPending());
  EXPECT_TRUE(piece->RigidBody()->isKinematic());
  EXPECT_TRUE(piece->RigidBody()->simulated());
  EXPECT_NEAR(piece->transform()->position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(piece->transform()->position().y, 0.0f, 1e-4f);
}

// Rises by 1, waits for a trigger, then rises by 1 more.
void RiseTwice(RoadPiece& piece) {
  // The list becomes rise, await, rise. It needs the piece's body, so it runs as a configure
  // callback, after the body is assigned.
  auto* player = piece.gameObject()->AddComponent<engine::FeedbackPlayer>();
  for (int i = 0; i < 2; ++i) {
    auto rise = std::make_unique<RoadPositionFeedback>();
    rise->target = piece.RigidBody();
    rise->movement = {0.0f, 1.0f};
    rise->animationLength = 0.2f;
    rise->lerpCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // The start is taken when the step plays, so the second rise goes from 1 to 2 rather than from
    // the height at start-up.
    rise->DeterminePositionsOnPlay = true;
    player->feedbacks.push_back(std::move(rise));
    if (i == 0) player->feedbacks.push_back(std::make_unique<AwaitTriggerFeedback>());
  }
  piece.animationFeedback = player;
  piece.animateOnce = true;
  piece.animationResetDelay = -1.0f;
}

TEST_F(RoadPieceTest, AnAnimateOncePieceReleasesItsAwaitStepsOnTheSecondTriggerInsteadOfReplaying) {
  RoadPiece* piece = MakePiece(RoadPieceType::MoveAndRotate, RiseTwice);
  FeedbackTrigger* trigger = MakeTrigger();
  engine.StepFrame();
  piece->HandleFeedbackTrigger(*trigger);
  engine.StepSeconds(1.0);
  EXPECT_NEAR(piece->RigidBody()->position().y, 1.0f, 1e-3f);
  // The first rise is over and the await step holds the list. This trigger must let it go on,
  // giving 1 + 1 = 2, instead of starting the animation again.
  piece->HandleFeedbackTrigger(*trigger);
  engine.StepSeconds(1.0);
  EXPECT_NEAR(piece->RigidBody()->position().y, 2.0f, 1e-3f);
  piece->ResetState();
  EXPECT_FALSE(piece->IsAnimationTriggered());
  EXPECT_NEAR(piece->transform()->position().y, 0.0f, 1e-4f);
}

TEST_F(RoadPieceTest, ABodyRestingOnAMovingPieceIsCarriedAlong) {
  RoadPiece* piece = MakePiece(RoadPieceType::MoveAndRotate, [](RoadPiece& p) {
    auto* player = p.gameObject()->AddComponent<engine::FeedbackPlayer>();
    auto slide = std::make_unique<RoadPositionFeedback>();
    slide->target = p.RigidBody();
    slide->movement = {4.0f, 0.0f};
    slide->animationLength = 2.0f;
    slide->lerpCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    player->feedbacks.push_back(std::move(slide));
    p.animationFeedback = player;
  });
  // The underside starts at 0.3 - 0.25 = 0.05 above the piece, and the half second lets the box
  // settle before its position is noted.
  engine::Rigidbody2D* rider = DropBox({0.0f, 0.3f}, kBikeLayer);
  engine.StepSeconds(0.5);
  const float before = rider->position().x;
  piece->HandleFeedbackTrigger(*MakeTrigger());
  engine.StepSeconds(2.5);
  EXPECT_NEAR(piece->RigidBody()->position().x, 4.0f, 1e-3f);
  // Compared with the noted start, and more loosely than the piece itself, since friction carries
  // the box and it may slip a little.
  EXPECT_NEAR(rider->position().x - before, 4.0f, 0.3f);
}

TEST_F(RoadPieceTest, PiecesTakeTheColoursOfTheirKind) {
  ModeVisualSettings visuals;
  engine::Material magnetic("Magnetic");
  visuals.magneticMaterial = &magnetic;
  visuals.staticRoadVisuals.primaryColor = engine::Color::red();
  visuals.dynamicRoadVisuals.primaryColor = engine::Color::blue();
  visuals.magneticOverlayColor = engine::Color::green();
  RoadPiece* still = MakePiece(RoadPieceType::Static);
  RoadPiece* magnet = MakePiece(RoadPieceType::Magnetic);
  RoadPiece* pivot = MakePiece(RoadPieceType::Pivot);
  for (RoadPiece* p : {still, magnet, pivot}) p->SetVisuals(&visuals);
  EXPECT_EQ(still->MeshRenderer()->ResolveColor(RoadPiece::kPrimaryColor), engine::Color::red());
  // The magnetic material fills both slots. The checks below read the primary colour from slot 1,
  // which takes the dynamic blue, not the static red.
  EXPECT_EQ(magnet->MeshRenderer()->sharedMaterials(), (std::vector<engine::Material*>{&magnetic, &magnetic}));
  EXPECT_EQ(magnet->MeshRenderer()->ResolveColor(RoadPiece::kPrimaryColor, 1), engine::Color::blue());
  EXPECT_EQ(magnet->MeshRenderer()->ResolveColor(RoadPiece::kOverlayColor), engine::Color::green());
  // A pivot gets no colour override at all.
  EXPECT_FALSE(pivot->MeshRenderer()->HasPropertyBlock());
}

TEST_F(RoadPieceTest, GlassReadsItsSettingsFromTheSettingsRoot) {
  RoadPieceSettings settings;
  settings.glassRoadSettings.maxGlassSurvivalAngle = 50.0f;
  settings.glassRoadSettings.breakImpactVelocityMultiplier = 0.5f;
  auto* root = engine::GameObject::Create("Settings")->AddComponent<ZK::SettingsContainer>();
  // Assigned before Initialize, so the values are in place when the container is set up.
  root->roadPieceSettings = &settings;
  root->Initialize();
  EXPECT_FLOAT_EQ(RoadPieceSettings::Glass().breakImpactVelocityMultiplier, 0.5f);
  RoadPiece* glass = MakePiece(RoadPieceType::Glass);
  // 45 degrees would shatter glass at the limit of 20 that the other tests run with; it survives
  // here because the limit is now 50.
  EXPECT_FALSE(glass->HandlePlayerGlassCollision(HitAt(45.0f), {0.0f, 1.0f}));
  // The container points at the local `settings`, so it has to go before that object leaves scope.
  engine::Object::DestroyImmediate(root->gameObject());
}

}  // namespace
}  // namespace flipride
