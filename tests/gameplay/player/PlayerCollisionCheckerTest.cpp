/*
 * Tests how the bike senses the ground, crashes, breaks glass and is snapped to the road at spawn.
 * The grounding tests call the checker's step by hand in zero gravity and fake contact through
 * layer masks, so each step has an exact outcome. The crash tests let the engine simulate a fall,
 * except for the glass test, which raises a made-up contact itself. The snap tests build a bare
 * object and set it up while inactive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Log.h"
#include "gameplay/player/BikeRig.h"
#include "gameplay/player/PlayerSnapToGroundOnSpawn.h"
#include "gameplay/player/WheelCollisionPropagate.h"
#include "gameplay/track/RoadPiece.h"

namespace flipride {
namespace {

// Step counts in the tests below turn into time through this value: 5 steps are 0.1 s.
constexpr float kDt = 0.02f;
using Events = std::vector<std::string>;

// Nothing simulates physics between steps here, so the bike stays where it was built and only the
// masks decide which wheel has contact.
class GroundingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::SetFixedDeltaTime(kDt);
    engine::Physics2D::SetGravity({0.0f, 0.0f});
    road = MakeRoad({-50.0f, 0.0f}, {50.0f, 0.0f});
    bike = BikeRig::Build(run, {0.0f, 0.3f}, [](BikeRig::Parts& p) {
      // Without a delay a wheel counts as off the ground in the very step that loses contact,
      // which the event table relies on. Tests about the delay set their own value afterwards.
      p.front->ungroundDelay = 0.0f;
      p.back->ungroundDelay = 0.0f;
    });
    // The callback keeps only the pointer to the name, so names must outlive it, as string
    // literals do.
    auto record = [this](const char* name) {
      return ZK::Callback<>::Bind(this, [this, name] { events.emplace_back(name); });
    };
    bike.checker->GroundedFront.AddListener(record("front"));
    bike.checker->GroundedBack.AddListener(record("back"));
    bike.checker->Grounded.AddListener(record("landed"));
    bike.checker->FullyGrounded.AddListener(record("fully"));
    bike.checker->Jumped.AddListener(record("jumped"));
  }

  // A wheel "touches" when its grounder may see the road.
  Events Step(bool front, bool back) {
    // Clearing first makes the result hold the events of this step alone. A mask of 0 selects no
    // layer, so that wheel's grounder finds nothing.
    events.clear();
    bike.front->groundLayer = front ? kRoadMask : 0;
    bike.back->groundLayer = back ? kRoadMask : 0;
    bike.checker->OnPhysicsStep();
    return events;
  }

  engine::HeadlessEngine engine{kDt};
  RunAssets run;
  engine::GameObject* road = nullptr;
  BikeRig::Parts bike;
  Events events;
};

// "landed" is expected when the bike comes down from having no wheel on the road, "fully" when the
// second wheel joins in a later step. Both wheels touching in the same step therefore give
// "landed" without "fully". Swapping wheels within one step gives neither "jumped" nor "landed",
// as the bike was never without contact.
TEST_F(GroundingTest, LandingEventsForEachWheelOrder) {
  struct Case {
    const char* name;
    std::vector<std::pair<bool, bool>> steps;
    Events last;  // events of the last step
  };
  const Case cases[] = {
      {"leaving both", {{false, false}}, {"jumped"}},
      {"both together", {{false, false}, {true, true}}, {"front", "back", "landed"}},
      {"front first", {{false, false}, {true, false}}, {"front", "landed"}},
      {"then back", {{false, false}, {true, false}, {true, true}}, {"back", "fully"}},
      {"back first", {{false, false}, {false, true}}, {"back", "landed"}},
      {"then front", {{false, false}, {false, true}, {true, true}}, {"front", "fully"}},
      {"front to back in one step", {{true, true}, {true, false}, {false, true}}, {"back"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Back on both wheels first.
    Step(true, true);
    Events got;
    // Each step overwrites the result, so only the last one is compared; the earlier steps just
    // set the scene.
    for (auto [f, b] : c.steps) got = Step(f, b);
    EXPECT_EQ(got, c.last);
  }
}

// Nine lost steps make 0.18 s, below the delay of 0.2 s, so the wheel still counts as grounded.
// After a single step of contact, one more lost step is expected to unground it, although it lasts
// just 0.02 s: brief contact does not give the full delay back.
TEST_F(GroundingTest, AShortLossOfContactStaysGroundedAndTheNextOneUngroundsAtOnce) {
  bike.front->ungroundDelay = 0.2f;
  Step(true, true);
  for (int i = 0; i < 9; ++i) Step(false, true);
  EXPECT_TRUE(bike.front->IsGrounded());
  Step(true, true);
  EXPECT_TRUE(bike.front->IsGrounded());
  Step(false, true);
  EXPECT_FALSE(bike.front->IsGrounded());
}

TEST_F(GroundingTest, TheGroundDataDescribesTheHit) {
  Step(true, true);
  const GroundData g = bike.checker->FrontGroundData();
  EXPECT_TRUE(g.grounded);
  EXPECT_NEAR(g.normal.y, 1.0f, 1e-5f);
  EXPECT_NEAR(g.forward.x, 1.0f, 1e-5f);
  EXPECT_NEAR(g.point.x, 0.5f, 1e-5f);
  // The expected height is the 0.3 at which the bike was built, not the 0 at which the road was
  // laid.
  EXPECT_NEAR(g.point.y, 0.3f, 1e-5f);
  EXPECT_EQ(bike.front->CurrentRoadPiece(), road->GetComponent<RoadPiece>());
}

TEST_F(GroundingTest, GroundCheckDistanceAndTheRoadPieceLookup) {
  struct Case {
    float height;
    bool grounded;
    bool pieceFound;
  };
  for (const Case c : {Case{0.49f, true, true}, Case{0.6f, false, true}, Case{1.6f, false, false}}) {
    SCOPED_TRACE(c.height);
    // At x = 20 the bike is still over the road, which ends at 50, but well away from the
    // fixture's own bike at 0.
    auto p = BikeRig::Build(run, {20.0f, c.height}, [](BikeRig::Parts& parts) { parts.front->ungroundDelay = 0.0f; });
    p.checker->OnPhysicsStep();
    EXPECT_EQ(p.front->GetGroundData().grounded, c.grounded);
    EXPECT_EQ(p.front->CurrentRoadPiece() != nullptr, c.pieceFound);
    engine::Object::DestroyImmediate(p.root);
  }
}

// Air time counts per wheel: the back wheel keeps contact throughout, and the front one alone
// earns the effect. An absence of 0.1 s is too short, one of 0.22 s is enough.
TEST_F(GroundingTest, LandingEffectNeedsTheMinimumAirTime) {
  auto* effect = engine::GameObject::Create("Effect")->AddComponent<BasicLandingEffect>();
  bike.front->SetLandingEffect(effect);
  Step(true, true);
  for (int i = 0; i < 5; ++i) Step(false, true);  // 0.1 s
  Step(true, true);
  EXPECT_EQ(effect->playCount(), 0);
  for (int i = 0; i < 11; ++i) Step(false, true);  // 0.22 s
  Step(true, true);
  EXPECT_EQ(effect->playCount(), 1);
  EXPECT_EQ(effect->lastPiece(), road->GetComponent<RoadPiece>());
}

// Real contacts: bodies dropped onto the road under gravity.
class CrashTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Time::SetFixedDeltaTime(kDt); }

  // The defaults describe the plain lethal case, a frame box falling onto ordinary road, so each
  // case names only what differs from it.
  struct Drop {
    bool frameCollider = true;
    bool wheel = false;
    int surfaceLayer = kRoadLayer;
    bool nonLethal = false;
    bool ignoreFrame = false;
  };

  // Drops one bike onto one surface and reports whether the checker took it as a hit. Both objects
  // are destroyed before returning, so that the next case starts on empty ground.
  bool Crashes(const Drop& d) {
    engine::GameObject* surface = MakeRoad({-10.0f, 0.0f}, {10.0f, 0.0f}, RoadPieceType::Static, d.surfaceLayer);
    surface->GetComponent<RoadPiece>()->SetNonLethal(d.nonLethal);
    auto bike = BikeRig::Build(run, {0.0f, 1.0f}, [&](BikeRig::Parts& p) {
      if (d.frameCollider) {
        auto* box = p.root->AddComponent<engine::BoxCollider2D>();
        box->SetSize({1.0f, 0.2f});
        // The box still collides as before; listing it here only keeps its contacts from ending
        // the ride.
        if (d.ignoreFrame) p.checker->deathIgnoreColliders.emplace_back(box);
      }
      if (d.wheel) {
        auto* wheel = engine::GameObject::Create("Wheel");
        wheel->transform()->SetParent(p.root->transform(), false);
        // The wheel's lowest point is 0.6 + 0.3 below the frame, so it starts 0.1 above the road.
        // The wheel cases leave out the frame box, which makes the wheel the one thing that can
        // touch.
        wheel->transform()->SetLocalPosition({0.0f, -0.6f, 0.0f});
        wheel->SetLayer(kBikeLayer);
        wheel->AddComponent<engine::Rigidbody2D>();
        wheel->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        // The checker learns of wheel contacts through this relay, so it has to be assigned while
        // the bike is being built.
        p.checker->frontWheelCollision = wheel->AddComponent<WheelCollisionPropagate>();
      }
    });
    run.StartRun();
    engine.StepSeconds(1.5);
    // The result has to be read before the bike, and the checker with it, is destroyed.
    const bool hit = bike.checker->IsHit();
    engine::Object::DestroyImmediate(bike.root);
    engine::Object::DestroyImmediate(surface);
    engine.StepFrame();
    return hit;
  }

  engine::HeadlessEngine engine{kDt};
  RunAssets run;
};

// Road is lethal to the frame but not to a wheel, while an obstacle is lethal to both. A surface
// on any other layer, here 9, ends nothing even when the frame hits it.
TEST_F(CrashTest, WhatTouchingWhatEndsTheRide) {
  struct Case {
    const char* name;
    Drop drop;
    bool crash;
  };
  const Case cases[] = {
      {"frame on road", {}, true},
      {"frame on non-lethal road", {.nonLethal = true}, false},
      {"ignored frame collider on road", {.ignoreFrame = true}, false},
      {"frame on an obstacle", {.surfaceLayer = kObstacleLayer}, true},
      {"wheel on road", {.frameCollider = false, .wheel = true}, false},
      {"wheel on an obstacle", {.frameCollider = false, .wheel = true, .surfaceLayer = kObstacleLayer}, true},
      {"frame on a layer that is neither", {.surfaceLayer = 9}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Crashes(c.drop), c.crash);
  }
}

// Raising the relay's event directly fixes the contact normal exactly, which a simulated fall
// could not. The bike is built 5 above the road, and no frame is stepped before the check, so no
// real contact interferes.
TEST_F(CrashTest, AWheelOnGlassBreaksItOnlyWhileTheRideLasts) {
  for (const bool crashedFirst : {false, true}) {
    SCOPED_TRACE(crashedFirst ? "after a crash" : "riding");
    engine::GameObject* glassRoad = MakeRoad({-10.0f, 0.0f}, {10.0f, 0.0f}, RoadPieceType::Glass);
    auto* glass = glassRoad->GetComponent<RoadPiece>();
    WheelCollisionPropagate* relay = nullptr;
    engine::CircleCollider2D* wheelCollider = nullptr;
    auto bike = BikeRig::Build(run, {0.0f, 5.0f}, [&](BikeRig::Parts& p) {
      auto* wheel = engine::GameObject::Create("Wheel");
      wheel->transform()->SetParent(p.root->transform(), false);
      wheel->SetLayer(kBikeLayer);
      wheel->AddComponent<engine::Rigidbody2D>();
      wheelCollider = wheel->AddComponent<engine::CircleCollider2D>();
      relay = wheel->AddComponent<WheelCollisionPropagate>();
      p.checker->frontWheelCollision = relay;
    });
    // This ends the ride before the contact arrives, so the same contact must now leave the glass
    // whole.
    if (crashedFirst) bike.checker->OnObstacleHit();
    // A side-on contact: far past the glass's survival angle.
    engine::ContactPoint2D point;
    point.point = {0.0f, 0.0f};
    point.normal = {1.0f, 0.0f};
    point.collider = glassRoad->GetComponent<engine::Collider2D>();
    point.otherCollider = wheelCollider;
    // The road is the collider and the wheel the other collider, in the point as well as in the
    // collision.
    engine::Collision2D contact(point.collider, wheelCollider, 1, &point, {0.0f, 0.0f});
    relay->wheelCollisionEvent.Raise(contact);
    EXPECT_EQ(glass->isGlassBroken(), !crashedFirst);
    engine::Object::DestroyImmediate(bike.root);
    engine::Object::DestroyImmediate(glassRoad);
    engine.StepFrame();
  }
}

TEST(SnapToGroundTest, DropsTheBikeOntoTheRoadBelow) {
  engine::HeadlessEngine engine(kDt);
  MakeRoad({-10.0f, 0.0f}, {10.0f, 0.0f});
  engine::GameObject* go = engine::GameObject::Create("Bike");
  // The object stays inactive until the mask and offset are set, because the component tries to
  // snap as soon as it is activated. No frame is stepped before the checks: the first try moves
  // the bike from 2.5 to the road's 0 plus the offset, 0.7.
  go->SetActive(false);
  go->transform()->SetPosition({1.0f, 2.5f, 0.0f});
  auto* snap = go->AddComponent<PlayerSnapToGroundOnSpawn>();
  snap->groundLayer = kRoadMask;
  snap->groundSpawnOffset = {0.0f, 0.7f};
  go->SetActive(true);
  EXPECT_TRUE(snap->Snapped());
  EXPECT_EQ(snap->Tries(), 1);
  EXPECT_NEAR(go->transform()->position().y, 0.7f, 1e-5f);
}

TEST(SnapToGroundTest, GivesUpAfterTenTriesWithTwoErrorLines) {
  engine::HeadlessEngine engine(kDt);
  engine::LogCapture logs;
  engine::GameObject* go = engine::GameObject::Create("Bike");
  go->SetActive(false);
  auto* snap = go->AddComponent<PlayerSnapToGroundOnSpawn>();
  snap->groundLayer = kRoadMask;
  go->SetActive(true);
  // No road exists, so every try fails. Twenty frames leave room for more than ten tries, which
  // shows that the count really stops, and the two error lines come once in all rather than once
  // per try.
  engine.StepFrames(20);
  EXPECT_FALSE(snap->Snapped());
  EXPECT_EQ(snap->Tries(), 10);
  EXPECT_EQ(logs.Count(engine::LogType::Error), 2u);
  EXPECT_TRUE(
      logs.Contains("[PlayerSnapToGroundOnSpawn] Could not find any ground to snap the player to after 10 tries."));
  EXPECT_TRUE(logs.Contains("No ground spawn details - R:0 Tut:NullObj Chunk:NullObj"));
}

}  // namespace
}  // namespace flipride
