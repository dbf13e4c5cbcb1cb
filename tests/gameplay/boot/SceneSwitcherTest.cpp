/*
 * Runs the scene switcher against a headless engine, with fakes for the transition screen and the
 * interstitials, and compares what happened with what was expected. Three records carry the
 * evidence: Arrangements samples which scenes are loaded side by side while it steps frames, the
 * journal keeps the order of fades and mode calls, and a map counts loads per scene name. The
 * tests first arrange scenes and a mode, then clear the records that the arrangement filled, and
 * then call an entry point and step frames until the routines have finished.
 */
#include <gtest/gtest.h>

#include "core/collections/SettingsContainer.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "gameplay/boot/BootTestSupport.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/worlds/WorldManager.h"
#include "gameplay/worlds/WorldSettings.h"

namespace boottest {
namespace {

using flipride::Port;
using flipride::RunMode;
using flipride::ScopedPort;

class SceneSwitcherTest : public ::testing::Test {
 protected:
  SceneSwitcherTest() {
    switcher.runState = &rig.state;
    switcher.menuState = &menu;
    switcher.firstRunTutorial = &rig.tutorial;
    engine::GameObject* go = engine::GameObject::Create("Transition");
    // Loading a scene in single mode destroys what belongs to the old scenes. The transition is
    // used across such loads through its port, so its object has to persist.
    engine::Object::DontDestroyOnLoad(go);
    transition = go->AddComponent<FakeTransition>();
    transition->journal = &journal;
    // Counting loads per name shows what the set of loaded scenes cannot: a scene that was
    // reloaded looks the same in that set as one that stayed.
    loadedConnection = engine::SceneManager::sceneLoaded().Connect(
        [this](engine::Scene s, engine::LoadSceneMode) { ++loads[s.name()]; });
    rig.state.runStarted.AddListener(ZK::Callback<>::Bind(this, [this] {
      journal.Note("runStarted");
      runStartedAt = engine::Time::time();
    }));
  }

  // "Menu" and "MainGame" side by side, as after boot.
  void ArrangeMenuAndGame() {
    engine::SceneManager::LoadScene("Menu");
    engine::SceneManager::LoadScene("MainGame", engine::LoadSceneMode::Additive);
    engine.StepFrames(2);
    switcher.ActivateMainGameScene();
    ASSERT_EQ(SceneWorld::Loaded(), "Menu+MainGame");
  }

  engine::HeadlessEngine engine;
  runtest::TempDataFolder folder;
  SceneWorld world;
  runtest::RunRig rig;
  flipride::MenuState menu;
  flipride::SceneSwitcher switcher;
  Journal journal;
  FakeTransition* transition = nullptr;
  FakeInterstitials ads;
  // The port starts empty because the transition component is created in the constructor body,
  // after the members are initialised. SetUp installs it. The ads fake is a plain member declared
  // before its port, so its address can be passed right here.
  ScopedPort<flipride::ITransitionScreen> transitionPort{nullptr};
  ScopedPort<flipride::IInterstitials> adsPort{&ads};
  std::map<std::string, int> loads;
  int loadedConnection = 0;
  // Stays at -1 until a run starts. The difference to the time of the press is then negative, so
  // the lower time bound fails if no run ever started.
  float runStartedAt = -1.0f;

  void SetUp() override { Port<flipride::ITransitionScreen>::Install(transition); }
};

TEST_F(SceneSwitcherTest, TheFirstLoadGoesFromTheSplashToMenuAndGameSideBySide) {
  engine::SceneManager::LoadScene("MarmoSplash");
  engine.StepFrame();
  engine::RoutineHost::Run(switcher.LoadAppStart());
  // No frame has passed since Run, so the routine sets this flag in its first stretch, before it
  // waits for anything.
  EXPECT_TRUE(menu.isMultiSceneLoading);
  const auto seen = Arrangements(engine, 40);
  // The splash goes last: it stays loaded until both Menu and MainGame are there, so there is a
  // loaded scene at each step.
  EXPECT_EQ(seen, (std::vector<std::string>{"MarmoSplash", "MarmoSplash+Menu", "MarmoSplash+Menu+MainGame",
                                            "Menu+MainGame"}));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MainGame");
  EXPECT_FALSE(menu.isMultiSceneLoading);
  EXPECT_EQ(menu.currentScene, "Menu");
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"FadeIn logo=0 nav=0 world=0", "FadeOut"}));
  EXPECT_FALSE(rig.state.IsInRun());
}

TEST_F(SceneSwitcherTest, DuringTheFirstRunTutorialTheGameSceneLoadsAloneAndTheRunStarts) {
  rig.tutorial.started = true;
  engine::SceneManager::LoadScene("MarmoSplash");
  engine.StepFrame();
  engine::RoutineHost::Run(switcher.LoadAppStart());
  const auto seen = Arrangements(engine, 30);
  // A started tutorial skips the menu: the splash is replaced by the game scene directly, and the
  // run is already going without a call to StartMode.
  EXPECT_EQ(seen, (std::vector<std::string>{"MarmoSplash", "MainGame"}));
  ASSERT_NE(rig.state.Mode(), nullptr);
  EXPECT_EQ(rig.state.Mode()->UniqueName(), "Endless_World0");
  EXPECT_TRUE(rig.state.IsRunning());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MainGame");
}

TEST_F(SceneSwitcherTest, TheWaitingEndlessModeIsKeptAndItsRunStartsWhenTheMenuIsGone) {
  ArrangeMenuAndGame();
  rig.state.SetNewMode(rig.Mode("Endless_0", &journal));
  journal.Clear();
  const float pressedAt = engine::Time::time();
  // This is a new mode object with the same name as the waiting one. The journal below holds no
  // "Endless_0.Initialize" and no fade, so the waiting mode is kept and the scene is not reloaded.
  switcher.StartMode(rig.Mode("Endless_0", &journal));
  const auto seen = Arrangements(engine, 60);
  EXPECT_EQ(seen, (std::vector<std::string>{"Menu+MainGame", "MainGame"}));
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"Endless_0.Begin", "runStarted"}));
  // The run starts between 0.5 and 0.6 s after the press, not at once, although the mode was
  // ready.
  EXPECT_GE(runStartedAt - pressedAt, 0.5f);
  EXPECT_LT(runStartedAt - pressedAt, 0.6f);
}

TEST_F(SceneSwitcherTest, ASecondPlayPressDuringTheMenuUnloadStartsOneRun) {
  ArrangeMenuAndGame();
  rig.state.SetNewMode(rig.Mode("Endless_0", &journal));
  journal.Clear();
  engine::LogCapture log;
  switcher.StartMode(rig.Mode("Endless_0", &journal));
  // The extra presses come 0, 3 and 0 + 3 + 29 = 32 frames after the first one. None of them may
  // add a second Begin or log an error.
  for (int frames : {0, 3, 29}) {
    engine.StepFrames(frames);
    switcher.StartMode(rig.Mode("Endless_0", &journal));
  }
  engine.StepFrames(60);
  EXPECT_EQ(SceneWorld::Loaded(), "MainGame");
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"Endless_0.Begin", "runStarted"}));
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(SceneSwitcherTest, AnotherModeReplacesTheModeAndATimedLevelReloadsTheGameScene) {
  ArrangeMenuAndGame();
  rig.state.SetNewMode(rig.Mode("Endless_0", &journal));
  journal.Clear();
  switcher.StartMode(rig.Mode("Level_3", &journal, RunMode::TimedLevel));
  const auto seen = Arrangements(engine, 30);
  EXPECT_EQ(seen, (std::vector<std::string>{"Menu+MainGame", "MainGame"}));
  // The order matters: the new mode is initialised before the screen fades in, and begins once the
  // scene is reloaded but before the fade out.
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"Level_3.Initialize", "FadeIn logo=1 nav=0 world=0",
                                                         "Level_3.Begin", "runStarted", "FadeOut"}));
  // One load comes from ArrangeMenuAndGame and one from the switch. Without the count, merely
  // unloading the menu would give the same arrangements.
  EXPECT_EQ(loads["MainGame"], 2);
}

TEST_F(SceneSwitcherTest, EntryPointsAreIgnoredWhileALoadRuns) {
  ArrangeMenuAndGame();
  rig.state.SetNewMode(rig.Mode("Endless_0", &journal));
  switcher.ReloadGameScene();
  EXPECT_TRUE(menu.isSceneTransitioning);
  // Clearing after the reload has begun means that a later entry could come only from the four
  // calls below, as no frame is stepped in between.
  journal.Clear();
  switcher.StartMode(rig.Mode("Other", &journal));
  switcher.ReturnToMainMenu();
  switcher.ReloadWorldChange(1);
  switcher.ReloadGameScene();
  EXPECT_TRUE(journal.entries().empty());
  EXPECT_EQ(rig.state.Mode()->UniqueName(), "Endless_0");
  // Two accepted returns to the menu raise this ID to 2 in the next test, so 0 shows that the
  // return was dropped here.
  EXPECT_EQ(switcher.loadingID(), 0);
}

TEST_F(SceneSwitcherTest, OfTwoReturnsToTheMenuOnlyTheLaterLoads) {
  transition->frames = 3;
  engine::SceneManager::LoadScene("MainGame");
  engine.StepFrame();
  rig.state.SetNewMode(rig.Mode("Endless_0", &journal));
  // Forgets the MainGame load of the setup, so the counts of 1 below belong to the return alone.
  loads.clear();
  switcher.ReturnToMainMenu();
  engine.StepFrame();
  // Unlike a call during a game scene reload, a second return is not ignored. It raises the ID to
  // 2 and takes over, while the first gives up before loading. The interstitial is still requested
  // just once.
  switcher.ReturnToMainMenu();
  const auto seen = Arrangements(engine, 40);
  EXPECT_EQ(seen.back(), "Menu+MainGame");
  EXPECT_EQ(loads["Menu"], 1);
  EXPECT_EQ(loads["MainGame"], 1);
  EXPECT_EQ(ads.requests, 1);
  EXPECT_EQ(switcher.loadingID(), 2);
  EXPECT_EQ(rig.state.Mode(), nullptr);
  ASSERT_NE(rig.state.PrevMode(), nullptr);
  EXPECT_FALSE(menu.isMultiSceneLoading);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MainGame");
  EXPECT_EQ(journal.entries().back(), "FadeOut");
}

TEST_F(SceneSwitcherTest, TheReturnAsksForAnInterstitialAndTheWorldChangeNever) {
  struct Case {
    bool worldChange;
    bool adDue;
    std::string fade;
    int requests;
  };
  // A return requests an interstitial whether or not one is due; being due merely removes the logo
  // from the fade. A world change requests none even when one is due, and its fade carries the new
  // world index where the return passes -1.
  for (const Case& c :
       {Case{false, false, "FadeIn logo=1 nav=0 world=-1", 1}, Case{false, true, "FadeIn logo=0 nav=0 world=-1", 1},
        Case{true, true, "FadeIn logo=0 nav=1 world=1", 0}}) {
    SCOPED_TRACE(c.fade);
    engine::SceneManager::LoadScene("MainGame");
    engine.StepFrames(2);
    journal.Clear();
    ads.requests = 0;
    ads.shouldShow = c.adDue;
    if (c.worldChange) {
      switcher.ReloadWorldChange(1);
    } else {
      switcher.ReturnToMainMenu();
    }
    engine.StepFrames(30);
    ASSERT_FALSE(journal.entries().empty());
    EXPECT_EQ(journal.entries().front(), c.fade);
    EXPECT_EQ(ads.requests, c.requests);
    EXPECT_EQ(SceneWorld::Loaded(), "Menu+MainGame");
  }
}

TEST_F(SceneSwitcherTest, AnInterstitialThatNeverClosesIsGivenUpAfterTenSeconds) {
  engine::LogCapture log;
  ads.answer = false;
  engine::SceneManager::LoadScene("MainGame");
  engine.StepFrame();
  switcher.ReturnToMainMenu();
  // No menu load after 9.5 s, and one after 9.5 + 1.0 = 10.5 s, which places the limit between the
  // two. The missing answer leaves one message in the log.
  engine.StepSeconds(9.5);
  EXPECT_EQ(loads["Menu"], 0);
  engine.StepSeconds(1.0);
  EXPECT_EQ(loads["Menu"], 1);
  EXPECT_EQ(log.CountContaining("did not close"), 1u);
}

TEST_F(SceneSwitcherTest, TheAdditiveGameLoadWaitsForTheSideBySideLoads) {
  engine::SceneManager::LoadScene("Menu");
  engine.StepFrame();
  menu.isMultiSceneLoading = true;
  switcher.AdditiveLoadGameScene();
  engine.StepFrames(5);
  EXPECT_EQ(SceneWorld::Loaded(), "Menu");
  menu.isMultiSceneLoading = false;
  // Together the three calls of this test cause one load: the one made during the side by side
  // loads has no effect while the flag is set, and the last finds the scene already loaded.
  switcher.AdditiveLoadGameScene();
  engine.StepFrames(10);
  EXPECT_EQ(SceneWorld::Loaded(), "Menu+MainGame");
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MainGame");
  switcher.AdditiveLoadGameScene();
  engine.StepFrames(5);
  EXPECT_EQ(loads["MainGame"], 1);
}

TEST_F(SceneSwitcherTest, AnUnknownSceneReleasesTheTransitionFlag) {
  engine::LogCapture log;
  switcher.LoadSceneAsync("NoSuchScene", engine::LoadSceneMode::Single, false);
  // Checked without stepping a frame: the flag is released within the failing call itself. Left
  // set, it would keep blocking later entry points.
  EXPECT_FALSE(menu.isSceneTransitioning);
  EXPECT_GE(log.Count(engine::LogType::Error), 1u);
}

TEST_F(SceneSwitcherTest, AWorldChangeSelectsOnlyAnUnlockedWorld) {
  // The worlds live on a persistent object so the menu reload keeps them.
  std::vector<std::unique_ptr<flipride::WorldSettings>> settings;
  engine::GameObject* root = engine::GameObject::Create("Worlds");
  engine::Object::DontDestroyOnLoad(root);
  auto* container = root->AddComponent<ZK::SettingsContainer>();
  for (int i = 0; i < 3; ++i) {
    settings.push_back(std::make_unique<flipride::WorldSettings>());
    container->worldSettings.push_back(engine::Ref<engine::Asset>(settings.back().get()));
  }
  flipride::WorldSavedData data;
  data.CreateNewSaveData();
  data.SetHighestUnlockedWorld(1);
  auto* worlds = root->AddComponent<flipride::WorldManager>();
  worlds->state = &data;
  container->Initialize();
  worlds->Initialize();
  engine::SceneManager::LoadScene("MainGame");
  engine.StepFrame();

  // World 2 lies above the highest unlocked index 1, so the selection stays at 0. The 30 frames
  // let this call finish, since a second one made during a load would be ignored.
  switcher.ReloadWorldChange(2);
  engine.StepFrames(30);
  EXPECT_EQ(worlds->CurrentWorldIndex(), 0);
  switcher.ReloadWorldChange(1);
  engine.StepFrames(30);
  EXPECT_EQ(worlds->CurrentWorldIndex(), 1);
  EXPECT_EQ(worlds->HighestWorldEverSelected(), 1);
}

TEST(GameCoreBehaviourTest, AddingAFocusHandlerCallsItAtOnceWithTrue) {
  std::vector<bool> calls;
  auto handler = ZK::Callback<bool>::Bind(&calls, [&](bool f) { calls.push_back(f); });
  flipride::GameCoreBehaviour::OnFocus.AddListener(handler);
  EXPECT_EQ(calls, (std::vector<bool>{true}));
  flipride::GameCoreBehaviour::OnFocus.Raise(false);
  // The handler writes to a local vector and the event is static, so it has to be removed before
  // the test returns. The last Raise shows that it is no longer called.
  flipride::GameCoreBehaviour::OnFocus.RemoveListener(handler);
  flipride::GameCoreBehaviour::OnFocus.Raise(true);
  EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace boottest
