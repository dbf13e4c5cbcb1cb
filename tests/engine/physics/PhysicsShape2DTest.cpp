/*
 * Drops, slides and casts rays at shapes in small separate worlds to check how edges, polygons,
 * circles and boxes become solid pieces. Each test builds its own Scene, adds bodies and shapes
 * through its helpers, and reads back positions, piece counts, contact events or log lines. Some
 * tests change a live shape with SetDef or SetBody, which shows what happens to its pieces and
 * contacts when geometry is replaced. Gravity is (0, -10) unless the test passes another vector,
 * and a step is 1/60 of a second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PhysicsTestUtil.h"
#include "engine/platform/Log.h"

namespace {

using namespace engine;
using physics_test::Scene;
using RT = RigidbodyType2D;

TEST(PhysicsShape2D, TwoSidedEdgeHoldsFromAboveAndBelow) {
  // The sign of gravity picks the face under test. The edge is a low tent, 0.16 high at x = 1, so
  // a unit box rests with its centre near 0.66 on top, or near -0.36 when pressed up from below. A
  // box that passed through would be many units away after two seconds.
  for (float g : {-10.0f, 10.0f}) {
    SCOPED_TRACE(g);
    Scene s(Vector2{0, g});
    s.Edge({0, 0}, {{-5, 0}, {0, 0.2f}, {5, 0}});
    PhysicsShape2D* box = s.Box(RT::Dynamic, {1, g < 0 ? 1.5f : -1.5f}, {1, 1});
    s.Steps(120);
    float y = box->body()->position().y;
    if (g < 0) {
      EXPECT_GT(y, 0.4f);
    } else {
      EXPECT_LT(y, -0.2f);
    }
    EXPECT_LT(std::fabs(box->body()->velocity().y), 0.05f);
  }
}

TEST(PhysicsShape2D, OneSidedEdgeIsSolidOnTheLeftOfItsDirection) {
  Scene s(Vector2{0, 0});
  // The points run towards +x, so the left of the direction is +y and the upper face is the solid
  // one.
  s.Edge({0, 0}, {{-5, 0}, {5, 0}}, true);
  PhysicsShape2D* falling = s.Box(RT::Dynamic, {-2, 1}, {0.5f, 0.5f});
  PhysicsShape2D* rising = s.Box(RT::Dynamic, {2, -1}, {0.5f, 0.5f});
  falling->body()->SetVelocity({0, -3});
  rising->body()->SetVelocity({0, 3});
  // One second at speed 3 would carry the rising box from -1 to 2 when nothing stops it. The
  // falling box comes to rest with its centre about 0.25 above the edge, half its height.
  s.Steps(60);
  EXPECT_GT(falling->body()->position().y, 0.2f) << "stopped by the solid side";
  EXPECT_GT(rising->body()->position().y, 1.5f) << "passed through from below";
  EXPECT_EQ(s.world.RaycastAll({2, -3}, {0, 1}, 2.9f).size(), 0u) << "rays from behind pass too";
  // The ray runs down x = -1, clear of the falling box, which ends at x = -1.75, so the single hit
  // is the edge.
  EXPECT_EQ(s.world.RaycastAll({-1, 3}, {0, -1}, 10.0f).size(), 1u);
}

TEST(PhysicsShape2D, SeamBetweenEdgePiecesDoesNotBumpASlidingBox) {
  for (bool oneSided : {false, true}) {
    SCOPED_TRACE(oneSided);
    Scene s;
    s.Edge({0, 0}, {{-6, 0}, {0, 0}}, oneSided);
    s.Edge({0, 0}, {{0, 0}, {6, 0}}, oneSided);
    s.Edge({0, 0}, {{6, 0}, {12, 0}}, oneSided);
    ShapeDef2D d;
    d.size = {1, 0.25f};
    d.friction = 0.0f;
    // Half the height of 0.25 plus a gap of 0.01 starts the box just above the edge; the ten steps
    // below let it settle before speeds are recorded.
    PhysicsBody2D* b = s.Body(RT::Dynamic, {-4, 0.125f + 0.01f});
    s.Shape(b, d);
    // With rotation frozen, a bump at a seam has to show up in the velocity and cannot turn into a
    // tilt.
    b->SetFreezeRotation(true);
    s.Steps(10);
    b->SetVelocity({6, 0});
    float maxVy = 0.0f;
    // At speed 6, 120 steps take the box from -4 to about 8, past the seams at 0 and 6. The limit
    // on x keeps it from running off the last edge, which ends at 12.
    for (int i = 0; i < 120 && b->position().x < 10.0f; ++i) {
      s.Steps(1);
      // The peak is taken after every step because a bump can be gone again by the end of the run.
      maxVy = std::max(maxVy, std::fabs(b->velocity().y));
    }
    EXPECT_GT(b->position().x, 7.5f) << "crossed both seams";
    EXPECT_LT(maxVy, 0.05f);
    EXPECT_NEAR(b->velocity().x, 6.0f, 0.05f);
  }
}

TEST(PhysicsShape2D, ConcavePolygonKeepsItsNotch) {
  Scene s;
  ShapeDef2D d;
  d.type = ShapeType2D::Polygon;
  // A U opening upwards: 4 wide, notch 2 wide and 1 deep.
  d.paths = {{{-2, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {-1, 1}, {-1, 2}, {-2, 2}}};
  PhysicsShape2D* cup = s.Shape(s.Body(RT::Static, {0, 0}), d, "cup");
  EXPECT_GE(cup->pieceCount(), 2);
  // The three points lie in the open notch, in the base and in the right arm. A convex hull of the
  // outline would wrongly contain the first.
  EXPECT_FALSE(cup->OverlapPoint({0, 1.5f}));
  EXPECT_TRUE(cup->OverlapPoint({0, 0.5f}));
  EXPECT_TRUE(cup->OverlapPoint({1.5f, 1.5f}));
  PhysicsShape2D* ball = s.Circle(RT::Dynamic, {0, 3}, 0.4f);
  s.Steps(120);
  // The floor of the notch is at 1 and the radius is 0.4, so the ball rests at 1.4. Over a filled
  // notch it would stop at 2.4.
  EXPECT_NEAR(ball->body()->position().y, 1.4f, 0.03f);
  Rect r = cup->bounds();
  EXPECT_NEAR(r.xMin(), -2.0f, 1e-4f);
  EXPECT_NEAR(r.yMax(), 2.0f, 1e-4f);
}

TEST(PhysicsShape2D, PlacementScalesAndTurnsGeometry) {
  Scene s;
  ShapeDef2D d;
  d.type = ShapeType2D::Circle;
  d.radius = 0.5f;
  d.offset = {1, 0};
  d.placement.scale = {2, 2};
  d.placement.angle = 90.0f;
  PhysicsShape2D* c = s.Shape(s.Body(RT::Static, {0, 0}), d);
  // Offset (1, 0) scaled to (2, 0) and turned to (0, 2); radius 1.
  RaycastHit2D h = s.world.Raycast({0, 10}, {0, -1}, 20);
  ASSERT_TRUE(h);
  EXPECT_EQ(h.shape, c);
  EXPECT_NEAR(h.point.y, 3.0f, 1e-4f);
}

TEST(PhysicsShape2D, ResizingATriggerKeepsOrEndsItsContactByOverlap) {
  Scene s(Vector2{0, 0});
  PhysicsShape2D* zone = s.Box(RT::Static, {0, 0}, {4, 4}, 0, true, "zone");
  PhysicsShape2D* box = s.Box(RT::Dynamic, {1, 0}, {0.5f, 0.5f});
  std::vector<ContactEvent2D> events;
  s.world.SetContactListener([&](const ContactEvent2D& e) {
    // A touching pair is reported once for each side; keeping the zone's side makes one enter
    // count as one event.
    if (e.shape == zone) events.push_back(e);
  });
  s.Steps(2);
  ASSERT_EQ(events.size(), 1u);
  // Starting from a copy of the current def keeps the trigger flag and the other settings while
  // the size changes.
  ShapeDef2D d = zone->def();
  // The box covers x from 0.75 to 1.25. A zone of size 3 reaches 1.5 and still overlaps it, while
  // size 1 reaches 0.5 and does not.
  d.size = {3, 3};
  zone->SetDef(d);
  s.Steps(2);
  EXPECT_EQ(events.size(), 1u) << "still overlapping: no exit, no re-enter";
  d.size = {1, 1};
  zone->SetDef(d);
  s.Steps(2);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].type, ContactEventType2D::TriggerExit);
  EXPECT_EQ(events[1].otherShape, box);
}

TEST(PhysicsShape2D, AShapeScaledToNothingLeavesTheWorldQuietlyAndComesBackWithItsScale) {
  Scene s;
  LogCapture log;
  ShapeDef2D circle;
  circle.type = ShapeType2D::Circle;
  circle.radius = 0.2f;
  PhysicsShape2D* c = s.Shape(s.Body(RT::Kinematic, {0, 0}), circle, "wheel");
  ASSERT_EQ(c->pieceCount(), 1);
  // Zero, nearly zero and zero on one axis must all remove the pieces without an error line,
  // unlike the bad geometry in the next test.
  for (Vector2 scale : {Vector2{0, 0}, Vector2{1e-7f, 1e-7f}, Vector2{1, 0}}) {
    circle.placement.scale = scale;
    c->SetDef(circle);
    EXPECT_EQ(c->pieceCount(), 0);
  }
  EXPECT_EQ(log.Count(LogType::Error), 0u);
  // The def's radius was never touched, so the circle returns with radius 0.2 * 0.05 = 0.01, small
  // but still a piece.
  circle.placement.scale = {0.05f, 0.05f};
  c->SetDef(circle);
  EXPECT_EQ(c->pieceCount(), 1);
}

TEST(PhysicsShape2D, BadGeometryIsReportedAndLeavesNoPieces) {
  Scene s;
  LogCapture log;
  ShapeDef2D poly;
  poly.type = ShapeType2D::Polygon;
  poly.paths = {{{0, 0}, {1, 1}}};
  PhysicsShape2D* p = s.Shape(s.Body(RT::Dynamic, {0, 0}), poly, "flat");
  EXPECT_EQ(p->pieceCount(), 0);
  EXPECT_TRUE(log.Contains("Polygon shape of 'flat': path 0: fewer than three distinct points"));

  ShapeDef2D box;
  box.size = {0, 1};
  EXPECT_EQ(s.Shape(s.Body(RT::Dynamic, {0, 0}), box, "thin")->pieceCount(), 0);
  EXPECT_TRUE(log.Contains("Box shape of 'thin'"));

  ShapeDef2D edge;
  edge.type = ShapeType2D::Edge;
  // Points 0.001 apart count as the same point, which leaves the edge with one.
  edge.points = {{1, 1}, {1, 1.001f}};
  EXPECT_EQ(s.Shape(s.Body(RT::Static, {0, 0}), edge, "dot")->pieceCount(), 0);
  EXPECT_TRUE(log.Contains("at least two distinct points"));

  ShapeDef2D nan;
  nan.type = ShapeType2D::Circle;
  nan.radius = NAN;
  EXPECT_EQ(s.Shape(s.Body(RT::Dynamic, {0, 0}), nan)->pieceCount(), 0);
  // One error line for each of the four bad shapes.
  EXPECT_EQ(log.Count(LogType::Error), 4u);
  s.Steps(10);  // bodies without pieces still step
}

TEST(PhysicsShape2D, MovingAShapeToAnotherBodyCarriesItsContacts) {
  Scene s;
  s.Box(RT::Static, {0, -0.5f}, {20, 1});
  PhysicsBody2D* a = s.Body(RT::Dynamic, {0, 2});
  PhysicsBody2D* b = s.Body(RT::Dynamic, {5, 2});
  PhysicsShape2D* shape = s.Shape(a, ShapeDef2D{});
  shape->SetBody(*b, ShapePlacement2D{});
  EXPECT_TRUE(a->shapes().empty());
  ASSERT_EQ(b->shapes().size(), 1u);
  // In 1.5 seconds a free body falls 0.5 * 10 * 2.25 = 11.25, which puts the empty body near -9.
  // The ground spans x from -10 to 10, so it lies under both bodies.
  s.Steps(90);
  EXPECT_NEAR(b->position().y, 0.5f, 0.03f);
  EXPECT_LT(a->position().y, -5.0f) << "left without a shape, it falls through";
}

}  // namespace
