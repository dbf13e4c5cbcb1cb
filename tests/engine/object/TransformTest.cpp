#include <gtest/gtest.h>

#include <cmath>

#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

class TransformTest : public ::testing::Test {
 protected:
  Transform* Make(const char* name, Transform* parent = nullptr) {
    Transform* t = GameObject::Create(name)->transform();
    if (parent) t->SetParent(parent, false);
    return t;
  }
  engine::HeadlessEngine engine_;
};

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
  EXPECT_FLOAT_EQ(b->angle(), 400.0f);
  EXPECT_NEAR(b->eulerAngles().z, 40.0f, 1e-3f);
  b->SetAngle(-30.0f);
  EXPECT_FLOAT_EQ(b->localAngle(), -330.0f);
  EXPECT_NEAR(b->localEulerAngles().z, 30.0f, 1e-3f);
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
  ExpectNear(kept->lossyScale(), {1, 1, 1});

  Transform* local = Make("Local");
  local->SetPosition({1, 0, 0});
  local->SetParent(parent, false);
  ExpectNear(local->localPosition(), {1, 0, 0});
  ExpectNear(local->position(), {5, 2, 0});

  kept->SetParent(nullptr, true);
  ExpectNear(kept->position(), {1, 1, 0});
  EXPECT_EQ(kept->parent(), nullptr);
  EXPECT_EQ(parent->childCount(), 1);
}

TEST_F(TransformTest, RefusesCycles) {
  engine::LogCapture capture;
  Transform* a = Make("A");
  Transform* b = Make("B", a);
  Transform* c = Make("C", b);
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
  EXPECT_EQ(root->Find("B/Deep"), deep);
  EXPECT_EQ(root->Find("A"), a);
  EXPECT_EQ(root->Find("Nope"), nullptr);
  EXPECT_EQ(root->Find("B/Nope"), nullptr);

  EXPECT_EQ(b->GetSiblingIndex(), 1);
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
  t->Translate({1, 0, 0});
  ExpectNear(t->position(), {0, 1, 0});
  t->Translate({1, 0, 0}, engine::Space::World);
  ExpectNear(t->position(), {1, 1, 0});
}
