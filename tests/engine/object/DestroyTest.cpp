/*
 * Checks when destroyed objects really go away and which callbacks they still receive. Objects are
 * built in a headless engine, Hook components trigger destruction from inside callbacks, and
 * frames are stepped by hand. Results are read from weak Ref handles and from a journal filled by
 * LifecycleRecorder, which shows both the order and the number of callbacks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/LifecycleRecorder.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"

using engine::Component;
using engine::GameObject;
using engine::Object;
using engine::Ref;
using enginetest::LifecycleRecorder;
using Journal = std::vector<std::string>;

namespace {

// Lets a test run a lambda inside a chosen callback; an unset function is skipped.
class Hook : public Component {
 public:
  std::function<void()> onUpdate, onLateUpdate, onDestroy;
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    if (onLateUpdate) onLateUpdate();
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy();
  }
};

class DestroyTest : public ::testing::Test {
 protected:
  // Passing false keeps the local placement when the parent is set, though these tests depend only
  // on the hierarchy.
  GameObject* Child(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
  }
  // Members are destroyed in reverse order of declaration, so the engine below must stay declared
  // after the journal.
  Journal log_;  // outlives the engine, whose teardown still reports
  engine::HeadlessEngine engine_;
};

}  // namespace

TEST_F(DestroyTest, DestroyDuringFrameTakesEffectAtEndOfFrameWithChildren) {
  GameObject* root = GameObject::Create("Root");
  GameObject* child = Child(root, "Child");
  GameObject* grandchild = Child(child, "Grandchild");
  child->AddComponent<LifecycleRecorder>(&log_, "child");
  grandchild->AddComponent<LifecycleRecorder>(&log_, "grand");
  // Raw pointers would dangle once the objects are gone, so the outcome is read through handles.
  Ref<GameObject> rootRef(root), childRef(child), grandRef(grandchild);

  bool aliveInLateUpdate = false;
  Hook* driver = GameObject::Create("Driver")->AddComponent<Hook>();
  driver->onUpdate = [&] {
    // Waiting for frame 2 lets the first frame use up Start, which keeps it out of the compared
    // journal.
    if (engine::Time::frameCount() == 2) Object::Destroy(root);
  };
  driver->onLateUpdate = [&] {
    // Sampled after the destroy request in the same frame, which proves that the whole tree is
    // still alive then.
    if (engine::Time::frameCount() == 2) aliveInLateUpdate = rootRef && childRef && grandRef;
  };

  engine_.StepFrame();
  log_.clear();
  engine_.StepFrame();

  EXPECT_TRUE(aliveInLateUpdate);
  EXPECT_FALSE(rootRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(grandRef);
  // The doomed objects still got their frame, then teardown, parents first.
  EXPECT_EQ(log_,
            (Journal{"child.FixedUpdate", "grand.FixedUpdate", "child.Update", "grand.Update", "child.LateUpdate",
                     "grand.LateUpdate", "child.OnDisable", "grand.OnDisable", "child.OnDestroy", "grand.OnDestroy"}));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().rootCount(), 1);  // the driver
}

TEST_F(DestroyTest, DestroyingAComponentLeavesTheObject) {
  GameObject* go = GameObject::Create("Thing");
  go->AddComponent<LifecycleRecorder>(&log_, "a");
  auto* b = go->AddComponent<LifecycleRecorder>(&log_, "b");
  engine_.StepFrame();
  log_.clear();
  // Only the request is made here; b still gets its callbacks in the next frame and is removed at
  // its end.
  Object::Destroy(b);
  engine_.StepFrame();
  EXPECT_EQ(log_, (Journal{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
                           "b.OnDisable", "b.OnDestroy"}));
  EXPECT_EQ(go->componentCount(), 2);  // Transform and a
  EXPECT_TRUE(go->IsAlive());
}

TEST_F(DestroyTest, DelayedDestroyWaitsScaledSeconds) {
  Ref<GameObject> r(GameObject::Create("Later"));
  // With frames of 1/60 s, 29 of them come to about 0.483 s, just short of the delay.
  Object::Destroy(r.Get(), 0.5f);
  engine_.StepFrames(29);
  EXPECT_TRUE(r);
  // At scale 0 scaled time stands still, so even 100 frames must not bring the deadline closer.
  engine::Time::SetTimeScale(0.0f);
  engine_.StepFrames(100);
  EXPECT_TRUE(r);
  engine::Time::SetTimeScale(1.0f);
  engine_.StepFrames(2);
  EXPECT_FALSE(r);
}

TEST_F(DestroyTest, ObjectsDestroyedFromOnDestroyGoInTheSameFrame) {
  GameObject* first = GameObject::Create("First");
  Ref<GameObject> second(GameObject::Create("Second"));
  // This request arrives while the destroy queue is being worked through, so the same pass must
  // pick up entries added during it.
  first->AddComponent<Hook>()->onDestroy = [&] { Object::Destroy(second.Get()); };
  Object::Destroy(first);
  engine_.StepFrame();
  EXPECT_FALSE(second);
}

TEST_F(DestroyTest, DestroyImmediateOfParentFromSiblingCallbackIsSafe) {
  // A component that tears down another object's tree while frames run.
  GameObject* root = GameObject::Create("Root");
  for (int i = 0; i < 5; ++i) Child(root, "Kid")->AddComponent<LifecycleRecorder>(&log_, "kid");
  Ref<GameObject> rootRef(root);
  Hook* killer = GameObject::Create("Killer")->AddComponent<Hook>();
  killer->onUpdate = [&] {
    // The handle is empty after the first kill, so later frames do nothing.
    if (rootRef) Object::DestroyImmediate(rootRef.Get());
  };
  engine_.StepFrames(3);
  EXPECT_FALSE(rootRef);
  // Five kids, five calls: none was missed and none was torn down twice.
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "kid.OnDestroy"), 5);
}

TEST_F(DestroyTest, TransformCannotBeDestroyedAlone) {
  engine::LogCapture capture;
  GameObject* go = GameObject::Create("Thing");
  Object::Destroy(go->transform());
  engine_.StepFrame();
  EXPECT_TRUE(go->IsAlive());
  // The request is refused with one logged error, and the object keeps its Transform.
  EXPECT_EQ(capture.Count(engine::LogType::Error), 1u);
}

TEST_F(DestroyTest, AddComponentDuringTeardownIsRefused) {
  engine::LogCapture capture;
  GameObject* go = GameObject::Create("Thing");
  // A non-null marker that is not dereferenced. Finding null afterwards proves both that the
  // callback ran and that AddComponent refused.
  Component* added = reinterpret_cast<Component*>(1);
  go->AddComponent<Hook>()->onDestroy = [&] { added = go->AddComponent<Hook>(); };
  Object::DestroyImmediate(go);
  EXPECT_EQ(added, nullptr);
  EXPECT_TRUE(capture.Contains("being destroyed"));
}
