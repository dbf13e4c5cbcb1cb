/*
 * Checks the physics components on real GameObjects: contact and trigger messages, transforms and
 * bodies following each other, child colliders, changes of activity, origin shifts and repeatable
 * results. The fixture sets the step length and gravity, and its helpers build a ground and
 * crates. Tests advance time either through engine_.StepSeconds or through StepFixed, which calls
 * Simulate and DeliverContacts itself. Recorder components write the messages they get into one
 * journal shared by several objects, so the journal's order is the order of delivery across
 * objects. Changes to a transform or layer are followed by a step before the physics is queried.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsShape2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"

namespace {

using namespace engine;
using Journal = std::vector<std::string>;

class PhysicsComponents : public ::testing::Test {
 protected:
  // engine_ is a member and so already exists when this body runs. Setting gravity here gives each
  // test the same start, although some of them switch it off.
  PhysicsComponents() {
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    Physics2D::SetGravity({0, -10});
  }

  // The box is 1 high and centred at -0.5, so its top is at y = 0 and a crate at rest has its
  // centre at 0.5.
  static GameObject* Ground(float width = 40.0f, int layer = 0) {
    GameObject* go = GameObject::Create("Ground");
    go->SetLayer(layer);
    go->transform()->SetPosition({0, -0.5f, 0});
    go->AddComponent<BoxCollider2D>()->SetSize({width, 1});
    return go;
  }
  // The default layer differs from the ground's 0, so a layer in a journal line tells whose it is.
  static GameObject* Crate(const std::string& name, Vector2 at, int layer = 3) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition({at.x, at.y, 0});
    go->AddComponent<Rigidbody2D>();
    go->AddComponent<BoxCollider2D>();
    return go;
  }
  // Contacts are handed out after each step, not once at the end, so callbacks can act between
  // steps.
  void StepFixed(int n) {
    for (int i = 0; i < n; ++i) Physics2D::Simulate(Time::fixedDeltaTime()), Physics2D::DeliverContacts();
  }

  HeadlessEngine engine_{1.0 / 60.0};
};

// Writes what it receives into a journal.
class Recorder : public Component {
 public:
  explicit Recorder(Journal* j) : journal_(j) {}
  void FixedUpdate() override { journal_->push_back(name() + " step"); }
  void OnCollisionEnter2D(Collision2D& c) override {
    // collider() is the other party and otherCollider() the receiver's own. The layer is the other
    // object's: the crate reports 0 for the ground, the ground 3 for the crate.
    journal_->push_back(name() + " enter " + c.collider()->name() + " own " + c.otherCollider()->name() + " layer " +
                        std::to_string(c.layer()));
    last = c.GetContact(0);
    points = c.contactCount();
    // Stays true once any callback has run during a step, so one check at the end covers all of
    // them.
    sawStepping = sawStepping || Physics2D::world().isStepping();
    // Runs last, so the message is in the journal before the hook destroys or moves anything.
    if (onEnter) onEnter(c);
  }
  void OnCollisionExit2D(Collision2D& c) override { journal_->push_back(name() + " exit " + c.collider()->name()); }
  void OnTriggerEnter2D(Collider2D& other) override {
    journal_->push_back(name() + " trigger-enter " + other.name() + " tag " + other.tag());
  }
  void OnTriggerExit2D(Collider2D& other) override { journal_->push_back(name() + " trigger-exit " + other.name()); }

  // Borrowed: the journal is a local of the test that adds the component.
  Journal* journal_;
  ContactPoint2D last;
  int points = 0;
  bool sawStepping = false;
  std::function<void(Collision2D&)> onEnter;
};

TEST_F(PhysicsComponents, ContactsArriveAfterTheStepWithTheRightColliders) {
  Journal j;
  Ground()->AddComponent<Recorder>(&j);
  GameObject* crate = Crate("Crate", {0, 1.0f});
  Recorder* rec = crate->AddComponent<Recorder>(&j);
  // The crate has 0.5 to fall, which takes about 0.32 s at gravity 10, so it lands well within the
  // second.
  engine_.StepSeconds(1.0);
  auto enter = std::find(j.begin(), j.end(), "Crate enter Ground own Crate layer 0");
  ASSERT_NE(enter, j.end());
  EXPECT_NE(std::find(j.begin(), j.end(), "Ground enter Crate own Ground layer 3"), j.end());
  // The physics step's FixedUpdates all ran before the contact was handed out.
  auto first = std::find_if(j.begin(), j.end(), [](const std::string& s) { return s.find("enter") != s.npos; });
  // Guards the two look-backs below, which need two entries before the first contact.
  ASSERT_GE(first - j.begin(), 2);
  EXPECT_EQ(*(first - 1), "Crate step");
  EXPECT_EQ(*(first - 2), "Ground step");
  EXPECT_FALSE(rec->sawStepping);
  ASSERT_GE(rec->points, 1);
  EXPECT_NEAR(rec->last.point.y, 0.0f, 0.05f);
  // The normal given to the crate points up, out of the ground and towards the receiver.
  EXPECT_NEAR(rec->last.normal.y, 1.0f, 1e-4f);
  // One message per side; a crate resting for the remaining time must not enter again.
  EXPECT_EQ(
      std::count_if(j.begin(), j.end(), [](const std::string& s) { return s.find("enter") != std::string::npos; }), 2);
  // The transform follows the body.
  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsComponents, TriggerMessagesReachTheColliderAndItsRigidbodyObjects) {
  Journal j;
  GameObject* zone = GameObject::Create("Zone");
  zone->transform()->SetPosition({0, 1, 0});
  auto* box = zone->AddComponent<BoxCollider2D>();
  box->SetIsTrigger(true);
  // The zone covers y from 0.75 to 1.25. The wheel, radius 0.3 and starting at 3, touches it after
  // falling 1.45 and leaves after 2.55, at about 0.54 s and 0.71 s, so 1.5 s holds both the enter
  // and the exit.
  box->SetSize({4, 0.5f});
  zone->AddComponent<Recorder>(&j);

  GameObject* bike = GameObject::Create("Bike");
  bike->transform()->SetPosition({0, 3, 0});
  bike->AddComponent<Rigidbody2D>();
  bike->AddComponent<Recorder>(&j);
  GameObject* wheel = GameObject::Create("Wheel");
  wheel->SetTag("BreaksGlass");
  // The wheel has the collider and its parent the rigidbody, which separates the two receivers the
  // test is about.
  wheel->transform()->SetParent(bike->transform(), false);
  wheel->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
  wheel->AddComponent<Recorder>(&j);
  EXPECT_EQ(wheel->GetComponent<CircleCollider2D>()->attachedRigidbody(), bike->GetComponent<Rigidbody2D>());

  engine_.StepSeconds(1.5);
  Journal contacts;
  for (const auto& s : j) {
    if (s.find("step") == std::string::npos) contacts.push_back(s);
  }
  // For each event the zone is told first, then the collider's object, then the rigidbody's
  // object. The zone hears of Wheel, the collider's object, not of Bike. Comparing the whole list
  // also rules out repeats.
  EXPECT_EQ(contacts, (Journal{"Zone trigger-enter Wheel tag BreaksGlass", "Wheel trigger-enter Zone tag Untagged",
                               "Bike trigger-enter Zone tag Untagged", "Zone trigger-exit Wheel",
                               "Wheel trigger-exit Zone", "Bike trigger-exit Zone"}));
}

TEST_F(PhysicsComponents, ChangesMadeInsideContactCallbacksAreSafe) {
  Journal j;
  Recorder* ground = Ground()->AddComponent<Recorder>(&j);
  GameObject* a = Crate("A", {-2, 1});
  GameObject* b = Crate("B", {2, 1});
  a->AddComponent<Recorder>(&j);
  Recorder* rb = b->AddComponent<Recorder>(&j);
  // The ground is hit by both crates, so the hook checks the other party before it destroys A in
  // the middle of delivery.
  ground->onEnter = [a](Collision2D& c) {
    if (c.gameObject() == a) Object::DestroyImmediate(a);
  };
  // Two changes at once: the collider goes off while its contact is being reported, and the body
  // is moved far from the ground.
  rb->onEnter = [b](Collision2D&) {
    b->GetComponent<BoxCollider2D>()->SetEnabled(false);
    b->GetComponent<Rigidbody2D>()->SetPosition({2, 10});
  };
  engine_.StepSeconds(1.0);
  auto aGone = std::find(j.begin(), j.end(), "Ground enter A own Ground layer 3");
  ASSERT_NE(aGone, j.end());
  // rfind with position 0 matches at the start of the line only, so lines in which A is merely the
  // other party do not count.
  for (auto it = aGone + 1; it != j.end(); ++it) {
    EXPECT_NE(it->rfind("A ", 0), 0u) << "nothing reaches A after it was destroyed: " << *it;
  }
  EXPECT_NE(std::find(j.begin(), j.end(), "Ground exit B"), j.end()) << "disabling ends the contact";
  EXPECT_NE(std::find(j.begin(), j.end(), "B exit Ground"), j.end());
  EXPECT_LT(b->transform()->position().y, 10.0f);
  // B lands at about 0.32 s and has some 0.68 s left to fall from 10. That is about 2.3 from rest,
  // or 4.5 if it kept its landing speed, so it ends above 5 either way.
  EXPECT_GT(b->transform()->position().y, 5.0f) << "moved from the callback, then falling";
}

TEST_F(PhysicsComponents, TransformsAndBodiesStayInStep) {
  GameObject* crate = Crate("Crate", {0, 5});
  // Without gravity the path is plain: speed 1 for 60 steps of 1/60 s moves the crate by 1 in x.
  Physics2D::SetGravity({0, 0});
  Rigidbody2D* rb = crate->GetComponent<Rigidbody2D>();
  rb->SetVelocity({1, 0});
  rb->SetAngularVelocity(90);
  StepFixed(60);
  EXPECT_NEAR(crate->transform()->position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(crate->transform()->angle(), rb->rotation(), 1e-4f);

  // Game code moves the transform: the body follows at the next step.
  crate->transform()->SetPosition({-3, 2, 0});
  StepFixed(1);
  // The new place is taken over before the body moves, so the step's own travel of 1/60 comes on
  // top of -3.
  EXPECT_NEAR(rb->position().x, -3.0f + 1.0f / 60.0f, 1e-4f);
  RaycastHit2D onCrate = Physics2D::Raycast({rb->position().x, 10}, {0, -1});
  ASSERT_TRUE(onCrate);
  EXPECT_EQ(onCrate.rigidbody, rb);
  EXPECT_EQ(onCrate.collider, crate->GetComponent<BoxCollider2D>());
  // A static collider follows its transform too.
  GameObject* wall = GameObject::Create("Wall");
  wall->AddComponent<BoxCollider2D>();
  // Moved after the collider was added, so the shape has to follow the transform during the next
  // step.
  wall->transform()->SetPosition({10, 0, 0});
  StepFixed(1);
  RaycastHit2D hit = Physics2D::Raycast({10, 5}, {0, -1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, wall->GetComponent<BoxCollider2D>());
  EXPECT_EQ(hit.rigidbody, nullptr);
  // Layer changes of the object reach its collider.
  wall->SetLayer(9);
  StepFixed(1);
  // The mask holds every layer but 9. The ray still reaches the wall's place, so a miss shows that
  // the collider took the new layer.
  EXPECT_FALSE(Physics2D::Raycast({10, 5}, {0, -1}, 20, ~(1 << 9)));
}

TEST_F(PhysicsComponents, ChildCollidersMoveWithTheirBodyAndAddUp) {
  Physics2D::SetGravity({0, 0});
  GameObject* frame = GameObject::Create("Frame");
  frame->transform()->SetPosition({1, 1, 0});
  frame->transform()->SetAngle(90);
  Rigidbody2D* rb = frame->AddComponent<Rigidbody2D>();
  rb->SetUseAutoMass(true);
  GameObject* part = GameObject::Create("Part");
  part->transform()->SetParent(frame->transform(), false);
  // The frame is turned by 90 degrees, so the local offset (2,0) becomes (0,2) in the world and
  // the part is centred at (1,3).
  part->transform()->SetLocalPosition({2, 0, 0});
  auto* box = part->AddComponent<BoxCollider2D>();
  EXPECT_EQ(box->attachedRigidbody(), rb);
  // A 1 by 1 box gives mass 1, although it was added on a child and after auto mass was switched
  // on; no step is needed for it to count.
  EXPECT_NEAR(rb->mass(), 1.0f, 1e-4f);
  Rect r = box->bounds();
  EXPECT_NEAR(r.center().x, 1.0f, 1e-4f);
  EXPECT_NEAR(r.center().y, 3.0f, 1e-4f);
  // Moving the child inside the body reshapes the body.
  part->transform()->SetLocalPosition({0, 0, 0});
  StepFixed(1);
  EXPECT_NEAR(box->bounds().center().y, 1.0f, 1e-4f);
  // Without its rigidbody the collider becomes static where it is.
  Object::DestroyImmediate(rb);
  StepFixed(1);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  // The part was moved onto the frame's origin, so the collider must stay at (1,1) and still be
  // found there.
  EXPECT_TRUE(box->OverlapPoint({1, 1}));
}

TEST_F(PhysicsComponents, ARigidbodyAddedLaterTakesTheCollidersAlreadyThere) {
  GameObject* go = GameObject::Create("Late");
  go->transform()->SetPosition({0, 5, 0});
  auto* box = go->AddComponent<BoxCollider2D>();
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  auto* rb = go->AddComponent<Rigidbody2D>();
  // The collider changes hands as soon as the rigidbody is added, before any step.
  EXPECT_EQ(box->attachedRigidbody(), rb);
  EXPECT_EQ(rb->GetAttachedColliders(), (std::vector<Collider2D*>{box}));
  // Half a second of falling is about 1.25, from 5 to 3.75. The box's top is then near 4.25, so a
  // hit at y = 5 could only come from a shape that stayed behind.
  StepFixed(30);
  EXPECT_LT(go->transform()->position().y, 4.0f);
  EXPECT_FALSE(Physics2D::OverlapPoint({0, 5})) << "no static copy left behind";
}

TEST_F(PhysicsComponents, InactiveObjectsDoNotSimulate) {
  GameObject* crate = Crate("Crate", {0, 5});
  crate->SetActive(false);
  StepFixed(30);
  // Compared exactly: an inactive body must not move at all, not even by a rounding error.
  EXPECT_EQ(crate->transform()->position().y, 5.0f);
  EXPECT_FALSE(Physics2D::OverlapPoint({0, 5}));
  crate->SetActive(true);
  StepFixed(30);
  EXPECT_LT(crate->transform()->position().y, 4.0f);
}

// Moves a kinematic body a little each physics step.
class Mover : public Component {
 public:
  void FixedUpdate() override {
    auto* rb = GetComponent<Rigidbody2D>();
    // Asks for 2 units per second in slices of one step. The target starts from the body's
    // position, so each call continues where the last step ended.
    rb->MovePosition(rb->position() + Vector2{2.0f * Time::fixedDeltaTime(), 0.0f});
  }
};

TEST_F(PhysicsComponents, KinematicPlatformCarriesABox) {
  GameObject* platform = GameObject::Create("Platform");
  auto* prb = platform->AddComponent<Rigidbody2D>();
  prb->SetBodyType(RigidbodyType2D::Kinematic);
  auto* plate = platform->AddComponent<BoxCollider2D>();
  plate->SetSize({8, 0.5f});
  plate->SetFriction(1.0f);
  // The plate's top is at 0.25, so the crate rests at 0.75; starting just above it keeps the
  // landing soft.
  GameObject* crate = Crate("Crate", {-2, 0.76f});
  engine_.StepSeconds(0.5);
  // Added after the crate has settled, so the start positions below are not disturbed by the
  // landing.
  platform->AddComponent<Mover>();
  float start = crate->transform()->position().x;
  float platformStart = platform->transform()->position().x;
  engine_.StepSeconds(2.0);
  float moved = platform->transform()->position().x - platformStart;
  EXPECT_GT(moved, 3.5f);
  // The platform covers about 4 units in 2 s. The crate may lag a little, because it slides until
  // friction has brought it up to speed.
  EXPECT_NEAR(crate->transform()->position().x - start, moved, 0.35f);
  EXPECT_NEAR(crate->transform()->position().y, 0.75f, 0.03f);
}

TEST_F(PhysicsComponents, OriginShiftMovesEverythingWithoutGlitches) {
  Journal j;
  GameObject* ground = Ground(4000.0f);
  ground->transform()->SetPosition({3000, -0.5f, 0});
  GameObject* crate = Crate("Crate", {3000, 0.55f});
  crate->AddComponent<Recorder>(&j);
  // Has no physics components, so it shows that plain transforms are shifted as well.
  GameObject* marker = GameObject::Create("Marker");
  marker->transform()->SetPosition({3010, 7, 0});
  StepFixed(60);
  // Counts all lines but the step ones, so an exit and a new enter after the shift would raise the
  // number.
  size_t contacts = std::count_if(j.begin(), j.end(), [](const std::string& s) { return s.find("step") == s.npos; });
  Vector2 before = crate->GetComponent<Rigidbody2D>()->position();
  Physics2D::ShiftOrigin({3000, 0});
  EXPECT_NEAR(marker->transform()->position().x, 10.0f, 1e-3f);
  EXPECT_NEAR(crate->transform()->position().x, before.x - 3000.0f, 1e-3f);
  StepFixed(60);
  size_t after = std::count_if(j.begin(), j.end(), [](const std::string& s) { return s.find("step") == s.npos; });
  EXPECT_EQ(after, contacts) << "no exit and re-enter";
  EXPECT_NEAR(crate->GetComponent<Rigidbody2D>()->position().y, before.y, 1e-3f);
  // The ground was centred at x = 3000 and is now centred at 0, so queries must find it in the new
  // coordinates.
  EXPECT_TRUE(Physics2D::OverlapPoint({0, -0.5f}));
}

// Builds its own engine, which ends with the call, so a second run starts from a new scene.
// Returns x, y and angle for each of the 5 things, 15 floats in creation order.
std::vector<float> RunComponentRecipe() {
  HeadlessEngine engine(1.0 / 60.0);
  Time::SetFixedDeltaTime(1.0f / 60.0f);
  GameObject* road = GameObject::Create("Road");
  // A flat stretch, a ramp up to 2, a level top and a ramp down, so the things slide, roll and
  // bump into slopes.
  road->AddComponent<EdgeCollider2D>()->SetPoints({{-10, 0}, {0, 0}, {8, 2}, {12, 2}, {16, 0}, {40, 0}});
  std::vector<GameObject*> things;
  for (int i = 0; i < 5; ++i) {
    GameObject* go = GameObject::Create("Thing");
    go->transform()->SetPosition({-5.0f + 1.5f * static_cast<float>(i), 2.0f + static_cast<float>(i), 0});
    go->transform()->SetAngle(17.0f * static_cast<float>(i));
    auto* rb = go->AddComponent<Rigidbody2D>();
    // Odd ones are circles and even ones triangles, which brings both kinds of shape into the
    // comparison.
    if (i % 2) {
      go->AddComponent<CircleCollider2D>()->SetRadius(0.35f);
    } else {
      go->AddComponent<PolygonCollider2D>()->SetPoints({{-0.4f, -0.3f}, {0.4f, -0.3f}, {0.0f, 0.4f}});
    }
    rb->SetVelocity({3, 0});
    things.push_back(go);
  }
  int steps = 0;
  while (steps < 600) {
    Physics2D::Simulate(Time::fixedDeltaTime());
    Physics2D::DeliverContacts();
    ++steps;
  }
  std::vector<float> out;
  for (GameObject* go : things) {
    Vector3 p = go->transform()->position();
    out.push_back(p.x);
    out.push_back(p.y);
    out.push_back(go->transform()->angle());
  }
  return out;
}

TEST(PhysicsComponentsDeterminism, SameSceneGivesBitIdenticalTransformsAfter600Steps) {
  std::vector<float> a = RunComponentRecipe();
  std::vector<float> b = RunComponentRecipe();
  ASSERT_EQ(a.size(), b.size());
  // Compares bytes, not values: there is no tolerance, and even 0 and -0 would count as different.
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
  // a[0] is the x of the first thing, which started at -5; two scenes in which nothing moved would
  // be equal too.
  EXPECT_NE(a[0], -5.0f) << "the recipe moves things";
}

TEST_F(PhysicsComponents, PolygonPathsAreEditable) {
  GameObject* go = GameObject::Create("Thing");
  auto* poly = go->AddComponent<PolygonCollider2D>();
  poly->SetPathCount(2);
  poly->SetPath(1, {{3, 0}, {4, 0}, {4, 1}});
  LogCapture log;
  // With two paths the valid indices are 0 and 1, so 5 is refused with a log line. The triangle in
  // path 1 must survive: at x = 3.9 it reaches from y = 0 to 0.9, so (3.9, 0.5) is inside.
  poly->SetPath(5, {});
  EXPECT_TRUE(log.Contains("path 5 refused"));
  EXPECT_TRUE(poly->OverlapPoint({3.9f, 0.5f}));
}

}  // namespace
