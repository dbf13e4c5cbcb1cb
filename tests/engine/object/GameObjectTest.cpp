/*
 * Checks how a GameObject finds components and other objects, and how its name and layer behave.
 * The lookups run on small parent chains, first with everything active and then with one link
 * switched off, because inactive objects drop out of searches unless the caller asks for them.
 */
#include <gtest/gtest.h>

#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"

using engine::Component;
using engine::GameObject;

namespace {

// Derived is a Base, so lookups by Base must accept both types, while Unrelated gives a type that
// is absent.
struct Base : Component {};
struct Derived : Base {};
struct Unrelated : Component {};

class GameObjectTest : public ::testing::Test {
 protected:
  GameObject* Child(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
  }
  engine::HeadlessEngine engine_;
};

}  // namespace

TEST_F(GameObjectTest, ComponentLookupsOnTheObjectAndAlongTheTree) {
  GameObject* root = GameObject::Create("Root");
  GameObject* mid = Child(root, "Mid");
  GameObject* leaf = Child(mid, "Leaf");
  Base* onRoot = root->AddComponent<Base>();
  Derived* onMid = mid->AddComponent<Derived>();
  Derived* onLeaf = leaf->AddComponent<Derived>();

  EXPECT_EQ(root->GetComponent<Base>(), onRoot);
  EXPECT_EQ(root->GetComponent<Unrelated>(), nullptr);
  EXPECT_EQ(root->GetComponent<engine::Transform>(), root->transform());
  // Root holds a plain Base, which does not count as Derived, so the search goes down to Mid.
  EXPECT_EQ(root->GetComponentInChildren<Derived>(), onMid);
  // The upward search begins at the object itself, so Leaf answers before its ancestors.
  EXPECT_EQ(leaf->GetComponentInParent<Base>(), onLeaf);
  EXPECT_EQ(leaf->GetComponentInParent<Unrelated>(), nullptr);
  EXPECT_EQ(root->GetComponentsInChildren<Base>().size(), 3u);
  EXPECT_EQ(onLeaf->GetComponentInParent<Derived>(), onLeaf);

  // Switching off Mid also makes Leaf inactive in the hierarchy, though Leaf's own flag is
  // unchanged.
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Derived>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Derived>(true), onMid);
  EXPECT_EQ(root->GetComponentsInChildren<Base>().size(), 1u);
  // Leaf and Mid are both skipped now, so the search climbs to Root.
  EXPECT_EQ(leaf->GetComponentInParent<Base>(), onRoot);
  EXPECT_EQ(leaf->GetComponentInParent<Base>(true), onLeaf);

  Derived* second = root->AddComponent<Derived>();
  // Results include derived types and keep the order in which components were added.
  EXPECT_EQ(root->GetComponents<Base>(), (std::vector<Base*>{onRoot, second}));
  Unrelated* found = nullptr;
  EXPECT_FALSE(root->TryGetComponent(found));
}

TEST_F(GameObjectTest, FindByNamePathAndTag) {
  GameObject* root = GameObject::Create("Root");
  GameObject* a = Child(root, "A");
  GameObject* b = Child(a, "B");
  b->SetTag("Player");
  EXPECT_EQ(GameObject::Find("B"), b);
  // Without a leading slash a path may start at a nested object; with one it must start at a scene
  // root.
  EXPECT_EQ(GameObject::Find("A/B"), b);
  EXPECT_EQ(GameObject::Find("/Root/A/B"), b);
  EXPECT_EQ(GameObject::Find("/A/B"), nullptr);
  // Path steps must be direct parent and child, so skipping A finds nothing.
  EXPECT_EQ(GameObject::Find("Root/B"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Player"), b);
  a->SetActive(false);
  EXPECT_EQ(GameObject::Find("B"), nullptr);
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Player").empty());
  // Only Root's Transform is active; the flag brings back those of A and B.
  EXPECT_EQ(engine::FindObjectsOfType<engine::Transform>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<engine::Transform>(true).size(), 3u);
}

TEST_F(GameObjectTest, LayerMustBeWithin0To31) {
  engine::LogCapture capture;
  GameObject* go = GameObject::Create("Thing");
  go->SetLayer(31);
  EXPECT_EQ(go->layer(), 31);
  go->SetLayer(32);
  go->SetLayer(-1);
  // Both bad values are rejected and logged, so the last good layer stays.
  EXPECT_EQ(go->layer(), 31);
  EXPECT_EQ(capture.Count(engine::LogType::Error), 2u);
}

TEST_F(GameObjectTest, ComponentNameIsTheObjectName) {
  GameObject* go = GameObject::Create("Thing");
  Base* b = go->AddComponent<Base>();
  EXPECT_EQ(b->name(), "Thing");
  // A component has no name of its own here: renaming it renames the object.
  b->SetName("Renamed");
  EXPECT_EQ(go->name(), "Renamed");
  EXPECT_EQ(b->transform(), go->transform());
}
