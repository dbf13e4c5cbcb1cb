/*
 * Tests the wheel joint through game objects and components. One test loads a cart prefab and its
 * material from JSON texts, makes two copies and lets the motor drive them; the other builds a
 * joint by hand and watches it connect and let go. The fixture registers the engine types before
 * the texts are loaded, and HeadlessEngine then steps the scene. Results are read from joints,
 * bodies and transforms, since a body and its transform must agree after stepping.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/RegisterEngineTypes.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/Prefab.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsShape2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/platform/Log.h"

namespace {

using namespace engine;

// A cart template as a scene file would give it: a frame with a wheel joint
// to its child wheel.
const char* kCart = R"({
  "type": "Prefab",
  "root": {
    "name": "Cart", "id": "frame", "layer": 3,
    "components": [
      {"type": "Rigidbody2D", "mass": 2, "angularDrag": 0.5, "constraints": "FreezeRotation"},
      {"type": "BoxCollider2D", "size": [2, 0.4], "sharedMaterial": "Rubber"},
      {"type": "WheelJoint2D", "connectedBody": {"ref": "wheel"}, "anchor": [0.8, -0.5],
       "suspension": {"frequency": 4, "dampingRatio": 0.8, "angle": 90},
       "useMotor": true, "motor": {"motorSpeed": -360, "maxMotorTorque": 40}}
    ],
    "children": [
      {"name": "Wheel", "id": "wheel", "layer": 3, "position": [0.8, -0.5],
       "components": [
         {"type": "Rigidbody2D", "mass": 0.3, "collisionDetectionMode": "Continuous"},
         {"type": "CircleCollider2D", "radius": 0.3, "friction": 1}
       ]}
    ]
  }
})";

class PhysicsWheelJointComponent : public ::testing::Test {
 protected:
  // The database is constructed on the registry while that is still empty; the types are added in
  // the body, before a test loads anything.
  PhysicsWheelJointComponent() : db_(types_) {
    RegisterEngineTypes(types_);
    // The step length is static state, set here to match the 1/60 given to the engine below.
    Time::SetFixedDeltaTime(1.0f / 60.0f);
  }
  // Must stay above db_, since members are built in order of declaration and the database takes
  // the registry in its constructor.
  TypeRegistry types_;
  HeadlessEngine engine_{1.0 / 60.0};
  AssetDatabase db_;
};

TEST_F(PhysicsWheelJointComponent, TemplateFromFileInstantiatesConnectedCarts) {
  // Both texts are loaded together because the cart's box collider refers to the material by the
  // name Rubber. On failure the first error is printed.
  ASSERT_TRUE(db_.LoadTexts({{"assets/prefabs/Cart.json", kCart},
                             {"assets/physics/Rubber.json", R"({"type": "PhysicsMaterial2D", "friction": 0.9})"}},
                            "assets"))
      << db_.errors().front();
  Prefab* prefab = db_.Get<Prefab>("Cart");
  ASSERT_NE(prefab, nullptr);
  ASSERT_NE(prefab->root(), nullptr);

  GameObject* ground = GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -0.5f, 0});
  // The top of the ground is at y = 0 and it reaches from -100 to 100, under both carts.
  ground->AddComponent<BoxCollider2D>()->SetSize({200, 1});

  // Two copies of one template show whether each joint finds the wheel in its own copy. They stand
  // 20 units apart.
  GameObject* a = Instantiate(*prefab->root(), Vector3{0, 1.5f, 0}, 0.0f);
  GameObject* b = Instantiate(*prefab->root(), Vector3{-20, 1.5f, 0}, 0.0f);
  auto* ra = a->GetComponent<Rigidbody2D>();
  EXPECT_FLOAT_EQ(ra->mass(), 2.0f);
  EXPECT_TRUE(ra->freezeRotation());
  EXPECT_FLOAT_EQ(a->GetComponent<BoxCollider2D>()->shape()->friction(), 0.9f) << "from the shared material";
  auto* ja = a->GetComponent<WheelJoint2D>();
  auto* jb = b->GetComponent<WheelJoint2D>();
  Rigidbody2D* wa = a->transform()->GetChild(0)->gameObject()->GetComponent<Rigidbody2D>();
  Rigidbody2D* wb = b->transform()->GetChild(0)->gameObject()->GetComponent<Rigidbody2D>();
  EXPECT_EQ(ja->connectedBody(), wa) << "the reference points into its own copy";
  EXPECT_EQ(jb->connectedBody(), wb);
  EXPECT_TRUE(ja->isConnected());
  EXPECT_EQ(wa->collisionDetectionMode(), CollisionDetectionMode2D::Continuous);
  // The joint's anchor (0.8, -0.5) on the frame is also where the wheel child sits, so in the
  // wheel's own space it is the origin.
  EXPECT_EQ(ja->connectedAnchor(), (Vector2{0, 0})) << "auto-configured at the wheel's centre";

  // The motor's 360 degrees a second on a radius of 0.3 is about 1.9 units a second, so the cart
  // can roll nearly 4 units; the check below asks for 0.5.
  engine_.StepSeconds(2.0);
  // The motor turns the wheel clockwise; the cart rolls towards +x on it.
  EXPECT_GT(a->transform()->position().x, 0.5f);
  EXPECT_LT(ja->jointSpeed(), -100.0f);
  EXPECT_NEAR(wa->position().y, 0.3f, 0.02f);
  // The wheel child's transform follows its own body inside the moving frame.
  EXPECT_NEAR(wa->transform()->position().x, wa->position().x, 1e-4f);
  // The frame's rotation is frozen, so it stays level and the wheel keeps its offset of 0.8 along
  // x.
  EXPECT_NEAR(wa->transform()->position().x - a->transform()->position().x, 0.8f, 0.02f);
}

TEST_F(PhysicsWheelJointComponent, JointWaitsForItsBodiesAndGoesWithThem) {
  GameObject* frame = GameObject::Create("Frame");
  frame->AddComponent<Rigidbody2D>();
  frame->AddComponent<BoxCollider2D>();
  auto* joint = frame->AddComponent<WheelJoint2D>();
  // Without a connected body the joint has nothing to link yet, and it simply waits.
  EXPECT_FALSE(joint->isConnected());

  GameObject* wheel = GameObject::Create("Wheel");
  wheel->transform()->SetPosition({0, -1, 0});
  auto* wheelBody = wheel->AddComponent<Rigidbody2D>();
  wheel->AddComponent<CircleCollider2D>();
  joint->SetAnchor({0, -1});
  joint->SetConnectedBody(wheelBody);
  // Setting the body connects the joint at once; no frame is stepped in between.
  EXPECT_TRUE(joint->isConnected());

  // The wheel is destroyed at once, so the joint must let go before the next frame. The frames
  // stepped afterwards run with the joint still on the frame object.
  Object::DestroyImmediate(wheel);
  EXPECT_FALSE(joint->isConnected());
  engine_.StepFrames(3);
  EXPECT_EQ(joint->connectedBody(), nullptr);
}

}  // namespace
