/*
 * Checks what makes a running core write its save: pause, focus loss, quit and the autosave
 * deadline, and what a restart or a failing save leaves behind. Some tests spawn a core object
 * whose behaviour starts the core, others start the core directly. The fixture keeps two counts,
 * one raised by the core's saved event and one by the preference store's write hook, because a
 * shutdown can write the file without a saved event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/lifecycle/Core.h"
#include "core/lifecycle/CoreBehaviour.h"
#include "core/lifecycle/IRestartable.h"
#include "core/lifecycle/LifecycleTestSupport.h"
#include "core/time/ITrustedTime.h"
#include "engine/loop/Engine.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

namespace lifecycletest {
namespace {

using ZK::Core;
using ZK::InitializationState;

// Answers one fixed moment with high confidence and ignores requests, so the core's time can be
// compared for equality.
class FixedClock : public ZK::NetworkTime::ITrustedTime {
 public:
  void Initialize() override {}
  ZK::DateTime UtcNow() const override { return now; }
  bool ConfidenceIsHigh() const override { return true; }
  ZK::EventAction& OnTimeUpdated() override { return updated_; }
  ZK::EventAction& OnTimeRequestFailed() override { return failed_; }
  void RequestTime() override {}

  ZK::DateTime now = ZK::DateTime(2024, 5, 1, 12, 0, 0, ZK::DateTimeKind::Utc);

 private:
  ZK::EventAction updated_;
  ZK::EventAction failed_;
};

class TestCoreBehaviour : public ZK::CoreBehaviour {
 public:
  template <class V>
  void Fields(V& v) {
    CoreBehaviour::Fields(v);
  }
  static inline FixedClock clock;

 protected:
  ZK::NetworkTime::ITrustedTime* GetTrustedTime() override { return &clock; }
};

class CoreSaveTriggersTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    core_->serviceCreators = {engine::Ref<ZK::ServiceCreator>(&service_)};
    core_->save.OnSaved.AddListener(ZK::Callback<>::From([this] { ++saves_; }));
    // The hook sits in the process-wide store and captures this, so TearDown must take it out
    // before the fixture goes. Counting a single stage makes one file write count once.
    engine::PlayerPrefs::store().SetSaveHookForTests([this](engine::PreferenceStore::SaveStage stage) {
      if (stage == engine::PreferenceStore::SaveStage::TempWritten) ++fileWrites_;
      return true;
    });
  }
  void TearDown() override {
    engine::PlayerPrefs::store().SetSaveHookForTests(nullptr);
    CoreTest::TearDown();
  }

  // A core object made the way a scene makes it: fields first, then created.
  TestCoreBehaviour* SpawnCoreObject(const std::string& name = "Core") {
    engine::GameObject* go = engine::GameObject::Create(name);
    // AddComponent on an active object starts the behaviour at once, when core would still be
    // null; the test without a core asset relies on that. Here the start waits for
    // SetActive(true).
    go->SetActive(false);
    auto* behaviour = go->AddComponent<TestCoreBehaviour>();
    behaviour->core = core_.get();
    go->SetActive(true);
    return behaviour;
  }

  std::unique_ptr<Core> core_ = MakeCore();
  RecordingService service_{"Counter"};
  int saves_ = 0;
  int fileWrites_ = 0;
};

TEST_F(CoreSaveTriggersTest, TheBehaviourStartsTheCoreOnceWithItsClockAndPersists) {
  engine::HeadlessEngine engine;
  TestCoreBehaviour* first = SpawnCoreObject();
  EXPECT_EQ(ZK::CoreBehaviour::Instance(), first);
  EXPECT_TRUE(core_->IsInitialized());
  EXPECT_EQ(core_->TrustedTime(), &TestCoreBehaviour::clock);
  EXPECT_TRUE(core_->TimeConfidenceHigh());
  EXPECT_EQ(core_->CurrentTimeUtc(), TestCoreBehaviour::clock.now);
  EXPECT_EQ(first->gameObject()->scene(), engine::SceneManager::persistentScene());

  // The same scene loaded again brings a second core object: it removes
  // itself and the core is not started again.
  Journal().clear();
  // Held as a Ref because the object is gone after the next frame: a Ref then tests false, where a
  // raw pointer would dangle.
  engine::Ref<engine::GameObject> second = SpawnCoreObject("Core (2)")->gameObject();
  engine.StepFrame();
  EXPECT_FALSE(second);
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(ZK::CoreBehaviour::Instance(), first);
}

TEST_F(CoreSaveTriggersTest, WithoutACoreAssetTheBehaviourDoesNothing) {
  engine::HeadlessEngine engine;
  engine::LogCapture log;
  engine::GameObject* go = engine::GameObject::Create("Core");
  // The object is already active, so the missing core is reported inside AddComponent, and the
  // later callbacks run with a null core.
  auto* behaviour = go->AddComponent<TestCoreBehaviour>();
  EXPECT_EQ(log.CountContaining("[GAME][Core] No Core asset has been set on the CoreBehaviour!"), 1u);
  EXPECT_EQ(ZK::CoreBehaviour::Instance(), nullptr);
  behaviour->OnApplicationPause(true);
  behaviour->OnApplicationQuit();
  engine.StepFrame();
  EXPECT_EQ(Core::Instance(), nullptr);
}

TEST_F(CoreSaveTriggersTest, PauseFocusAndQuitSaveOnlyWhenLeaving) {
  engine::HeadlessEngine engine;
  TestCoreBehaviour* behaviour = SpawnCoreObject();
  engine.StepFrame();
  ASSERT_EQ(saves_, 0);

  behaviour->OnApplicationPause(false);
  behaviour->OnApplicationFocus(true);
  EXPECT_EQ(saves_, 0);
  EXPECT_EQ(fileWrites_, 0);

  // Pause and focus loss each save on their own, even when nothing changed in between: saves_ goes
  // from 0 to 1 to 2.
  behaviour->OnApplicationPause(true);
  EXPECT_EQ(saves_, 1);
  behaviour->OnApplicationFocus(false);
  EXPECT_EQ(saves_, 2);

  // Quit: one full save, then the shutdown, which writes nothing more as
  // nothing changed after that save.
  fileWrites_ = 0;
  behaviour->OnApplicationQuit();
  EXPECT_EQ(saves_, 3);
  EXPECT_EQ(fileWrites_, 1);  // the save value and its slot preference together
  EXPECT_EQ(core_->State(), InitializationState::ShutDown);
  // StoredState answers -1 when there is no record, so 0 proves that the fresh state reached the
  // store.
  EXPECT_EQ(StoredState(*core_, "Counter").count, 0);
  EXPECT_EQ(ReadStore(*core_)->GetString("CoreVersion", ""), "1");
}

TEST_F(CoreSaveTriggersTest, ShutdownWritesAgainWhenTheStoreChangedAfterTheLastSave) {
  engine::HeadlessEngine engine;
  TestCoreBehaviour* behaviour = SpawnCoreObject();
  // Runs inside the shutdown, after the quit's own save. The order is save (saves_ 1, fileWrites_
  // 1), disable, SetInt, then the shutdown's write (fileWrites_ 2), which raises no saved event.
  service_.onDisable = [this] { core_->save.secure.SetInt("LateValue", 5); };
  fileWrites_ = 0;
  behaviour->OnApplicationQuit();
  EXPECT_EQ(saves_, 1);
  EXPECT_EQ(fileWrites_, 2);  // the quit's save, then the shutdown's
  EXPECT_EQ(ReadStore(*core_)->GetInt("LateValue", 0), 5);
}

TEST_F(CoreSaveTriggersTest, TheEngineQuitPathSavesForFocusPauseAndQuit) {
  {
    // The inner scope ends the engine before the checks, so they see what is left after both the
    // run and the engine's destruction.
    engine::HeadlessEngine engine;
    SpawnCoreObject();
    engine.Run(10);
  }
  EXPECT_EQ(saves_, 3);
  EXPECT_EQ(core_->State(), InitializationState::ShutDown);
  EXPECT_EQ(ZK::CoreBehaviour::Instance(), nullptr);
}

TEST_F(CoreSaveTriggersTest, AutosaveRunsOnTheFirstFrameAfterTheDeadline) {
  std::vector<float> at;
  engine::HeadlessEngine engine(0.5);
  engine.StepSeconds(10.0);
  ASSERT_FLOAT_EQ(engine::Time::realtimeSinceStartup(), 10.0f);
  SpawnCoreObject();  // the save loads at 10 s
  core_->save.OnSaved.AddListener(ZK::Callback<>::From([&] { at.push_back(engine::Time::realtimeSinceStartup()); }));

  // Loading at 10 s puts the deadline at 130 s, so the frame at 130.5 saves. That moves the
  // deadline to 250.5; the frame at exactly 250.5 is not past it, and 251.0 saves.
  engine.StepSeconds(241.0);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_FLOAT_EQ(at[0], 130.5f);  // 130.0 is not past the deadline
  EXPECT_FLOAT_EQ(at[1], 251.0f);  // 120 s after the previous save

  // Any save moves the deadline.
  at.clear();
  // Entry 0 is this save, made at 251 s. The deadline becomes 371, so the frame at 371.5 gives
  // entry 1, within the 121 seconds stepped.
  core_->Save();
  const float manual = engine::Time::realtimeSinceStartup();
  engine.StepSeconds(121.0);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_FLOAT_EQ(at[1], manual + 120.5f);
}

TEST_F(CoreSaveTriggersTest, WithAutosaveSwitchedOffOnlyTheApplicationSaves) {
  core_->save.autoSaveEnabled = false;
  engine::HeadlessEngine engine(1.0);
  TestCoreBehaviour* behaviour = SpawnCoreObject();
  engine.StepSeconds(400.0);
  EXPECT_EQ(saves_, 0);
  behaviour->OnApplicationPause(true);
  EXPECT_EQ(saves_, 1);
}

TEST_F(CoreSaveTriggersTest, ASaveThatThrowsIsLoggedAndSwallowed) {
  engine::HeadlessEngine engine;
  TestCoreBehaviour* behaviour = SpawnCoreObject();
  // Drop the store's entries behind the manager's back: writing then throws.
  core_->save.secure.OnShutdown();
  engine::LogCapture log;
  EXPECT_NO_THROW(behaviour->OnApplicationPause(true));
  EXPECT_EQ(log.Count(engine::LogType::Exception), 1u);
  EXPECT_EQ(saves_, 0);
  core_->save.secure.Initialize();
}

class RestartingService : public RecordingService, public ZK::IRestartable {
 public:
  using RecordingService::RecordingService;
  void Restart() override { Note("restart:" + ServiceKey()); }
  void ReloadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) override {
    // Thrown before the base call, so the service's old state is left untouched.
    if (throwOnReload) throw std::runtime_error("reload failed");
    RecordingService::ReloadSaveDataWrapper(loaded);
  }
  bool throwOnReload = false;
};

TEST_F(CoreSaveTriggersTest, RestartReloadsEveryHandlerFromTheStore) {
  int loadedEvents = 0;
  auto& restartable = Own<RestartingService>("Restartable");
  core_->serviceCreators.push_back(engine::Ref<ZK::ServiceCreator>(&restartable));
  core_->Initialize();
  // Both listeners are added after the start, so they would count events of the restart alone, and
  // it raises neither.
  core_->save.OnLoaded.AddListener(ZK::Callback<>::From([&] { ++loadedEvents; }));
  core_->save.OnNewSaveCreated.AddListener(ZK::Callback<>::From([&] { ++loadedEvents; }));
  // Written through a separate store while the core's own state still holds 0, so 41 can only come
  // from reading the stored data again.
  StoreRecord(*core_, "Counter", Counter(41));
  Journal().clear();

  Core::Restart();
  // Counter is not restartable, so it has no restart note. Restartable has no record, so a new
  // state with count 0 is made before its load is noted.
  const std::vector<std::string> expected = {"restart:Restartable", "load:Counter=41", "new:Restartable",
                                             "load:Restartable=0"};
  EXPECT_EQ(Journal(), expected);
  EXPECT_EQ(loadedEvents, 0);
  EXPECT_EQ(core_->State(), InitializationState::Initialized);
  EXPECT_TRUE(core_->save.EnableSaveGame);
}

TEST_F(CoreSaveTriggersTest, ARestartWhoseReloadThrowsStillSwitchesSavingBackOn) {
  auto& broken = Own<RestartingService>("Broken");
  broken.throwOnReload = true;
  core_->serviceCreators.push_back(engine::Ref<ZK::ServiceCreator>(&broken));
  core_->Initialize();

  engine::LogCapture log;
  // Saving is off while the restart reloads, so an exception must leave neither saving off nor the
  // reloading flag set. It is logged instead of reaching the caller.
  EXPECT_NO_THROW(Core::Restart());
  EXPECT_EQ(log.Count(engine::LogType::Exception), 1u);
  EXPECT_TRUE(log.Contains("reload failed"));
  EXPECT_EQ(core_->State(), InitializationState::Initialized);
  EXPECT_TRUE(core_->save.EnableSaveGame);
  EXPECT_FALSE(core_->save.IsReloading());

  core_->Save();
  EXPECT_EQ(saves_, 1);
  auto& late = Own<RecordingService>("Late");
  core_->save.RegisterSaveGameHandler(late);
  EXPECT_NE(core_->save.FindHandler("Late"), nullptr);
}

TEST_F(CoreSaveTriggersTest, SavingIsRefusedOutsideTheInitializedState) {
  core_->Save();  // never started
  core_->Initialize();
  core_->Shutdown();
  core_->Save();
  // The save manager refuses too when it is asked directly, not just through the core.
  EXPECT_FALSE(core_->save.SaveGame());
  EXPECT_EQ(saves_, 0);
}

}  // namespace
}  // namespace lifecycletest
