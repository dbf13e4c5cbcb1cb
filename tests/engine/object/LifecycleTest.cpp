/*
 * Pins the order and timing of component callbacks from creation to shutdown. A recorder writes
 * callbacks into a journal while the test steps a headless engine and compares the entries. Awake,
 * OnEnable and OnDisable follow activation changes at once, whereas Start and the update callbacks
 * wait for a frame. Later tests cover exceptions, focus, pause and quitting, and a hierarchy that
 * changes while it is waking.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/loop/Engine.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/LifecycleRecorder.h"
#include "engine/object/Transform.h"
#include "engine/platform/Log.h"

using engine::GameObject;
using enginetest::LifecycleRecorder;
using Journal = std::vector<std::string>;

namespace {

class LifecycleTest : public ::testing::Test {
 protected:
  // The fixed step is set to 1/60 s so that the expected journals can count on one FixedUpdate for
  // a frame.
  void SetUp() override { engine::Time::SetFixedDeltaTime(1.0f / 60.0f); }
  Journal log_;  // outlives the engine, whose teardown still reports
  engine::HeadlessEngine engine_;
};

// Runs a callback from inside Update.
class OnUpdate : public engine::Component {
 public:
  // Keeps its own copy of the callback, which runs on each frame while the component is enabled;
  // locals captured by reference must live that long.
  explicit OnUpdate(std::function<void()> fn) : fn_(std::move(fn)) {}
  void Update() override {
    if (fn_) fn_();
  }

 private:
  std::function<void()> fn_;
};

}  // namespace

TEST_F(LifecycleTest, CallbacksComeInLifecycleOrder) {
  GameObject* go = GameObject::Create("Thing");
  go->AddComponent<LifecycleRecorder>(&log_);
  // Adding to an active object wakes the component inside AddComponent, before a frame runs.
  EXPECT_EQ(log_, (Journal{"c.Awake", "c.OnEnable"}));

  engine_.StepFrame();
  EXPECT_EQ(log_, (Journal{"c.Awake", "c.OnEnable", "c.Start", "c.FixedUpdate", "c.Update", "c.LateUpdate"}));

  log_.clear();
  engine::Ref<GameObject> target(go);
  // The handle is captured by value. Once the target is gone it reads empty, so the next frame's
  // callback passes null and the journal stays empty.
  GameObject::Create("Killer")->AddComponent<OnUpdate>([target] { engine::Object::Destroy(target.Get()); });
  engine_.StepFrame();
  // Start is absent because it already ran in the first frame.
  EXPECT_EQ(log_, (Journal{"c.FixedUpdate", "c.Update", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"}));

  log_.clear();
  engine_.StepFrame();
  EXPECT_TRUE(log_.empty());
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
  GameObject* go = GameObject::Create("Sleeper");
  go->SetActive(false);
  // Added to an inactive object, so Awake is held back until the first activation.
  go->AddComponent<LifecycleRecorder>(&log_);
  engine_.StepFrames(3);
  EXPECT_TRUE(log_.empty());

  go->SetActive(true);
  EXPECT_EQ(log_, (Journal{"c.Awake", "c.OnEnable"}));
  engine_.StepFrame();
  // Entries 0 and 1 are the Awake and OnEnable from activation, so the first frame's own entries
  // begin at index 2.
  EXPECT_EQ(log_[2], "c.Start");

  log_.clear();
  // Both switches are reported even though no frame runs between them.
  go->SetActive(false);
  go->SetActive(true);
  engine_.StepFrame();
  // No second Awake or Start on reactivation.
  EXPECT_EQ(log_, (Journal{"c.OnDisable", "c.OnEnable", "c.FixedUpdate", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentActivationReachesChildren) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child");
  child->transform()->SetParent(parent->transform());
  parent->SetActive(false);
  child->AddComponent<LifecycleRecorder>(&log_, "child");
  EXPECT_FALSE(child->activeInHierarchy());
  // A child's own flag stays true under an inactive parent; the hierarchy flag combines the two.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_TRUE(log_.empty());

  parent->SetActive(true);
  EXPECT_TRUE(child->activeInHierarchy());
  EXPECT_EQ(log_, (Journal{"child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
  GameObject* go = GameObject::Create("Thing");
  // The object is switched off first because adding to an active one would run Awake and OnEnable
  // before SetEnabled could be called.
  go->SetActive(false);
  auto* c = go->AddComponent<LifecycleRecorder>(&log_);
  c->SetEnabled(false);
  go->SetActive(true);
  engine_.StepFrames(2);
  // Awake follows the object's activation, while OnEnable and Start also need the component itself
  // to be enabled.
  EXPECT_EQ(log_, (Journal{"c.Awake"}));
  EXPECT_FALSE(c->isActiveAndEnabled());

  c->SetEnabled(true);
  engine_.StepFrame();
  EXPECT_EQ(log_, (Journal{"c.Awake", "c.OnEnable", "c.Start", "c.FixedUpdate", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  GameObject* host = GameObject::Create("Host");
  bool added = false;
  host->AddComponent<OnUpdate>([&] {
    // Update runs again in the second frame, so the flag keeps a second recorder from being added.
    if (added) return;
    added = true;
    host->AddComponent<LifecycleRecorder>(&log_);
  });
  engine_.StepFrame();
  // The newcomer wakes at once but sits out the rest of this frame, including LateUpdate.
  EXPECT_EQ(log_, (Journal{"c.Awake", "c.OnEnable"}));
  engine_.StepFrame();
  EXPECT_EQ(log_, (Journal{"c.Awake", "c.OnEnable", "c.Start", "c.FixedUpdate", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
  engine::LogCapture capture;
  GameObject::Create("Bad")->AddComponent<OnUpdate>([] { throw std::runtime_error("boom"); });
  GameObject::Create("Good")->AddComponent<LifecycleRecorder>(&log_);
  engine_.StepFrame();
  // Good is updated after the throw and still reaches LateUpdate, so the exception ends just the
  // callback that raised it.
  EXPECT_EQ(log_.back(), "c.LateUpdate");
  EXPECT_TRUE(capture.Contains("boom"));
  EXPECT_EQ(capture.Count(engine::LogType::Exception), 1u);
}

TEST_F(LifecycleTest, QuitPathDeliversFocusPauseQuitThenTeardown) {
  GameObject::Create("Thing")->AddComponent<LifecycleRecorder>(&log_);
  engine_.StepFrame();
  log_.clear();
  engine::Engine::RequestQuit();
  // The request comes before Run, so no frame is executed and the count is 0, yet the shutdown
  // callbacks are still sent.
  EXPECT_EQ(engine_.Run(100), 0);
  EXPECT_EQ(log_, (Journal{"c.Focus(false)", "c.Pause(true)", "c.Quit", "c.OnDisable", "c.OnDestroy"}));
  EXPECT_TRUE(engine::Engine::hasQuit());
}

TEST_F(LifecycleTest, FocusAndPauseChangesAreDeliveredOnce) {
  GameObject::Create("Thing")->AddComponent<LifecycleRecorder>(&log_);
  log_.clear();
  engine::Engine::SetApplicationPaused(true);
  // Repeating the current value is not a change and adds no entry.
  engine::Engine::SetApplicationPaused(true);
  engine::Engine::SetApplicationFocus(false);
  engine::Engine::SetApplicationPaused(false);
  // The entries are there without a frame step, so changes are delivered inside the setter calls.
  EXPECT_EQ(log_, (Journal{"c.Pause(true)", "c.Focus(false)", "c.Pause(false)"}));
}

TEST_F(LifecycleTest, RunStopsAtFrameBoundAndQuits) {
  GameObject::Create("Thing")->AddComponent<LifecycleRecorder>(&log_);
  EXPECT_EQ(engine_.Run(5), 5);
  EXPECT_EQ(engine::Time::frameCount(), 5);
  // Reaching the frame limit ends in full teardown, just as a quit request does.
  EXPECT_EQ(log_.back(), "c.OnDestroy");
}

namespace {

// Moves its own object out of its parent while it wakes (a floor that
// follows the bike from the scene's root).
class LeavesParentOnAwake : public engine::Component {
 public:
  // Changes the parent's child list while the parent may still be walking it.
  void Awake() override { transform()->SetParent(nullptr, true); }
};

TEST(LifecycleChildrenTest, AChildLeavingItsParentWhileWakingLeavesNoSiblingAsleep) {
  engine::HeadlessEngine headless;
  engine::GameObject* root = engine::GameObject::Create("Root");
  // Switched off first so that both children are in place before waking begins.
  root->SetActive(false);
  engine::GameObject* leaver = engine::GameObject::Create("Leaver");
  leaver->transform()->SetParent(root->transform(), false);
  leaver->AddComponent<LeavesParentOnAwake>();
  engine::GameObject* next = engine::GameObject::Create("Next");
  next->transform()->SetParent(root->transform(), false);
  // Leaver is child 0 and Next is child 1. When Leaver moves out, Next slides to index 0, and a
  // plain index walk going on to 1 would miss it.
  root->SetActive(true);
  EXPECT_TRUE(leaver->activeInHierarchy());
  EXPECT_TRUE(next->activeInHierarchy()) << "the sibling after the leaver wakes too";
}

}  // namespace
