/*
 * Checks engine::Transform against numbers worked out by hand: composing positions and angles
 * through parents, reparenting, child order and the kept world matrices. The fixture holds a
 * headless engine for the length of a test, and Make creates the objects while it lives. Tests
 * mostly write local or world values on one transform and read world values on another below it.
 * The last two also read the running count Transform::worldMatrixUpdates(), which they compare as
 * a difference, so the reads made before the count is taken are part of the test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

class TransformTest : public ::testing::Test {
 protected:
  // Attaching with false keeps the new object's local values, so a child starts at its parent's
  // place, whatever the parent's position, angle and scale are at that time.
  Transform* Make(const char* name, Transform* parent = nullptr) {
    Transform* t = GameObject::Create(name)->transform();
    if (parent) t->SetParent(parent, false);
    return t;
  }
  engine::HeadlessEngine engine_;
};

// The tolerance is absolute and per component, which suits the small coordinates used here.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST_F(TransformTest, WorldValuesComposeThroughParents) {
  struct Case {
    Vector3 parentPos;
    float parentAngle;
    Vector3 parentScale;
    Vector3 childLocal;
    Vector3 expectedWorld;
  };
  // A local point is scaled, then turned, then moved. Third case: (1,0,0) scaled by 2 is (2,0,0),
  // turned by 90 degrees is (0,2,0), moved by 10 is (10,2,0). The last case mirrors x with a
  // negative scale. No scale is zero, so each case can also be run backwards.
  const Case cases[] = {
      {{1, 2, 0}, 0, {1, 1, 1}, {3, 0, 0}, {4, 2, 0}},    {{0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
      {{10, 0, 0}, 90, {2, 2, 1}, {1, 0, 0}, {10, 2, 0}}, {{0, 0, 5}, 180, {1, 3, 2}, {0, 1, 1}, {0, -3, 7}},
      {{0, 0, 0}, 0, {-1, 1, 1}, {2, 1, 0}, {-2, 1, 0}},
  };
  for (const Case& c : cases) {
    Transform* parent = Make("P");
    parent->SetPosition(c.parentPos);
    parent->SetAngle(c.parentAngle);
    parent->SetLocalScale(c.parentScale);
    Transform* child = Make("C", parent);
    child->SetLocalPosition(c.childLocal);
    ExpectNear(child->position(), c.expectedWorld);
    ExpectNear(parent->TransformPoint(c.childLocal), c.expectedWorld);
    ExpectNear(parent->InverseTransformPoint(c.expectedWorld), c.childLocal);
    // Setting the world position back lands on the same local one.
    child->SetPosition(c.expectedWorld);
    ExpectNear(child->localPosition(), c.childLocal);
  }
}

TEST_F(TransformTest, AnglesAddUpAndEulerAnglesWrap) {
  Transform* a = Make("A");
  Transform* b = Make("B", a);
  a->SetAngle(300.0f);
  b->SetLocalAngle(100.0f);
  // angle() is the plain sum 300 + 100 and may pass 360; eulerAngles() brings the same turn into
  // one circle, 400 - 360 = 40.
  EXPECT_FLOAT_EQ(b->angle(), 400.0f);
  EXPECT_NEAR(b->eulerAngles().z, 40.0f, 1e-3f);
  b->SetAngle(-30.0f);
  // A world angle is stored as the difference from the parent: -30 - 300 = -330, which wraps to 30
  // as an euler angle.
  EXPECT_FLOAT_EQ(b->localAngle(), -330.0f);
  EXPECT_NEAR(b->localEulerAngles().z, 30.0f, 1e-3f);
  // right() is the x axis turned by the world angle, here about (0.866, -0.5, 0); the parent's 300
  // degrees must not be added a second time.
  ExpectNear(b->right(), {std::cos(-30.0f * 3.14159265f / 180.0f), std::sin(-30.0f * 3.14159265f / 180.0f), 0});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalValues) {
  Transform* parent = Make("P");
  parent->SetPosition({5, 0, 0});
  parent->SetAngle(90.0f);
  parent->SetLocalScale({2, 2, 1});

  Transform* kept = Make("Kept");
  kept->SetPosition({1, 1, 0});
  kept->SetAngle(10.0f);
  kept->SetParent(parent, true);
  ExpectNear(kept->position(), {1, 1, 0});
  EXPECT_NEAR(kept->angle(), 10.0f, 1e-4f);
  // The parent scales by 2, so the world scale stays 1 because the local scale was changed to a
  // half.
  ExpectNear(kept->lossyScale(), {1, 1, 1});

  Transform* local = Make("Local");
  local->SetPosition({1, 0, 0});
  local->SetParent(parent, false);
  // Set while it had no parent, the position (1,0,0) is also the local one, and passing false
  // carries those numbers over unchanged. Under the parent they mean (2,0,0) after scaling,
  // (0,2,0) after the turn and (5,2,0) after the move.
  ExpectNear(local->localPosition(), {1, 0, 0});
  ExpectNear(local->position(), {5, 2, 0});

  kept->SetParent(nullptr, true);
  ExpectNear(kept->position(), {1, 1, 0});
  EXPECT_EQ(kept->parent(), nullptr);
  // Kept has left, so Local is the one child that remains.
  EXPECT_EQ(parent->childCount(), 1);
}

TEST_F(TransformTest, RefusesCycles) {
  engine::LogCapture capture;
  Transform* a = Make("A");
  Transform* b = Make("B", a);
  Transform* c = Make("C", b);
  // C is a grandchild of A, so this would close a loop that walks such as root() could not leave.
  // Being one's own parent is the shortest such loop. Each refusal logs one error and leaves the
  // chain A, B, C as it was.
  a->SetParent(c);
  a->SetParent(a);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(c->root(), a);
  EXPECT_EQ(capture.Count(engine::LogType::Error), 2u);
}

TEST_F(TransformTest, FindAndSiblingOrder) {
  Transform* root = Make("Root");
  Transform* a = Make("A", root);
  Transform* b = Make("B", root);
  Transform* deep = Make("Deep", b);
  // Find follows a slash-separated path of child names; a miss at the first or at a later name
  // gives null.
  EXPECT_EQ(root->Find("B/Deep"), deep);
  EXPECT_EQ(root->Find("A"), a);
  EXPECT_EQ(root->Find("Nope"), nullptr);
  EXPECT_EQ(root->Find("B/Nope"), nullptr);

  EXPECT_EQ(b->GetSiblingIndex(), 1);
  // The order becomes B, A, which pushes A to index 1; moving A to index 0 then restores A, B.
  b->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), b);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  a->SetSiblingIndex(0);
  EXPECT_EQ(root->GetChild(0), a);
  EXPECT_TRUE(deep->IsChildOf(root));
  EXPECT_FALSE(root->IsChildOf(deep));
}

TEST_F(TransformTest, TranslateInOwnOrWorldSpace) {
  Transform* t = Make("T");
  t->SetAngle(90.0f);
  // Without a space argument the step is along the object's own axes: at 90 degrees its x axis is
  // the world's y axis. In world space the angle plays no part, so (0,1,0) becomes (1,1,0).
  t->Translate({1, 0, 0});
  ExpectNear(t->position(), {0, 1, 0});
  t->Translate({1, 0, 0}, engine::Space::World);
  ExpectNear(t->position(), {1, 1, 0});
}

// The kept world matrices: each change above a transform is seen by the next
// read below it, whichever way it came, and a read with nothing changed
// works nothing out again.
TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeAbove) {
  struct Case {
    const char* name;
    std::function<void(Transform& root, Transform& mid, Transform& leaf, Transform& other)> change;
  };
  const Case cases[] = {
      {"root moved", [](Transform& r, Transform&, Transform&, Transform&) { r.SetPosition({5, -2, 1}); }},
      {"root turned", [](Transform& r, Transform&, Transform&, Transform&) { r.Rotate(30.0f); }},
      {"root scaled", [](Transform& r, Transform&, Transform&, Transform&) { r.SetLocalScale({2, 0.5f, 3}); }},
      {"middle moved locally", [](Transform&, Transform& m, Transform&, Transform&) { m.SetLocalPosition({0, 4, 0}); }},
      {"middle turned in the world", [](Transform&, Transform& m, Transform&, Transform&) { m.SetAngle(-75.0f); }},
      {"middle's euler angles", [](Transform&, Transform& m, Transform&, Transform&) { m.SetLocalEulerAngles({0, 0, 200}); }},
      {"middle translated", [](Transform&, Transform& m, Transform&, Transform&) { m.Translate({1, 1, 0}); }},
      {"middle reparented keeping the world",
       [](Transform&, Transform& m, Transform&, Transform& o) { m.SetParent(&o, true); }},
      {"middle reparented keeping the local values",
       [](Transform&, Transform& m, Transform&, Transform& o) { m.SetParent(&o, false); }},
      {"middle made a root", [](Transform&, Transform& m, Transform&, Transform&) { m.SetParent(nullptr, false); }},
      {"leaf moved under another parent",
       [](Transform&, Transform&, Transform& l, Transform& o) { l.SetParent(&o, false); }},
      {"other's children detached then the root moved",
       [](Transform& r, Transform&, Transform&, Transform& o) {
         o.DetachChildren();
         r.SetLocalPosition({-3, 0, 0});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Transform* root = Make("Root");
    root->SetPosition({1, 2, 0});
    root->SetAngle(10.0f);
    Transform* mid = Make("Mid", root);
    mid->SetLocalPosition({3, 0, 0});
    mid->SetLocalScale({1, 2, 1});
    Transform* leaf = Make("Leaf", mid);
    leaf->SetLocalPosition({0, 1, 0});
    leaf->SetLocalAngle(45.0f);
    Transform* other = Make("Other");
    other->SetPosition({-4, 7, 2});
    other->SetAngle(90.0f);
    other->SetLocalScale({3, 3, 1});
    // Every matrix read, so every one is kept before the change.
    (void)leaf->TransformPoint({1, 0, 0});
    (void)other->TransformPoint({1, 0, 0});

    c.change(*root, *mid, *leaf, *other);

    // What the chain says, worked out by hand from the local values.
    Vector3 expected{1, 0, 0};
    // Starts with (1,0,0) in the leaf's space and applies scale, turn and move at each level up to
    // the root. It follows parent() as it is after the change, so the reparenting cases take the
    // new chain without special treatment.
    for (const Transform* t = leaf; t; t = t->parent()) {
      const float r = t->localAngle() * 3.14159265f / 180.0f;
      // The z scale can be left out: the one case that scales z, the root's 3, has z at 0 when it
      // gets there.
      const Vector3 s{expected.x * t->localScale().x, expected.y * t->localScale().y, expected.z};
      expected = Vector3{s.x * std::cos(r) - s.y * std::sin(r), s.x * std::sin(r) + s.y * std::cos(r), s.z} +
                 t->localPosition();
    }
    ExpectNear(leaf->TransformPoint({1, 0, 0}), expected);
    ExpectNear(leaf->InverseTransformPoint(expected), {1, 0, 0});
    // Counted after the reads above, which have already brought the leaf's chain up to date; any
    // further update would be needless work.
    const long long before = Transform::worldMatrixUpdates();
    (void)leaf->position();
    (void)leaf->TransformPoint({2, 2, 0});
    EXPECT_EQ(Transform::worldMatrixUpdates(), before) << "a second read works nothing out again";
  }
}

TEST_F(TransformTest, AMoveWorksOutOnlyWhatIsBelowIt) {
  Transform* root = Make("Root");
  Transform* a = Make("A", root);
  Transform* b = Make("B", a);
  Transform* side = Make("Side", root);
  // Reading the two lowest transforms also works out A and Root, so all four matrices are kept
  // before counting starts.
  for (Transform* t : {b, side}) (void)t->position();

  long long before = Transform::worldMatrixUpdates();
  a->SetLocalPosition({1, 0, 0});
  ExpectNear(b->position(), {1, 0, 0});
  ExpectNear(side->position(), {0, 0, 0});
  EXPECT_EQ(Transform::worldMatrixUpdates() - before, 2) << "A and B again; Root and Side are kept";

  // A copy placed under a parent takes the parent's current place.
  before = Transform::worldMatrixUpdates();
  root->SetPosition({0, 10, 0});
  // B's local position is (0,0,0), so under Side the copy lands at (0,10,0). Had it kept B's world
  // place it would be at (1,10,0), because A was moved by 1.
  GameObject* copy = engine::Instantiate(*b->gameObject(), side);
  ExpectNear(copy->transform()->position(), {0, 10, 0});
  EXPECT_GT(Transform::worldMatrixUpdates(), before);
}
