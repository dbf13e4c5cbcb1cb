/*
 * Checks ray and overlap queries, contact delivery, layer masks, origin shifts, lifetimes and
 * repeatability of the physics world. PhysicsRayTable sets up a row of fixed targets for the
 * queries, and PhysicsDrop a box that falls on the ground while a listener records events. Step
 * queues contacts and DeliverContacts hands them to the listener, so tests about the queue call
 * the two separately, while the others use Scene::Steps, which does both. RunRecipe plays a
 * scripted scene that the last test runs twice and compares bit for bit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/physics/PhysicsTestUtil.h"
#include "engine/platform/Log.h"

namespace {

using namespace engine;
using physics_test::Scene;
using RT = RigidbodyType2D;

// Keeps the order of the hits, so comparing the names also checks the sorting. Each hit must have
// a shape.
std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
  std::vector<std::string> out;
  for (const auto& h : hits) out.push_back(h.shape->name());
  return out;
}

// Static targets along +x: a box on layer 0 at 2, a trigger at 3, a box on
// layer 5 at 4, a box at 6 and a circle at 8 (all half a unit wide).
struct PhysicsRayTable : ::testing::Test {
  // Along x the targets cover 1.5 to 2.5, 2.5 to 3.5, 3.5 to 4.5, 5.5 to 6.5 and 7.5 to 8.5. Keep
  // the order of creation: a later test picks targets by their index in the scene.
  PhysicsRayTable() {
    s.Box(RT::Static, {2, 0}, {1, 1}, 0, false, "box2");
    s.Box(RT::Static, {3, 0}, {1, 1}, 0, true, "trigger3");
    s.Box(RT::Static, {4, 0}, {1, 1}, 5, false, "box4");
    s.Box(RT::Static, {6, 0}, {1, 1}, 0, false, "box6");
    s.Circle(RT::Static, {8, 0}, 0.5f, 0, "circle8");
  }
  Scene s;
};

// One row of the table: a label, the arguments of RaycastAll in their order, and the names
// expected back. A mask of -1 has every layer bit set, and a maxHits of -1 means no cap.
struct RayCase {
  const char* what;
  Vector2 origin;
  Vector2 direction;
  float distance;
  int mask;
  int maxHits;
  bool triggers;
  std::vector<std::string> expected;
};

TEST_F(PhysicsRayTable, TableOfRays) {
  const int noLayer5 = ~(1 << 5);
  // A distance of 5 reaches box4 at 3.5 but not box6 at 5.5. The direction (7, 0) gives the same
  // hits, so distance is measured in world units and not in lengths of the direction. A zero
  // direction, a negative distance, an empty mask and a zero cap each give an empty list.
  const std::vector<RayCase> cases = {
      {"all hits nearest first, trigger skipped",
       {0, 0},
       {1, 0},
       100,
       -1,
       -1,
       false,
       {"box2", "box4", "box6", "circle8"}},
      {"capped at two", {0, 0}, {1, 0}, 100, -1, 2, false, {"box2", "box4"}},
      {"capped at one", {0, 0}, {1, 0}, 100, -1, 1, false, {"box2"}},
      {"masked layer skipped", {0, 0}, {1, 0}, 100, noLayer5, -1, false, {"box2", "box6", "circle8"}},
      {"triggers when asked", {0, 0}, {1, 0}, 100, -1, 3, true, {"box2", "trigger3", "box4"}},
      {"distance cuts", {0, 0}, {1, 0}, 5.0f, -1, -1, false, {"box2", "box4"}},
      {"unnormalised direction", {0, 0}, {7, 0}, 5.0f, -1, -1, false, {"box2", "box4"}},
      {"reverse order from the far end", {10, 0}, {-1, 0}, 100, -1, -1, false, {"circle8", "box6", "box4", "box2"}},
      {"start inside hits at zero", {2, 0}, {1, 0}, 100, -1, 2, false, {"box2", "box4"}},
      {"nothing behind", {0, 0}, {-1, 0}, 100, -1, -1, false, {}},
      {"zero direction", {0, 0}, {0, 0}, 100, -1, -1, false, {}},
      {"negative distance", {0, 0}, {1, 0}, -1, -1, -1, false, {}},
      {"no layers", {0, 0}, {1, 0}, 100, 0, -1, false, {}},
      {"zero cap", {0, 0}, {1, 0}, 100, -1, 0, false, {}},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto hits = s.world.RaycastAll(c.origin, c.direction, c.distance, c.mask, c.maxHits, c.triggers);
    EXPECT_EQ(Names(hits), c.expected);
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
  }
}

TEST_F(PhysicsRayTable, HitDetails) {
  RaycastHit2D h = s.world.Raycast({0, 0.25f}, {1, 0}, 100);
  ASSERT_TRUE(h);
  EXPECT_EQ(h.shape->name(), "box2");
  EXPECT_NEAR(h.point.x, 1.5f, 1e-4f);
  EXPECT_NEAR(h.point.y, 0.25f, 1e-5f);
  EXPECT_NEAR(h.normal.x, -1.0f, 1e-5f);
  EXPECT_NEAR(h.distance, 1.5f, 1e-4f);
  // The fraction is the hit distance over the ray length, 1.5 / 100.
  EXPECT_NEAR(h.fraction, 0.015f, 1e-5f);
  // These shapes were made directly on a body, without a collider component to point back to.
  EXPECT_EQ(h.collider, nullptr);

  RaycastHit2D inside = s.world.Raycast({2, 0}, {0, 1}, 100);
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside.distance, 0.0f);
  // A ray that starts inside a shape has no surface to report, so the normal is the reversed
  // direction.
  EXPECT_EQ(inside.normal, (Vector2{0, -1}));

  // With the setting off, the box around the start is skipped, and nothing else lies above it at x
  // = 2.
  s.world.SetQueriesStartInColliders(false);
  EXPECT_FALSE(s.world.Raycast({2, 0}, {0, 1}, 100));
}

TEST_F(PhysicsRayTable, SpanFormWritesAtMostItsLength) {
  RaycastHit2D buf[2];
  // Four solid shapes lie on the ray, but the buffer holds two; the return value counts the
  // entries written, nearest first.
  EXPECT_EQ(s.world.Raycast({0, 0}, {1, 0}, 100, -1, std::span<RaycastHit2D>(buf)), 2);
  EXPECT_EQ(buf[0].shape->name(), "box2");
  EXPECT_EQ(buf[1].shape->name(), "box4");
}

TEST_F(PhysicsRayTable, NonSimulatedAndDisabledShapesAreNotFound) {
  // Index 0 is box2 and index 2 is box4, by order of creation. Disabling a shape and taking its
  // body out of the simulation both hide it from queries.
  s.shapes[0]->SetEnabled(false);
  s.bodies[2]->SetSimulated(false);
  EXPECT_EQ(Names(s.world.RaycastAll({0, 0}, {1, 0}, 100)), (std::vector<std::string>{"box6", "circle8"}));
}

TEST_F(PhysicsRayTable, NaNRayIsRefusedWithAnErrorLine) {
  LogCapture log;
  EXPECT_FALSE(s.world.Raycast({NAN, 0}, {1, 0}, 100));
  EXPECT_TRUE(log.Contains("Raycast refused"));
}

TEST_F(PhysicsRayTable, OverlapQueries) {
  auto names = [](const std::vector<PhysicsShape2D*>& v) {
    std::vector<std::string> out;
    for (auto* shape : v) out.push_back(shape->name());
    return out;
  };
  EXPECT_EQ(s.world.OverlapPoint({2.2f, 0.1f})->name(), "box2");
  EXPECT_EQ(s.world.OverlapPoint({5.0f, 0.0f}), nullptr);
  // The circle covers x from 1.9 to 3.1. Overlap queries include triggers unless told otherwise,
  // while RaycastAll leaves them out by default.
  EXPECT_EQ(names(s.world.OverlapCircleAll({2.5f, 0}, 0.6f)), (std::vector<std::string>{"box2", "trigger3"}));
  EXPECT_EQ(names(s.world.OverlapCircleAll({2.5f, 0}, 0.6f, -1, false)), (std::vector<std::string>{"box2"}));
  // The box covers x from 3.6 to 6.4, so it misses the trigger, which ends at 3.5, by 0.1.
  EXPECT_EQ(names(s.world.OverlapBoxAll({5, 0}, {2.8f, 0.5f}, 0.0f)), (std::vector<std::string>{"box4", "box6"}));
  EXPECT_EQ(names(s.world.OverlapBoxAll({5, 0}, {2.8f, 0.5f}, 0.0f, 1 << 5)), (std::vector<std::string>{"box4"}));
  // Turned a quarter, the long box only reaches the middle target.
  EXPECT_EQ(names(s.world.OverlapBoxAll({4, 0}, {3.2f, 0.5f}, 90.0f)), (std::vector<std::string>{"box4"}));
}

// A box dropped on the ground.
struct PhysicsDrop : ::testing::Test {
  PhysicsDrop() {
    ground = s.Box(RT::Static, {0, -0.5f}, {20, 1}, 0, false, "ground");
    box = s.Box(RT::Dynamic, {0, 1.0f}, {1, 1}, 3, false, "box");
    s.world.SetContactListener([this](const ContactEvent2D& e) { events.push_back(e); });
  }
  // Steps without delivering and stops as soon as a contact is queued, so the caller decides when
  // the listener runs. Returns the index of that step, or -1 after 200 steps, which callers must
  // check.
  int StepUntilContact() {
    for (int i = 0; i < 200; ++i) {
      s.world.Step(1.0f / 60.0f);
      if (s.world.pendingContactCount() > 0) return i;
    }
    return -1;
  }
  Scene s;
  PhysicsShape2D* ground;
  PhysicsShape2D* box;
  std::vector<ContactEvent2D> events;
};

TEST_F(PhysicsDrop, ContactsWaitForDeliveryAndNameBothSides) {
  ASSERT_GE(StepUntilContact(), 0);
  EXPECT_TRUE(events.empty());
  s.world.DeliverContacts();
  ASSERT_EQ(events.size(), 2u);
  // The test does not rely on which side of the pair is reported first, so it finds each by its
  // shape.
  const ContactEvent2D* onBox = events[0].shape == box ? &events[0] : &events[1];
  const ContactEvent2D* onGround = events[0].shape == ground ? &events[0] : &events[1];
  ASSERT_NE(onBox, onGround);
  EXPECT_EQ(onBox->type, ContactEventType2D::CollisionEnter);
  EXPECT_EQ(onBox->otherShape, ground);
  EXPECT_EQ(onGround->otherShape, box);
  EXPECT_EQ(onBox->otherShape->layer(), 0);
  EXPECT_EQ(onGround->otherShape->layer(), 3);
  ASSERT_GE(onBox->pointCount, 1);
  EXPECT_NEAR(onBox->points[0].y, 0.0f, 0.05f);
  EXPECT_NEAR(onBox->normal.y, 1.0f, 1e-4f);  // from the ground towards the box
  EXPECT_NEAR(onGround->normal.y, -1.0f, 1e-4f);
  EXPECT_GT(onBox->relativeVelocity.y, 0.0f);  // the ground comes up at the box
  EXPECT_TRUE(s.world.IsTouching(*box, *ground));

  events.clear();
  s.Steps(30);
  EXPECT_TRUE(events.empty()) << "a resting contact does not enter again";
}

TEST_F(PhysicsDrop, DestroyInsideCallbackDropsTheRestSafely) {
  s.world.SetContactListener([this](const ContactEvent2D& e) {
    events.push_back(e);
    if (e.shape == box || e.otherShape == box) {
      for (auto& sh : s.shapes) {
        // The shape is destroyed while the world is still delivering. The second event of the pair
        // names it too, so that event must be dropped, which leaves one event and not two.
        if (sh.get() == box) sh.reset();
      }
      box = nullptr;
    }
  });
  ASSERT_GE(StepUntilContact(), 0);
  s.world.DeliverContacts();
  EXPECT_EQ(events.size(), 1u);
  s.Steps(10);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(PhysicsDrop, DisableInsideCallbackDeliversTheExitInTheSameCall) {
  bool disabled = false;
  s.world.SetContactListener([&](const ContactEvent2D& e) {
    events.push_back(e);
    // The flag limits the change to the first enter. The second enter was already queued and still
    // arrives, then the two exits caused by the disabling follow, which makes four events.
    if (!disabled && e.isEnter()) {
      disabled = true;
      box->SetEnabled(false);
      box->body()->SetPosition({0, 5});  // moving is fine too
    }
  });
  ASSERT_GE(StepUntilContact(), 0);
  s.world.DeliverContacts();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[2].type, ContactEventType2D::CollisionExit);
  EXPECT_EQ(events[3].type, ContactEventType2D::CollisionExit);
  EXPECT_EQ(s.world.pendingContactCount(), 0);
  EXPECT_FLOAT_EQ(box->body()->position().y, 5.0f);
}

TEST_F(PhysicsDrop, TriggersReportEnterAndExit) {
  // The box starts inside the zone and falls out of it.
  PhysicsShape2D* zone = s.Box(RT::Static, {0, 1.2f}, {2.0f, 0.2f}, 7, true, "zone");
  std::vector<ContactEvent2D> seen;
  s.world.SetContactListener([&](const ContactEvent2D& e) {
    if (e.shape == zone) seen.push_back(e);
  });
  s.Steps(60);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].type, ContactEventType2D::TriggerEnter);
  EXPECT_EQ(seen[0].otherShape, box);
  EXPECT_EQ(seen[1].type, ContactEventType2D::TriggerExit);
  EXPECT_GT(box->body()->position().y, 0.45f) << "triggers do not stop bodies";
}

TEST_F(PhysicsDrop, IgnoredLayersPassThroughAndTheMatrixIsSymmetric) {
  s.world.IgnoreLayerCollision(3, 0);
  // The pair is set as (3, 0) and read as (0, 3), which shows that the order of the layers does
  // not matter.
  EXPECT_TRUE(s.world.GetIgnoreLayerCollision(0, 3));
  EXPECT_EQ(s.world.GetLayerCollisionMask(3) & 1, 0);
  s.Steps(60);
  EXPECT_LT(box->body()->position().y, -1.0f);
  EXPECT_TRUE(events.empty());

  s.world.IgnoreLayerCollision(0, 3, false);
  box->body()->SetPosition({0, 1});
  // Without this the box would keep the speed of its one-second fall, about 10 units a second.
  box->body()->SetVelocity({0, 0});
  s.Steps(60);
  EXPECT_NEAR(box->body()->position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsDrop, LayerChangeOfARestingShapeEndsItsContact) {
  s.Steps(60);
  events.clear();
  s.world.IgnoreLayerCollision(1, 0);
  // Layer 1 already ignores layer 0 here, so the change of layer alone ends the contact, though
  // the box has not moved.
  box->SetLayer(1);
  s.Steps(1);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, ContactEventType2D::CollisionExit);
}

TEST(PhysicsWorld2D, OriginShiftKeepsRestingContactsAndQueuedPoints) {
  Scene s;
  s.Box(RT::Static, {1000, -0.5f}, {20, 1}, 0, false, "ground");
  PhysicsShape2D* box = s.Box(RT::Dynamic, {1000, 0.6f}, {1, 1}, 0, false, "box");
  int events = 0;
  s.world.SetContactListener([&](const ContactEvent2D&) { ++events; });
  s.Steps(60);
  EXPECT_EQ(events, 2);
  Vector2 before = box->body()->position();
  s.world.ShiftOrigin({1000, 0});
  Vector2 after = box->body()->position();
  EXPECT_NEAR(after.x, before.x - 1000.0f, 1e-3f);
  // The shift is along x only, so y must be exactly equal, not just close.
  EXPECT_EQ(after.y, before.y);
  s.Steps(60);
  EXPECT_EQ(events, 2) << "no exit and re-enter";
  EXPECT_NEAR(box->body()->position().y, before.y, 1e-3f);
  RaycastHit2D h = s.world.Raycast({0, 5}, {0, -1}, 10);
  ASSERT_TRUE(h);
  EXPECT_EQ(h.shape, box);

  // Frozen axes and pending moves shift with the world.
  PhysicsShape2D* pinned = s.Box(RT::Dynamic, {-500, 20}, {1, 1});
  pinned->body()->SetConstraints(RigidbodyConstraints2D::FreezePosition);
  PhysicsBody2D* lift = s.Body(RT::Kinematic, {-400, 0});
  // The move is still pending when the origin shifts, so its target has to shift as well: -400 -
  // (-500) = 100.
  lift->MovePosition({-400, 3});
  s.world.ShiftOrigin({-500, 0});
  s.Steps(30);
  EXPECT_NEAR(pinned->body()->position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(pinned->body()->position().y, 20.0f, 1e-4f);
  EXPECT_EQ(lift->position(), (Vector2{100, 3}));
}

TEST(PhysicsWorld2D, BadStepIsRefused) {
  Scene s;
  LogCapture log;
  s.world.Step(0.0f);
  s.world.Step(NAN);
  // A refused step logs a line and leaves the counter alone.
  EXPECT_EQ(s.world.stepCount(), 0);
  EXPECT_EQ(log.CountContaining("Physics step"), 2u);
}

TEST(PhysicsWorld2D, BodiesOutliveTheirWorldSafely) {
  auto world = std::make_unique<PhysicsWorld2D>();
  BodyDef2D d;
  d.position = {1, 2};
  auto body = std::make_unique<PhysicsBody2D>(*world, d);
  ShapeDef2D sd;
  auto shape = std::make_unique<PhysicsShape2D>(*body, sd);
  // The world goes first here. The body must keep its last position, and the calls below must do
  // no harm without a world.
  world.reset();
  EXPECT_FALSE(body->isAttached());
  EXPECT_EQ(shape->world(), nullptr);
  EXPECT_EQ(body->position(), (Vector2{1, 2}));
  body->AddForce({1, 0});
  shape->SetDef(sd);
  shape.reset();
  body.reset();
}

// Same inputs, same world: bit-identical after 600 steps.
std::vector<float> RunRecipe() {
  // Bodies are indexed by creation: 0 is the road, 1 the platform, and 2 to 7 the falling boxes
  // and circles in turn.
  Scene s;
  s.Edge({0, 0}, {{-10, 0}, {0, 0}, {6, 1.5f}, {10, 1.5f}, {14, 0}, {30, 0}}, false, "road");
  PhysicsBody2D* platform = s.Body(RT::Kinematic, {20, 2});
  ShapeDef2D plate;
  plate.size = {3, 0.3f};
  s.Shape(platform, plate);
  for (int i = 0; i < 6; ++i) {
    ShapeDef2D d;
    d.type = i % 2 ? ShapeType2D::Circle : ShapeType2D::Box;
    d.size = {0.6f, 0.4f};
    d.radius = 0.3f;
    d.friction = 0.2f + 0.1f * static_cast<float>(i);
    d.bounciness = 0.1f * static_cast<float>(i % 3);
    PhysicsBody2D* b = s.Body(RT::Dynamic, {-6.0f + 1.7f * static_cast<float>(i), 3.0f + 0.5f * static_cast<float>(i)},
                              13.0f * static_cast<float>(i));
    s.Shape(b, d);
    b->SetVelocity({2.0f, 0.0f});
    b->SetAngularVelocity(-90.0f);
  }
  std::vector<float> out;
  for (int step = 0; step < 600; ++step) {
    // The target depends on the step index and not on a clock, so both runs get the same input.
    platform->MovePosition({20.0f + 2.0f * std::sin(static_cast<float>(step) * 0.05f), 2.0f});
    s.bodies[2]->AddForce({3.0f, 0.0f});
    s.bodies[3]->AddTorque(-0.5f);
    s.world.Step(1.0f / 60.0f);
    s.world.DeliverContacts();
  }
  for (auto& b : s.bodies) {
    // Three floats for each body: x, y and rotation.
    out.push_back(b->position().x);
    out.push_back(b->position().y);
    out.push_back(b->rotation());
  }
  return out;
}

TEST(PhysicsWorld2D, SameInputsGiveBitIdenticalPositionsAfter600Steps) {
  std::vector<float> a = RunRecipe();
  std::vector<float> b = RunRecipe();
  // memcmp reads the first size from both buffers, so the sizes must match before it runs.
  ASSERT_EQ(a.size(), b.size());
  // Comparing bytes is stricter than comparing floats: it would also tell 0.0 from -0.0.
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
  // The recipe really moves things.
  EXPECT_NE(a[9], -6.0f + 1.7f * 2.0f);
}

}  // namespace
