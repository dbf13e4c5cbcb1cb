/*
 * Checks the floor that follows under the bike, and the edge collider stretched between anchors.
 * The fixture lays a flat road and a slope, then wires a FakeFloor to the bike's root and body
 * while the rig is being built. The tests place the bike and call FixedUpdate by hand, so one call
 * is one step of following.
 */
#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "gameplay/player/BikeRig.h"
#include "gameplay/track/EdgeColliderStretcher.h"
#include "gameplay/track/FakeFloor.h"

namespace flipride {
namespace {

constexpr float kDt = 0.02f;

class FakeFloorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::SetFixedDeltaTime(kDt);
    engine::Physics2D::SetGravity({0.0f, 0.0f});
    // A flat road, then a 60 degree slope from x = 10.
    MakeRoad({-20.0f, 0.0f}, {10.0f, 0.0f});
    // The slope rises 17.3205 over a run of 10, which is tan 60 degrees = 1.73205.
    MakeRoad({10.0f, 0.0f}, {20.0f, 17.3205f});
    bike = BikeRig::Build(run, {0.0f, 0.7f}, [&](BikeRig::Parts& p) {
      auto* go = engine::GameObject::Create("FakeFloor");
      // Starts as a child of the bike, so that the test for a null parent shows the floor
      // detaching itself.
      go->transform()->SetParent(p.root->transform(), false);
      go->AddComponent<engine::EdgeCollider2D>()->SetPoints({{-1.0f, 0.0f}, {1.0f, 0.0f}});
      floor = go->AddComponent<FakeFloor>();
      floor->playerState = run.playerState.get();
      floor->groundLayer = kRoadMask;
      floor->followTarget = p.root->transform();
      floor->followRigidbody = p.rb;
    });
  }

  engine::HeadlessEngine engine{kDt};
  RunAssets run;
  BikeRig::Parts bike;
  FakeFloor* floor = nullptr;
};

TEST_F(FakeFloorTest, LivesAtTheRootAndSitsJustAboveTheRoad) {
  EXPECT_EQ(floor->transform()->parent(), nullptr);
  floor->FixedUpdate();
  EXPECT_NEAR(floor->transform()->position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(floor->transform()->position().y, 0.05f, 1e-4f);
  EXPECT_NEAR(floor->transform()->up().y, 1.0f, 1e-4f);
}

TEST_F(FakeFloorTest, FollowsAboveTheReachOfItsRayAndTurnsSlowlyOnSharpChanges) {
  bike.root->transform()->SetPosition({5.0f, 3.0f, 0.0f});
  floor->FixedUpdate();
  // No road within 1 below: it hangs 1 below the bike.
  EXPECT_NEAR(floor->transform()->position().y, 2.0f, 1e-4f);

  // Over the slope, from above the flat part: 60 degrees is a sharp change,
  // so the up direction moves by at most 1 x step.
  bike.root->transform()->SetPosition({5.0f, 0.7f, 0.0f});
  floor->FixedUpdate();
  // At x = 13 the slope is 3 x 1.732 = 5.2 high, so the bike at 5.9 is about 0.7 above it, as it
  // was on the flat.
  bike.root->transform()->SetPosition({13.0f, 5.9f, 0.0f});
  engine::Physics2D::SyncTransforms();
  floor->FixedUpdate();
  const engine::Vector3 up = floor->transform()->up();
  // Taking over the slope's normal at once would give up = (-0.87, 0.5). One step of 0.02 leaves y
  // close to 1, with x just turned negative.
  EXPECT_GT(up.y, 0.98f);
  EXPECT_LT(up.x, 0.0f);
}

TEST_F(FakeFloorTest, ABikeSpinningFastInTheAirPassesThrough) {
  auto* edge = floor->GetComponent<engine::EdgeCollider2D>();
  bike.root->transform()->SetPosition({0.0f, 5.0f, 0.0f});
  engine::Physics2D::SyncTransforms();
  // Lets the checker look again from y = 5, where no road is near, before the floor decides.
  bike.checker->OnPhysicsStep();
  bike.rb->SetAngularVelocity(300.0f);
  floor->FixedUpdate();
  EXPECT_FALSE(edge->enabled());
  // Still in the air: the slower spin alone brings the collider back.
  bike.rb->SetAngularVelocity(10.0f);
  floor->FixedUpdate();
  EXPECT_TRUE(edge->enabled());
}

TEST(EdgeColliderStretcherTest, RebuildsOnlyWhenTheLengthReallyChanges) {
  engine::HeadlessEngine engine;
  engine::GameObject* go = engine::GameObject::Create("Stretch");
  // Inactive while the fields are set, so that activation already finds both anchors. The length
  // of 2 is then checked without a FixedUpdate.
  go->SetActive(false);
  auto* edge = go->AddComponent<engine::EdgeCollider2D>();
  auto* stretcher = go->AddComponent<EdgeColliderStretcher>();
  engine::Transform* a = engine::GameObject::Create("A")->transform();
  engine::Transform* b = engine::GameObject::Create("B")->transform();
  b->SetPosition({2.0f, 0.0f, 0.0f});
  stretcher->edgeCollider = edge;
  stretcher->anchorsInOrder = {a, b};
  go->SetActive(true);
  EXPECT_FLOAT_EQ(stretcher->LastLength(), 2.0f);
  ASSERT_EQ(edge->pointCount(), 2);
  EXPECT_FLOAT_EQ(edge->points()[1].x, 2.0f);

  // Moved, same length (within 0.003): untouched.
  a->SetPosition({0.0f, 1.0f, 0.0f});
  // The length goes from 2 to 2.002, a change of 0.002. Both anchors also rise to y = 1, so a
  // rebuild would show in the points.
  b->SetPosition({2.002f, 1.0f, 0.0f});
  stretcher->FixedUpdate();
  EXPECT_FLOAT_EQ(edge->points()[0].y, 0.0f);

  b->SetPosition({3.0f, 1.0f, 0.0f});
  stretcher->FixedUpdate();
  EXPECT_FLOAT_EQ(stretcher->LastLength(), 3.0f);
  // The rebuild for the new length also picks up the rise that was passed over before.
  EXPECT_FLOAT_EQ(edge->points()[0].y, 1.0f);
}

}  // namespace
}  // namespace flipride
