/*
 * Checks when and in what order scene managers are initialised relative to the core's start, and
 * how the settings container picks its instance and current world. Each manager writes a journal
 * line from Initialize, which the script initializer calls, and from Start, which the engine calls
 * on a frame. Comparing the two sequences shows whether the core was running before the scene
 * loaded or came later. Scenes are built by callbacks registered in the scene world, which run
 * when the scene is loaded.
 */
#include <gtest/gtest.h>

#include "core/collections/SettingsContainer.h"
#include "engine/asset/TypeRegistry.h"
#include "gameplay/RegisterGameplayTypes.h"
#include "gameplay/boot/BootTestSupport.h"
#include "gameplay/boot/OrderedBehaviour.h"
#include "gameplay/boot/ScriptInitializerCore.h"
#include "gameplay/boot/ScriptInitializerGame.h"

namespace boottest {
namespace {

// Writes its label on both calls, so one journal shows the initializer's order and the engine's
// order together.
class NotingManager : public flipride::OrderedBehaviour {
 public:
  Journal* journal = nullptr;
  std::string label;
  void Initialize() override { journal->Note("init " + label); }
  void Start() override { journal->Note("start " + label); }
};

class ScriptInitializerTest : public ::testing::Test {
 protected:
  ScriptInitializerTest() {
    core.SetName("TestCore");
    core.save.secure.encrypted = false;
  }
  // The running core and its OnInitialized event are global and outlive a single test. Shutting
  // down and clearing here, while the members still exist, keeps listeners from reaching into the
  // next test.
  ~ScriptInitializerTest() override {
    if (ZK::Core* running = ZK::Core::Instance()) running->Shutdown();
    ZK::Core::OnInitialized.Clear();
  }

  TestCoreBehaviour* StartCore() {
    engine::GameObject* go = engine::GameObject::Create("Core");
    // The object stays inactive until its core is assigned, because activation is what starts the
    // core. That happens within SetActive, so callers can check the result without stepping a
    // frame.
    go->SetActive(false);
    auto* behaviour = go->AddComponent<TestCoreBehaviour>();
    behaviour->core = &core;
    go->SetActive(true);
    return behaviour;
  }

  // A scene with two managers and an initializer listing them in reverse.
  template <class TInitializer>
  void AddScene(const std::string& scene, TestCoreBehaviour** expectedCore) {
    // The callback runs at load time and reads *expectedCore only then. The pointed-to variable
    // must therefore still exist when the scene loads, and may be filled in after this call.
    world.extras[scene] = [this, expectedCore](engine::Scene s) {
      auto* a = engine::GameObject::Create("A", s)->AddComponent<NotingManager>();
      auto* b = engine::GameObject::Create("B", s)->AddComponent<NotingManager>();
      a->journal = b->journal = &journal;
      a->label = "A";
      b->label = "B";
      auto* init = engine::GameObject::Create("Init", s)->AddComponent<TInitializer>();
      if (expectedCore) init->core = *expectedCore;
      // Listed as B, A but created as A, B: "init B, init A" then proves that the list order is
      // followed, while Start runs in creation order.
      init->scriptsToInit = {engine::Ref<engine::Component>(b), engine::Ref<engine::Component>(a)};
    };
  }

  engine::HeadlessEngine engine;
  runtest::TempDataFolder folder;
  SceneWorld world;
  ZK::Core core;
  Journal journal;
};

TEST_F(ScriptInitializerTest, ASceneLoadedAfterBootStartsItsManagersBeforeTheirFirstFrame) {
  TestCoreBehaviour* live = StartCore();
  ASSERT_TRUE(core.IsInitialized());
  AddScene<flipride::ScriptInitializerCore>("MainGame", &live);
  engine::SceneManager::LoadScene("MainGame");
  engine.StepFrames(2);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"init B", "init A", "start A", "start B"}));
}

TEST_F(ScriptInitializerTest, AScenePresentAtBootStartsWhenTheCoreIsInitialised) {
  TestCoreBehaviour* none = nullptr;
  AddScene<flipride::ScriptInitializerGame>("MainGame", &none);
  engine::SceneManager::LoadScene("MainGame");
  engine.StepFrames(2);
  // With no core running, the managers get their Start from the engine but no Initialize. Their
  // first frame does not wait for the core.
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"start A", "start B"}));
  StartCore();
  // No frame is stepped after StartCore, so the initializer reacts directly to the core becoming
  // initialised.
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"start A", "start B", "init B", "init A"}));
}

TEST_F(ScriptInitializerTest, TheBaseInitializerStartsNothingForAnotherCoreObject) {
  StartCore();
  engine::GameObject* otherObject = engine::GameObject::Create("OtherCore");
  otherObject->SetActive(false);
  // This behaviour never becomes active. The initializer is tied to it and not to the one that
  // runs the core, so both managers get Start but no Initialize.
  TestCoreBehaviour* other = otherObject->AddComponent<TestCoreBehaviour>();
  AddScene<flipride::ScriptInitializerCore>("MainGame", &other);
  engine::SceneManager::LoadScene("MainGame");
  engine.StepFrames(2);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"start A", "start B"}));
}

TEST_F(ScriptInitializerTest, AMissingEntryIsReportedAndTheRestStart) {
  engine::LogCapture log;
  StartCore();
  world.extras["MainGame"] = [this](engine::Scene s) {
    auto* a = engine::GameObject::Create("A", s)->AddComponent<NotingManager>();
    a->journal = &journal;
    a->label = "A";
    auto* init = engine::GameObject::Create("Init", s)->AddComponent<flipride::ScriptInitializerGame>();
    // Index 0 is an empty reference and index 1 is A. The gap is logged once with its index, and
    // the loop goes on to A.
    init->scriptsToInit = {engine::Ref<engine::Component>(), engine::Ref<engine::Component>(a)};
  };
  engine::SceneManager::LoadScene("MainGame");
  engine.StepFrames(2);
  EXPECT_EQ(journal.entries().front(), "init A");
  EXPECT_EQ(log.CountContaining("scriptsToInit[0]"), 1u);
}

TEST(SettingsContainerTest, TheFirstContainerStaysUntilItsSceneGoes) {
  engine::HeadlessEngine engine;
  engine::GameObject* first = engine::GameObject::Create("First");
  auto* a = first->AddComponent<ZK::SettingsContainer>();
  auto* b = engine::GameObject::Create("Second")->AddComponent<ZK::SettingsContainer>();
  a->Initialize();
  // The second container does not displace the first. Destroying the first leaves no instance at
  // all, so the second must be initialised again to take its place.
  b->Initialize();
  EXPECT_EQ(ZK::SettingsContainer::Instance(), a);
  engine::Object::DestroyImmediate(first);
  EXPECT_EQ(ZK::SettingsContainer::Instance(), nullptr);
  b->Initialize();
  EXPECT_EQ(ZK::SettingsContainer::Instance(), b);
}

TEST(SettingsContainerTest, TheCurrentWorldIsReadAtEveryCall) {
  engine::HeadlessEngine engine;
  engine::LogCapture log;
  auto* container = engine::GameObject::Create("Settings")->AddComponent<ZK::SettingsContainer>();
  engine::Asset w0("W0"), w1("W1");
  container->worldSettings = {engine::Ref<engine::Asset>(&w0), engine::Ref<engine::Asset>(&w1)};
  int current = 0;
  ZK::SettingsContainer::SetCurrentWorldIndexSource([&] { return current; });
  EXPECT_EQ(container->CurrentWorldSettings(), &w0);
  current = 1;
  EXPECT_EQ(container->CurrentWorldSettings(), &w1);
  // Index 2 is one past the two worlds: the result is null with one logged error, and indexes 0
  // and 1 log none.
  current = 2;
  EXPECT_EQ(container->CurrentWorldSettings(), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
  // The source captures a local by reference but is stored statically, so it must be emptied
  // before the test ends.
  ZK::SettingsContainer::SetCurrentWorldIndexSource({});
}

// A copy of an object template (the core's prefab) starts its own managers,
// not the template's.
TEST_F(ScriptInitializerTest, AnInitializerCopiedFromATemplateStartsTheCopysManagers) {
  flipride::RegisterGameplayTypes(engine::TypeRegistry::Global());
  engine::GameObject* prefab = engine::GameObject::CreateTemplate("Core");
  auto* behaviour = prefab->AddComponent<TestCoreBehaviour>();
  behaviour->core = &core;
  auto* manager = prefab->AddComponent<NotingManager>();
  manager->journal = &journal;
  manager->label = "copy";
  auto* init = prefab->AddComponent<flipride::ScriptInitializerCore>();
  // Both references point at components of the template itself. If a copy kept this one, it would
  // wait for a core object other than the one running and initialise nothing, so "init copy" shows
  // that it was redirected.
  init->core = behaviour;
  init->scriptsToInit = {engine::Ref<engine::Component>(manager)};
  engine::Instantiate(*prefab);
  engine.StepFrame();
  ASSERT_TRUE(core.IsInitialized());
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"init copy", "start copy"}));
}

}  // namespace
}  // namespace boottest
