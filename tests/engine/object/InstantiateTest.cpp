/*
 * Checks what Instantiate copies, what it redirects and when the copy wakes. The small component
 * types cover three ways a component can be duplicated: by copy constructor, by a registered
 * cloner, or not at all. After copying, RemapReferences turns handles into the original tree into
 * handles into the copy. The remaining tests cover templates, parenting and inactive originals,
 * using the recorder's journal to see which callbacks ran.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/object/LifecycleRecorder.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"

using engine::CloneContext;
using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using Journal = std::vector<std::string>;

namespace {

// A member-wise copy would leave both handles aimed at the original tree, so they are passed
// through the map, which leaves targets outside the copied tree unchanged.
struct Holder : Component {
  int value = 0;
  Ref<GameObject> target;
  Ref<Holder> peer;
  void RemapReferences(const CloneContext& map) override {
    target = map.Remap(target);
    peer = map.Remap(peer);
  }
};

struct NoCopy : Component {
  // Declaring a copy constructor, even a deleted one, removes the implicit default constructor, so
  // it has to be asked for.
  NoCopy() = default;
  NoCopy(const NoCopy&) = delete;
  std::unique_ptr<int> payload;
};

// Copyable in the ordinary way, so the flag is what tells whether the cloner was used instead.
struct ByCloner : Component {
  int value = 0;
  bool clonedByRegistry = false;
};

class InstantiateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry is static and outlives one test, so TearDown clears the entry again.
    Component::RegisterCloner(typeid(ByCloner), [](const Component& src) -> std::unique_ptr<Component> {
      auto c = std::make_unique<ByCloner>();
      // The downcast holds because this cloner is registered for exactly this type.
      c->value = static_cast<const ByCloner&>(src).value;
      c->clonedByRegistry = true;
      return c;
    });
  }
  void TearDown() override { Component::RegisterCloner(typeid(ByCloner), nullptr); }
  Journal log;  // outlives the engine, whose teardown still reports
  engine::HeadlessEngine engine_;
};

}  // namespace

TEST_F(InstantiateTest, DeepCopyRemapsInnerReferencesAndKeepsOuterOnes) {
  GameObject* outside = GameObject::Create("Outside");
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child");
  child->transform()->SetParent(root->transform(), false);
  child->transform()->SetLocalPosition({1, 2, 0});
  child->SetLayer(3);
  child->SetTag("Road");
  Holder* rootHolder = root->AddComponent<Holder>();
  Holder* childHolder = child->AddComponent<Holder>();
  rootHolder->value = 5;
  rootHolder->target = child;
  rootHolder->peer = childHolder;
  // The one reference that leaves the copied tree; its twin must still point at the same outside
  // object.
  childHolder->target = outside;

  GameObject* copy = engine::Instantiate(*root, Vector3{10, 0, 0}, 0.0f);
  ASSERT_NE(copy, nullptr);
  // The suffix goes on the copied root; the child keeps its plain name.
  EXPECT_EQ(copy->name(), "Root(Clone)");
  ASSERT_EQ(copy->transform()->childCount(), 1);
  GameObject* copyChild = copy->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(copyChild->name(), "Child");
  EXPECT_EQ(copyChild->layer(), 3);
  EXPECT_EQ(copyChild->tag(), "Road");
  // The copied root stands at x = 10 and the child keeps its local x of 1, which gives 11.
  EXPECT_NEAR(copyChild->transform()->position().x, 11.0f, 1e-5f);

  auto* h = copy->GetComponent<Holder>();
  ASSERT_NE(h, nullptr);
  EXPECT_NE(h, rootHolder);
  EXPECT_EQ(h->value, 5);
  EXPECT_EQ(h->target.Get(), copyChild);
  // The peer handle must lead to the component on the copied child, so component references are
  // remapped as well as object ones.
  EXPECT_EQ(h->peer.Get(), copyChild->GetComponent<Holder>());
  EXPECT_EQ(copyChild->GetComponent<Holder>()->target.Get(), outside);
  // The original is untouched.
  EXPECT_EQ(rootHolder->target.Get(), child);
}

TEST_F(InstantiateTest, TemplatesNeverWakeButTheirCopiesDo) {
  GameObject* tmpl = GameObject::CreateTemplate("Chunk");
  tmpl->AddComponent<enginetest::LifecycleRecorder>(&log);
  engine_.StepFrame();
  // Neither adding the component nor running a frame wakes a template.
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(tmpl->isTemplate());
  EXPECT_EQ(GameObject::Find("Chunk"), nullptr);

  GameObject* copy = engine::Instantiate(*tmpl);
  EXPECT_FALSE(copy->isTemplate());
  // Both callbacks have already run when Instantiate returns, without a frame step.
  EXPECT_EQ(log, (Journal{"c.Awake", "c.OnEnable"}));
  EXPECT_EQ(copy->scene(), engine::SceneManager::GetActiveScene());
}

TEST_F(InstantiateTest, ClonerWinsAndUncopyableComponentsAreLeftOut) {
  engine::LogCapture capture;
  GameObject* go = GameObject::Create("Thing");
  go->AddComponent<ByCloner>()->value = 9;
  go->AddComponent<NoCopy>();
  GameObject* copy = engine::Instantiate(*go);
  ASSERT_NE(copy->GetComponent<ByCloner>(), nullptr);
  EXPECT_TRUE(copy->GetComponent<ByCloner>()->clonedByRegistry);
  EXPECT_EQ(copy->GetComponent<ByCloner>()->value, 9);
  // One component that cannot be copied does not fail the whole copy; it is dropped and its type
  // is named in the log.
  EXPECT_EQ(copy->GetComponent<NoCopy>(), nullptr);
  EXPECT_TRUE(capture.Contains("NoCopy"));
}

TEST_F(InstantiateTest, UnderParentKeepsLocalOrWorldPlacement) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetPosition({100, 0, 0});
  GameObject* original = GameObject::Create("Original");
  original->transform()->SetPosition({1, 0, 0});
  // With false the local x of 1 is kept under a parent at 100, giving 101. With true the world x
  // of 1 is kept, so the local x becomes -99.
  GameObject* local = engine::Instantiate(*original, parent->transform(), false);
  GameObject* world = engine::Instantiate(*original, parent->transform(), true);
  EXPECT_NEAR(local->transform()->position().x, 101.0f, 1e-4f);
  EXPECT_NEAR(world->transform()->position().x, 1.0f, 1e-4f);
  EXPECT_EQ(parent->transform()->childCount(), 2);

  // Copying a component copies its whole object and returns the twin.
  Holder* h = original->AddComponent<Holder>();
  // Given a component, Instantiate returns the matching component on the new object, not the
  // object itself.
  Holder* twin = engine::Instantiate(*h);
  ASSERT_NE(twin, nullptr);
  EXPECT_NE(twin->gameObject(), original);
}

TEST_F(InstantiateTest, InactiveOriginalGivesInactiveCopy) {
  GameObject* go = GameObject::Create("Off");
  go->AddComponent<enginetest::LifecycleRecorder>(&log);
  go->SetActive(false);
  // The original woke when the recorder was added, and those entries are dropped here. The copy
  // must still get its own Awake on first activation, so the original's awake state is not carried
  // over.
  log.clear();
  GameObject* copy = engine::Instantiate(*go);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_TRUE(log.empty());
  copy->SetActive(true);
  EXPECT_EQ(log, (Journal{"c.Awake", "c.OnEnable"}));
}
