/*
 * Checks single physics bodies in a bare Scene, with no GameObjects involved: kinematic moves,
 * frozen axes, forces and mass, switching simulation and type, refused input and the sense of
 * angles. A test builds bodies and shapes through the Scene, changes the body, calls Steps and
 * compares the state with values from simple mechanics. Several pass zero gravity to the Scene or
 * switch off angular drag, so that nothing but the tested effect changes the result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PhysicsTestUtil.h"
#include "engine/physics/PhysicsWheelJoint2D.h"
#include "engine/platform/Log.h"

namespace {

using namespace engine;
using physics_test::Scene;
using RT = RigidbodyType2D;
using RC = RigidbodyConstraints2D;
// Must equal the length of one step of Scene::Steps, since expected speeds and distances are
// derived from it.
constexpr float kDt = 1.0f / 60.0f;

TEST(PhysicsBody2D, KinematicPlatformCarriesABox) {
  Scene s;
  PhysicsBody2D* platform = s.Body(RT::Kinematic, {0, 0});
  ShapeDef2D plate;
  plate.size = {6, 0.5f};
  plate.friction = 0.8f;
  s.Shape(platform, plate);
  PhysicsShape2D* box = s.Box(RT::Dynamic, {0, 0.75f}, {1, 1});
  s.Steps(30);  // settle
  const float speed = 2.0f;
  float boxAtOneSecond = 0.0f;
  for (int i = 1; i <= 120; ++i) {
    // Each target is worked out from the step number, not added up, so no rounding error gathers
    // and the position can be compared exactly.
    float x = speed * kDt * static_cast<float>(i);
    platform->MovePosition({x, 0.25f * std::sin(static_cast<float>(i) * 0.02f)});
    s.Steps(1);
    EXPECT_EQ(platform->position().x, x) << "ends exactly at the target";
    // Sampled halfway, when the first sliding is over; the check below then covers the last 60
    // steps, one second at the platform's speed.
    if (i == 60) boxAtOneSecond = box->body()->position().x;
  }
  EXPECT_EQ(platform->velocity(), (Vector2{0, 0})) << "its own velocity is back";
  // Once friction has caught the box up, it rides at the platform's speed.
  EXPECT_NEAR(box->body()->position().x - boxAtOneSecond, speed * 1.0f, 0.03f);
  EXPECT_NEAR(box->body()->velocity().x, speed, 0.05f);
  EXPECT_GT(box->body()->position().x, 3.0f);
  // Half the plate's height plus half the box's, 0.25 + 0.5, while the platform also moves up and
  // down.
  EXPECT_NEAR(box->body()->position().y - platform->position().y, 0.75f, 0.03f);
}

TEST(PhysicsBody2D, MoveRotationTurnsAKinematicBodyInOneStep) {
  Scene s;
  PhysicsBody2D* arm = s.Body(RT::Kinematic, {0, 0});
  s.Shape(arm, ShapeDef2D{});
  // Turning 30 degrees in one step means 1800 degrees per second for that step; afterwards the
  // body must be at rest again.
  arm->MoveRotation(30.0f);
  s.Steps(1);
  EXPECT_NEAR(arm->rotation(), 30.0f, 1e-4f);
  EXPECT_EQ(arm->angularVelocity(), 0.0f);
}

struct FreezeCase {
  const char* what;
  RC constraints;
  // Axes marked true must hold still; the test requires the others to move.
  bool holdX, holdY, holdRotation;
};

TEST(PhysicsBody2D, FreezeConstraintsHoldWithin1e4Over60Steps) {
  const FreezeCase cases[] = {
      {"x", RC::FreezePositionX, true, false, false},
      {"y", RC::FreezePositionY, false, true, false},
      {"x and y", RC::FreezePosition, true, true, false},
      {"all", RC::FreezeAll, true, true, true},
  };
  for (const FreezeCase& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    s.Box(RT::Static, {0, -3}, {20, 1});
    PhysicsShape2D* box = s.Box(RT::Dynamic, {0.3f, 1.0f}, {1, 0.5f});
    PhysicsBody2D* body = box->body();
    // A wheel hanging on the frozen body and a ball thrown at it.
    PhysicsShape2D* wheel = s.Circle(RT::Dynamic, {0.8f, 0.5f}, 0.3f);
    WheelJointDef2D jd;
    // In the body's own space: from (0.3, 1.0) this is (0.8, 0.5) in the world, the centre of the
    // wheel.
    jd.anchor = {0.5f, -0.5f};
    PhysicsWheelJoint2D joint(*body, *wheel->body(), jd);
    PhysicsShape2D* ball = s.Circle(RT::Dynamic, {-3.0f, 1.2f}, 0.25f);
    // The ball has about 2.55 to cover at speed 8, so it hits after some 19 of the 60 steps.
    // Without gravity it keeps its height and meets the box.
    ball->body()->SetVelocity({8, 0});
    ball->body()->SetGravityScale(0);
    body->SetAngularVelocity(45);
    body->SetConstraints(c.constraints);
    // Measured at the centre of mass, the point that stays put when a body turns with its position
    // frozen. Taken after the constraints are set, so it is the place to hold.
    Vector2 start = body->worldCenterOfMass();
    float startRotation = body->rotation();
    for (int i = 0; i < 60; ++i) {
      body->AddForce({5.0f, 3.0f});
      s.Steps(1);
      Vector2 p = body->worldCenterOfMass();
      if (c.holdX) {
        // Checked after every step and stops at the first miss, so a brief slip that is later
        // corrected also fails.
        ASSERT_NEAR(p.x, start.x, 1e-4f) << "step " << i;
      }
      if (c.holdY) {
        ASSERT_NEAR(p.y, start.y, 1e-4f) << "step " << i;
      }
      if (c.holdRotation) {
        ASSERT_NEAR(body->rotation(), startRotation, 1e-4f) << "step " << i;
      }
    }
    Vector2 p = body->worldCenterOfMass();
    // A free axis has to move noticeably; otherwise a body that is stuck altogether would pass.
    if (!c.holdX) {
      EXPECT_GT(std::fabs(p.x - start.x), 0.05f);
    }
    if (!c.holdY) {
      EXPECT_GT(std::fabs(p.y - start.y), 0.05f);
    }
    if (!c.holdRotation) {
      EXPECT_GT(std::fabs(body->rotation() - startRotation), 1.0f);
    }
    EXPECT_TRUE(joint.isAttached());

    body->SetConstraints(RC::None);
    s.Steps(20);
    EXPECT_LT(body->worldCenterOfMass().y, start.y - 0.05f) << "released, it falls";
  }
}

TEST(PhysicsBody2D, ForcesImpulsesAndTorqueUseMassAndDegrees) {
  Scene s(Vector2{0, 0});
  PhysicsShape2D* box = s.Box(RT::Dynamic, {0, 0}, {1, 1});
  PhysicsBody2D* b = box->body();
  b->SetAngularDrag(0);
  b->SetMass(2.0f);
  EXPECT_FLOAT_EQ(b->mass(), 2.0f);
  // Inertia of a unit square of mass 2 about its centre: m (w^2 + h^2) / 12.
  EXPECT_NEAR(b->inertia(), 2.0f * 2.0f / 12.0f, 1e-3f);

  b->AddForce({4, 0}, ForceMode2D::Impulse);
  // An impulse acts at once, without a step: 4 / 2 kg = 2.
  EXPECT_NEAR(b->velocity().x, 2.0f, 1e-5f);
  b->AddForce({4, 0});  // 4 N for one step on 2 kg
  s.Steps(1);
  // The force adds 4 / 2 = 2 per second squared for one step, on top of the 2 from the impulse.
  EXPECT_NEAR(b->velocity().x, 2.0f + 2.0f * kDt, 1e-4f);

  b->SetVelocity({0, 0});
  b->AddTorque(b->inertia(), ForceMode2D::Impulse);  // 1 rad/s
  // An impulse as large as the inertia gives 1 radian per second, which is 57.29578 in the degrees
  // used here.
  EXPECT_NEAR(b->angularVelocity(), 57.29578f, 1e-3f);

  b->SetAngularVelocity(0);
  // Also pushes the whole body: 1 / 2 kg = 0.5 upwards, besides the turn from acting 0.5 to the
  // right of the centre.
  b->AddForceAtPosition({0, 1}, {0.5f, 0}, ForceMode2D::Impulse);
  EXPECT_GT(b->angularVelocity(), 0.0f) << "an upward push on the right turns counter-clockwise";
  EXPECT_NEAR(b->velocity().y, 0.5f, 1e-5f);
}

TEST(PhysicsBody2D, CentreOfMassOverrideKeepsMassAndTurnsAboutTheNewCentre) {
  Scene s(Vector2{0, 0});
  PhysicsShape2D* box = s.Box(RT::Dynamic, {0, 0}, {2, 1});
  PhysicsBody2D* b = box->body();
  float inertia = b->inertia();
  b->SetCenterOfMass({0.5f, -0.25f});
  EXPECT_EQ(b->centerOfMass(), (Vector2{0.5f, -0.25f}));
  EXPECT_NEAR(b->worldCenterOfMass().x, 0.5f, 1e-6f);
  EXPECT_FLOAT_EQ(b->mass(), 1.0f);
  // Moving the centre leaves the inertia at the value read before, so the same torque still turns
  // the body equally fast.
  EXPECT_NEAR(b->inertia(), inertia, 1e-4f);
  b->SetAngularVelocity(90);
  s.Steps(60);
  // While the body turns by about 90 degrees its origin moves round this point, and the point
  // itself must stay.
  EXPECT_NEAR(b->worldCenterOfMass().x, 0.5f, 1e-4f);
  EXPECT_NEAR(b->worldCenterOfMass().y, -0.25f, 1e-4f);
  // The override survives a change of shapes.
  s.Shape(b, ShapeDef2D{});
  EXPECT_EQ(b->centerOfMass(), (Vector2{0.5f, -0.25f}));
  b->ResetCenterOfMass();
  EXPECT_NE(b->centerOfMass(), (Vector2{0.5f, -0.25f}));
}

TEST(PhysicsBody2D, AutoMassFollowsDensity) {
  Scene s(Vector2{0, 0});
  PhysicsShape2D* box = s.Box(RT::Dynamic, {0, 0}, {2, 1});
  box->body()->SetUseAutoMass(true);
  box->SetDensity(3.0f);
  // Area 2 times density 3; the mass follows although the density changed after auto mass was
  // switched on.
  EXPECT_NEAR(box->body()->mass(), 6.0f, 1e-4f);
}

TEST(PhysicsBody2D, NotSimulatedFreezesAndStopsColliding) {
  Scene s;
  s.Box(RT::Static, {0, -0.5f}, {20, 1});
  PhysicsShape2D* box = s.Box(RT::Dynamic, {0, 0.6f}, {1, 1});
  std::vector<ContactEvent2D> events;
  s.world.SetContactListener([&](const ContactEvent2D& e) { events.push_back(e); });
  s.Steps(30);
  // The box starts 0.1 above the ground and lands; one contact gives two events, one for each
  // side.
  ASSERT_EQ(events.size(), 2u);
  box->body()->SetVelocity({1, 0});
  box->body()->SetSimulated(false);
  // No step runs after the switch, so the two exit events are fetched by hand.
  s.world.DeliverContacts();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[3].type, ContactEventType2D::CollisionExit);
  Vector2 p = box->body()->position();
  s.Steps(30);
  EXPECT_EQ(box->body()->position(), p);
  box->body()->SetSimulated(true);
  // The velocity set before the pause must come back unchanged, not be lost or altered by 30 steps
  // of gravity.
  EXPECT_EQ(box->body()->velocity(), (Vector2{1, 0}));
}

TEST(PhysicsBody2D, TypeSwitchAndGravityScale) {
  Scene s;
  PhysicsShape2D* box = s.Box(RT::Dynamic, {0, 0}, {1, 1});
  PhysicsBody2D* b = box->body();
  b->SetBodyType(RT::Kinematic);
  b->SetVelocity({0, 0});
  s.Steps(30);
  // A kinematic body takes no gravity, so the height is compared exactly.
  EXPECT_EQ(b->position().y, 0.0f);
  b->SetBodyType(RT::Dynamic);
  // Going to kinematic and back must not lose the mass.
  EXPECT_FLOAT_EQ(b->mass(), 1.0f);
  b->SetGravityScale(0.0f);
  s.Steps(30);
  EXPECT_EQ(b->position().y, 0.0f);
  // A negative scale turns gravity round, so the body rises.
  b->SetGravityScale(-1.0f);
  s.Steps(30);
  EXPECT_GT(b->position().y, 0.5f);
}

TEST(PhysicsBody2D, NonFiniteInputIsRefusedWithAnErrorLine) {
  Scene s;
  PhysicsShape2D* box = s.Box(RT::Dynamic, {0, 0}, {1, 1});
  LogCapture log;
  box->body()->AddForce({NAN, 0});
  box->body()->SetVelocity({INFINITY, 0});
  box->body()->SetPosition({0, NAN});
  box->body()->SetMass(-1.0f);
  // One error per refused call. The old values stay in force, which is why the mass is still 1
  // below.
  EXPECT_EQ(log.Count(LogType::Error), 4u);
  // A NaN that had got into the state would spread through these steps and show up in the
  // position.
  s.Steps(5);
  EXPECT_TRUE(std::isfinite(box->body()->position().y));
  EXPECT_FLOAT_EQ(box->body()->mass(), 1.0f);
}

TEST(PhysicsBody2D, AnglesAreDegreesCounterClockwise) {
  Scene s(Vector2{0, 0});
  PhysicsBody2D* b = s.Body(RT::Dynamic, {0, 0}, 90.0f);
  s.Shape(b, ShapeDef2D{});
  // At 90 degrees the body's x axis points along the world's y axis.
  EXPECT_NEAR(b->GetRelativeVector({1, 0}).y, 1.0f, 1e-6f);
  EXPECT_NEAR(b->GetRelativePoint({1, 0}).y, 1.0f, 1e-6f);
  // The way back: the world point (0,1) is (1,0) in the body's space.
  EXPECT_NEAR(b->GetPoint({0, 1}).x, 1.0f, 1e-6f);
  b->SetAngularDrag(0);
  b->SetAngularVelocity(60);
  s.Steps(60);
  // Starts at 90 and turns 60 degrees in one second; a positive speed adds to the angle.
  EXPECT_NEAR(b->rotation(), 150.0f, 1e-2f);
}

}  // namespace
