/*
 * Builds a cart from a frame, two wheels and two wheel joints, and checks its springs, its motor
 * and what happens when a wheel is destroyed. The Scene owns the bodies and the Cart owns the
 * joints. A cart is declared after its scene and so destroyed first, which lets the joints go
 * before the bodies they link unless a test removes a body early.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PhysicsTestUtil.h"
#include "engine/physics/PhysicsWheelJoint2D.h"

namespace {

using namespace engine;
using physics_test::Scene;
using RT = RigidbodyType2D;

// A 1 kg frame with two 0.2 kg wheels hanging at (+-1, -0.5).
struct Cart {
  explicit Cart(Scene& s, JointSuspension2D suspension = {}) {
    frame = s.Box(RT::Dynamic, {0, 1.5f}, {2.5f, 0.4f})->body();
    for (int i = 0; i < 2; ++i) {
      float x = i == 0 ? 1.0f : -1.0f;
      wheels[i] = s.Circle(RT::Dynamic, {x, 1.0f}, 0.4f)->body();
      wheels[i]->SetMass(0.2f);
      WheelJointDef2D jd;
      // The anchor is in the frame's space: 1.5 - 0.5 = 1.0 is the height at which the wheel was
      // placed, so the springs start unpressed.
      jd.anchor = {x, -0.5f};
      jd.suspension = suspension;
      joints[i] = std::make_unique<PhysicsWheelJoint2D>(*frame, *wheels[i], jd);
    }
  }
  PhysicsBody2D* frame;
  PhysicsBody2D* wheels[2];
  std::unique_ptr<PhysicsWheelJoint2D> joints[2];
};

TEST(PhysicsWheelJoint2D, SuspensionCarriesTheFrameOnItsSpring) {
  Scene s;
  s.Box(RT::Static, {0, -0.5f}, {40, 1});
  JointSuspension2D soft{1.0f, 2.0f, 90.0f};
  Cart cart(s, soft);
  s.Steps(240);
  // Wheels stay under their anchors; the springs are pressed in.
  for (int i = 0; i < 2; ++i) {
    Vector2 anchor = cart.frame->GetRelativePoint({i == 0 ? 1.0f : -1.0f, -0.5f});
    EXPECT_NEAR(cart.wheels[i]->position().x, anchor.x, 1e-3f);
    EXPECT_GT(cart.joints[i]->jointTranslation(), 0.01f);
  }
  EXPECT_NEAR(cart.wheels[0]->position().y, 0.4f, 0.02f);
  float sagSoft = cart.joints[0]->jointTranslation();

  Scene s2;
  s2.Box(RT::Static, {0, -0.5f}, {40, 1});
  Cart stiff(s2, JointSuspension2D{1.0f, 8.0f, 90.0f});
  s2.Steps(240);
  // For the same load, a spring's sag goes with the inverse square of its frequency, so 8 against
  // 2 should leave about a sixteenth. Half is a wide margin.
  EXPECT_LT(stiff.joints[0]->jointTranslation(), sagSoft * 0.5f);
}

TEST(PhysicsWheelJoint2D, ZeroFrequencyIsARigidAxle) {
  Scene s;
  s.Box(RT::Static, {0, -0.5f}, {40, 1});
  Cart cart(s, JointSuspension2D{0.7f, 0.0f, 90.0f});
  s.Steps(120);
  EXPECT_NEAR(cart.joints[0]->jointTranslation(), 0.0f, 2e-3f);
}

TEST(PhysicsWheelJoint2D, MotorDrivesTheCartForward) {
  Scene s;
  s.Box(RT::Static, {0, -0.5f}, {400, 1});
  Cart cart(s);
  for (auto& j : cart.joints) {
    // 720 degrees a second on a radius of 0.4 is about 5 units a second, so three seconds cover at
    // most some 15 units, well within the long ground.
    j->SetMotor(JointMotor2D{-720.0f, 50.0f});
    j->SetUseMotor(true);
  }
  s.Steps(180);
  EXPECT_NEAR(cart.joints[0]->jointSpeed(), -720.0f, 20.0f);
  EXPECT_GT(cart.frame->position().x, 3.0f) << "clockwise wheels roll towards +x";
}

TEST(PhysicsWheelJoint2D, GoesDeadWithEitherBody) {
  Scene s;
  Cart cart(s);
  for (auto& sh : s.shapes) {
    // The shape goes before its body, as in the scene's destructor. A reset leaves a null entry
    // and does not shrink the vector, so the loop stays valid.
    if (sh->body() == cart.wheels[0]) sh.reset();
  }
  for (auto& b : s.bodies) {
    if (b.get() == cart.wheels[0]) b.reset();
  }
  EXPECT_FALSE(cart.joints[0]->isAttached());
  EXPECT_TRUE(cart.joints[1]->isAttached());
  // A joint that lost a body answers zero and does not read the destroyed wheel.
  EXPECT_EQ(cart.joints[0]->jointTranslation(), 0.0f);
  s.Steps(10);
}

}  // namespace
