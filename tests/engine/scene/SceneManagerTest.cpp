/*
 * Checks how scenes are loaded, activated and unloaded, and where objects end up on the way.
 * Requests to the scene manager are only queued; the work is done while the engine steps frames,
 * so a test asks, steps and then looks at the operation, the scenes and the journal. Most scenes
 * come from a code source that builds them in one go, while a second source builds one object per
 * step to make progress and failure visible. Recorder components write their lifecycle calls to
 * the journal, which shows whether built objects ever woke up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/LifecycleRecorder.h"
#include "engine/platform/Log.h"
#include "engine/scene/CodeSceneSource.h"
#include "engine/scene/SceneManager.h"

using engine::AsyncOperation;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::Ref;
using engine::Scene;
using engine::SceneManager;
using Journal = std::vector<std::string>;

namespace {

// Builds a scene over several frames, one object a step.
class SlowSource : public engine::ISceneSource {
 public:
  int steps = 4;
  bool failAtEnd = false;
  Journal* journal = nullptr;

  bool HasScene(std::string_view name) const override { return name == "Slow"; }
  std::unique_ptr<engine::ISceneBuilder> BeginBuild(std::string_view) override {
    return std::make_unique<Builder>(*this);
  }

 private:
  struct Builder : engine::ISceneBuilder {
    // Keeps a reference, so the source must outlive the builder, and its settings are read at each
    // step rather than copied at the start.
    explicit Builder(SlowSource& s) : source(s) {}
    engine::SceneBuildStatus Step(Scene, float& progress, std::string& error) override {
      // Counted first, so that names start at Part1 and the progress after the first of four steps
      // is 0.25 and after the last exactly 1.
      ++done;
      GameObject::Create("Part" + std::to_string(done))
          ->AddComponent<enginetest::LifecycleRecorder>(source.journal, "part");
      progress = static_cast<float>(done) / source.steps;
      if (done < source.steps) return engine::SceneBuildStatus::InProgress;
      // Failure is reported only after the last object has been made, so there is a complete set
      // of objects to throw away.
      if (source.failAtEnd) {
        error = "bad object 'Part" + std::to_string(done) + "'";
        return engine::SceneBuildStatus::Failed;
      }
      return engine::SceneBuildStatus::Done;
    }
    SlowSource& source;
    int done = 0;
  };
};

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::SetFixedDeltaTime(10.0f);  // physics steps are noise here
    // The order of the Add calls gives the build index: Splash is 0, Menu 1 and Game 2. Tests rely
    // on these numbers, so a new scene belongs at the end.
    code_ = std::make_shared<engine::CodeSceneSource>();
    code_->Add("Splash", [](Scene) { GameObject::Create("SplashRoot"); });
    code_->Add("Menu", [this](Scene) {
      GameObject::Create("MenuRoot")->AddComponent<enginetest::LifecycleRecorder>(&journal_, "menu");
    });
    code_->Add("Game", [](Scene) {
      GameObject* root = GameObject::Create("GameRoot");
      GameObject* child = GameObject::Create("GameChild");
      child->transform()->SetParent(root->transform());
    });
    SceneManager::SetSceneSource(code_);
  }

  // One frame is enough because the code source builds a scene in a single step and nothing holds
  // its activation back.
  void LoadNow(const char* name, LoadSceneMode mode = LoadSceneMode::Single) {
    SceneManager::LoadScene(name, mode);
    engine_.StepFrame();
  }

  // Outlives the engine, which is declared later and destroyed first, so recorders can still write
  // their last calls during the teardown.
  Journal journal_;
  std::shared_ptr<engine::CodeSceneSource> code_;
  engine::HeadlessEngine engine_;
};

}  // namespace

TEST_F(SceneManagerTest, SingleLoadFinishesOnTheNextFrame) {
  SceneManager::LoadScene("Splash");
  EXPECT_FALSE(SceneManager::IsLoaded("Splash"));
  engine_.StepFrame();
  EXPECT_TRUE(SceneManager::IsLoaded("Splash"));
  Scene s = SceneManager::GetActiveScene();
  EXPECT_EQ(s.name(), "Splash");
  EXPECT_EQ(s.buildIndex(), 0);
  EXPECT_TRUE(s.isLoaded());
  ASSERT_EQ(s.rootCount(), 1);
  EXPECT_EQ(s.GetRootGameObjects()[0]->name(), "SplashRoot");
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneManagerTest, AdditiveAsyncLoadHoldsActivationUntilAllowed) {
  LoadNow("Splash");
  std::vector<Scene> loaded;
  SceneManager::sceneLoaded().Connect([&](Scene s, LoadSceneMode) { loaded.push_back(s); });

  auto slow = std::make_shared<SlowSource>();
  slow->journal = &journal_;
  SceneManager::SetSceneSource(slow);
  std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync("Slow", LoadSceneMode::Additive);
  ASSERT_NE(op, nullptr);
  // Set before any frame runs, otherwise the scene could activate as soon as it is built.
  op->SetAllowSceneActivation(false);
  int completions = 0;
  op->AddCompletedListener([&](AsyncOperation&) { ++completions; });
  EXPECT_FALSE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 0.0f);

  std::vector<float> progress;
  for (int i = 0; i < 8; ++i) {
    engine_.StepFrame();
    progress.push_back(op->progress());
  }
  // Building fills the first nine tenths: one of four parts gives 0.25 * 0.9 = 0.225, all four
  // give 0.9. The last tenth belongs to the activation, so the value stays there while it is held.
  const float expected[] = {0.225f, 0.45f, 0.675f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f};
  for (size_t i = 0; i < progress.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-6f) << "frame " << i + 1;
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(completions, 0);
  // Built but not activated: nothing woke up.
  EXPECT_TRUE(journal_.empty());
  EXPECT_FALSE(SceneManager::GetSceneByName("Slow").isLoaded());
  // The scene counts as soon as it is being built, although it is not loaded yet.
  EXPECT_EQ(SceneManager::sceneCount(), 2);

  // Permission alone completes nothing; the activation and the completion callback wait for the
  // next frame.
  op->SetAllowSceneActivation(true);
  EXPECT_FALSE(op->isDone());
  engine_.StepFrame();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "part.Awake"), 4);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0].name(), "Slow");
  // Additive: the active scene stays.
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Splash");
  EXPECT_TRUE(SceneManager::IsLoaded("Splash"));
}

TEST_F(SceneManagerTest, AsyncLoadNeverCompletesInTheCallingFrame) {
  LoadNow("Splash");
  // Asks for the load from inside a frame, in its first Update, and only once because the
  // operation is kept. The load is additive, so the asker's own scene stays and the callback can
  // still write to it.
  struct Asker : engine::Component {
    std::shared_ptr<AsyncOperation> op;
    int askedFrame = 0, doneFrame = 0;
    void Update() override {
      if (!op) {
        op = SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Additive);
        askedFrame = engine::Time::frameCount();
        op->AddCompletedListener([this](AsyncOperation&) { doneFrame = engine::Time::frameCount(); });
      }
    }
  };
  auto* asker = GameObject::Create("Asker")->AddComponent<Asker>();
  engine_.StepFrame();
  EXPECT_FALSE(asker->op->isDone());
  engine_.StepFrame();
  EXPECT_TRUE(asker->op->isDone());
  EXPECT_GT(asker->doneFrame, asker->askedFrame);
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveASingleLoad) {
  LoadNow("Splash");
  GameObject* keeper = GameObject::Create("Keeper");
  GameObject* keeperChild = GameObject::Create("KeeperChild");
  keeperChild->transform()->SetParent(keeper->transform());
  engine::Object::DontDestroyOnLoad(keeperChild);  // takes its root along
  // These references turn false once their object is destroyed, which makes it possible to ask
  // about objects that may be gone.
  Ref<GameObject> keeperRef(keeper), childRef(keeperChild);
  Ref<GameObject> splashRoot(GameObject::Find("SplashRoot"));
  ASSERT_TRUE(splashRoot);

  LoadNow("Menu", LoadSceneMode::Additive);
  // Menu lived for exactly one frame, so its journal has one Update and one LateUpdate. The single
  // load then removes it before Update runs again, which is why OnDisable follows directly.
  LoadNow("Game");
  EXPECT_TRUE(keeperRef);
  EXPECT_TRUE(childRef);
  EXPECT_FALSE(splashRoot);
  EXPECT_FALSE(SceneManager::IsLoaded("Splash"));
  EXPECT_FALSE(SceneManager::IsLoaded("Menu"));
  EXPECT_EQ(journal_, (Journal{"menu.Awake", "menu.OnEnable", "menu.Start", "menu.Update", "menu.LateUpdate",
                               "menu.OnDisable", "menu.OnDestroy"}));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
  EXPECT_EQ(keeper->scene(), SceneManager::persistentScene());
  EXPECT_EQ(GameObject::Find("KeeperChild"), keeperChild);
  // The keeper's persistent scene is not part of the count.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneManagerTest, UnloadRunsOverFramesAndMovesTheActiveScene) {
  LoadNow("Splash");
  LoadNow("Menu", LoadSceneMode::Additive);
  LoadNow("Game", LoadSceneMode::Additive);
  // Making Game active first means that unloading Splash leaves the active scene alone; the later
  // unload of Game then forces a new choice.
  ASSERT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Game")));
  std::vector<std::string> unloaded;
  SceneManager::sceneUnloaded().Connect([&](Scene s) { unloaded.push_back(s.name()); });

  Scene splash = SceneManager::GetSceneByName("Splash");
  auto op = SceneManager::UnloadSceneAsync(splash);
  ASSERT_NE(op, nullptr);
  EXPECT_TRUE(splash.isLoaded());
  // The first frame takes the scene out of the loaded state, the second finishes the operation,
  // reports the unload and makes the handle invalid.
  engine_.StepFrame();
  EXPECT_FALSE(op->isDone());
  EXPECT_FALSE(splash.isLoaded());
  EXPECT_GT(op->progress(), 0.0f);
  engine_.StepFrame();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(unloaded, (std::vector<std::string>{"Splash"}));
  EXPECT_FALSE(splash.IsValid());
  EXPECT_EQ(splash.name(), "Splash");  // the handle still names its scene
  EXPECT_EQ(SceneManager::sceneCount(), 2);

  auto op2 = SceneManager::UnloadSceneAsync("Game");
  engine_.StepFrames(2);
  EXPECT_TRUE(op2->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
}

TEST_F(SceneManagerTest, RefusalsAreErrorLines) {
  engine::LogCapture capture;
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  // No scene called Splash is loaded at this point, so this is refused for another reason than the
  // same call after the load. The five refusals of this test make the five error lines counted
  // below.
  EXPECT_EQ(SceneManager::UnloadSceneAsync("Splash"), nullptr);
  LoadNow("Splash");
  EXPECT_EQ(SceneManager::UnloadSceneAsync("Splash"), nullptr);  // the last loaded scene
  EXPECT_FALSE(SceneManager::SetActiveScene(Scene()));
  EXPECT_FALSE(SceneManager::SetActiveScene(SceneManager::persistentScene()));
  EXPECT_EQ(capture.Count(engine::LogType::Error), 5u);
  EXPECT_TRUE(capture.Contains("Nowhere"));
  EXPECT_TRUE(SceneManager::IsLoaded("Splash"));
}

TEST_F(SceneManagerTest, FailedBuildLeavesNoSceneAndReportsWhy) {
  engine::LogCapture capture;
  LoadNow("Splash");
  auto slow = std::make_shared<SlowSource>();
  // Two steps put the failure in the second frame and give the last object the name Part2, which
  // the error text repeats.
  slow->steps = 2;
  slow->failAtEnd = true;
  slow->journal = &journal_;
  SceneManager::SetSceneSource(slow);
  auto op = SceneManager::LoadSceneAsync("Slow", LoadSceneMode::Single);
  engine_.StepFrames(3);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  EXPECT_EQ(op->error(), "bad object 'Part2'");
  EXPECT_FALSE(SceneManager::GetSceneByName("Slow").IsValid());
  EXPECT_TRUE(SceneManager::IsLoaded("Splash"));  // the single load never got to unload it
  // The parts were built but never activated, so throwing them away calls neither Awake nor
  // OnDestroy.
  EXPECT_TRUE(journal_.empty());
  EXPECT_TRUE(capture.Contains("Scene 'Slow' could not be loaded: bad object 'Part2'"));
}

TEST_F(SceneManagerTest, OperationsRunInOrderAndAHeldLoadBlocksLaterOnes) {
  LoadNow("Splash");
  auto menu = SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Additive);
  menu->SetAllowSceneActivation(false);
  auto game = SceneManager::LoadSceneAsync("Game", LoadSceneMode::Additive);
  // Menu is built but held, and Game waits behind it without having started, hence its progress of
  // 0 even after three frames.
  engine_.StepFrames(3);
  EXPECT_FALSE(menu->isDone());
  EXPECT_FALSE(game->isDone());
  EXPECT_FLOAT_EQ(game->progress(), 0.0f);
  menu->SetAllowSceneActivation(true);
  // Once Menu is released, one frame is enough for both: it activates, and the queue goes straight
  // on to build and activate Game. The scenes then stand in the order of the requests, after
  // Splash at 0.
  engine_.StepFrame();
  EXPECT_TRUE(menu->isDone());
  EXPECT_TRUE(game->isDone());
  EXPECT_EQ(SceneManager::GetSceneAt(1).name(), "Menu");
  EXPECT_EQ(SceneManager::GetSceneAt(2).name(), "Game");
}

TEST_F(SceneManagerTest, ObjectsCreatedWithoutAnySceneGoToAnUntitledScene) {
  Ref<GameObject> go(GameObject::Create("Loose"));
  EXPECT_TRUE(go->activeInHierarchy());
  EXPECT_EQ(go->scene().name(), "Untitled");
  LoadNow("Splash");
  EXPECT_FALSE(go);  // a single load unloads it like any other scene
}

TEST_F(SceneManagerTest, LoadByBuildIndex) {
  SceneManager::LoadScene(2);
  engine_.StepFrame();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
  EXPECT_EQ(SceneManager::GetSceneByBuildIndex(2), SceneManager::GetActiveScene());
  engine::LogCapture capture;
  // Only indices 0 to 2 exist here, so the request is refused with no operation and one error
  // line.
  EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
  EXPECT_EQ(capture.Count(engine::LogType::Error), 1u);
}

TEST_F(SceneManagerTest, ObjectsMadeWhileASingleLoadUnloadsLandInTheNewScene) {
  // Creates an object at the worst moment, while its own scene is being unloaded. The new object
  // must neither vanish with the old scene nor bring an extra one into being.
  struct Spawner : engine::Component {
    void OnDestroy() override { GameObject::Create("Leftover"); }
  };
  code_->Add("WithSpawner", [](Scene) { GameObject::Create("S")->AddComponent<Spawner>(); });
  LoadNow("WithSpawner");
  int activeChanges = 0;
  // Connected after the first load, so that only the change to Menu is counted. A stopover in
  // another scene during the switch would show as a second change.
  SceneManager::activeSceneChanged().Connect([&](Scene, Scene) { ++activeChanges; });
  LoadNow("Menu");
  GameObject* leftover = GameObject::Find("Leftover");
  ASSERT_NE(leftover, nullptr);
  EXPECT_EQ(leftover->scene().name(), "Menu");
  EXPECT_EQ(activeChanges, 1);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}
