// Boots the shipped core asset through the shipped splash scene twice in one
// process, each time on a fresh asset database over the same data folder, as
// two runs of `game --headless --data-dir DIR` do; a small service of this
// test rides along to show that its saved state survives the restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/RegisterCoreTypes.h"
#include "core/lifecycle/Core.h"
#include "core/lifecycle/CoreBehaviour.h"
#include "core/lifecycle/LifecycleTestSupport.h"
#include "core/save/SecureStorage.h"
#include "core/time/IUdpTransport.h"
#include "core/time/UnbiasedTime.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/SceneFileSource.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"

namespace lifecycletest {
namespace {

namespace fs = std::filesystem;
using ZK::NetworkTime::UnbiasedTime;

// No network in tests: every look-up fails at once.
class OfflineTransport : public ZK::NetworkTime::IUdpTransport {
 public:
  std::optional<std::vector<ZK::NetworkTime::IpAddress>> Resolve(const std::string&,
                                                                 const engine::CancellationToken&) override {
    return std::nullopt;
  }
  ZK::NetworkTime::UdpDatagram Exchange(const ZK::NetworkTime::IpEndPoint&, std::span<const std::uint8_t>,
                                        std::size_t, std::chrono::milliseconds,
                                        const engine::CancellationToken&) override {
    throw ZK::NetworkTime::NetworkError("offline");
  }
};

// Counts the starts it has seen in its saved state.
class BootCounterService : public ZK::BaseMarmoService<CounterState, ServiceSettings> {
 public:
  std::string ServiceKey() const override { return "BootCounter"; }
  void Initialize() override {
    BaseMarmoService::Initialize();
    ZK::Core::OnInitialized.AddListener({this, &BootCounterService::OnCoreInitialized});
  }
  void OnCoreInitialized() {
    countAtStart = state ? state->count : -1;
    state->count += 1;
    state->SetDirty();
  }
  int countAtStart = -2;
};

struct RunResult {
  int countAtStart = -2;
  bool initialized = false;
  ZK::InitializationState stateAfterQuit = ZK::InitializationState::NotInitialized;
};

RunResult RunGame(int frames) {
  const fs::path assets = fs::path(FLIPRIDE_SOURCE_DIR) / "assets";
  RunResult result;
  UnbiasedTime clock({}, UnbiasedTime::Environment{nullptr, std::make_shared<OfflineTransport>()});
  clock.Initialize();
  {
    engine::TypeRegistry types;
    ZK::RegisterCoreTypes(types);
    engine::AssetDatabase db(types);
    if (!db.LoadFolder(assets / "core")) {
      ADD_FAILURE() << "the core assets did not load: " << (db.errors().empty() ? "" : db.errors().front());
      return result;
    }
    auto* core = db.Find<ZK::Core>("Core");
    if (!core) {
      ADD_FAILURE() << "no asset named Core in assets/core";
      return result;
    }
    auto service = std::make_unique<BootCounterService>();
    service->SetName("BootCounter");
    core->serviceCreators.push_back(engine::Ref<ZK::ServiceCreator>(service.get()));

    engine::HeadlessEngine engine;
    engine::SceneManager::SetSceneSource(std::make_shared<engine::SceneFileSource>(
        assets / "scenes", db, std::vector<std::string>{"MarmoSplash"}));
    engine::SceneManager::LoadScene("MarmoSplash");
    engine.StepUntil([&] { return core->IsInitialized(); }, frames);
    result.initialized = core->IsInitialized();
    EXPECT_EQ(core->TrustedTime(), &clock);
    EXPECT_NE(ZK::CoreBehaviour::Instance(), nullptr);
    engine.Run(frames);
    result.countAtStart = service->countAtStart;
    result.stateAfterQuit = core->State();
  }
  return result;
}

using CoreBootTest = CoreTest;

TEST_F(CoreBootTest, TheShippedCoreBootsSavesAndLoadsItBackAfterARestart) {
  engine::LogCapture log;
  const RunResult first = RunGame(60);
  ASSERT_TRUE(first.initialized);
  EXPECT_EQ(first.countAtStart, 0);
  EXPECT_EQ(first.stateAfterQuit, ZK::InitializationState::ShutDown);
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0u);

  // What a new process finds in the data folder: the layered save, with the
  // core's version entry and the service's record.
  folder_.Reopen();
  {
    ZK::SaveSystem::SecureStorage store;
    store.Initialize();
    EXPECT_TRUE(store.HasSaveData());
    EXPECT_EQ(store.GetString("CoreVersion", ""), "1");
    ZK::SaveSystem::SaveDataWrapper record;
    ASSERT_TRUE(store.GetObject("BootCounter", record, ZK::SaveSystem::SaveDataWrapper{}));
    EXPECT_EQ(record.version, 1);
    CounterState state;
    ASSERT_TRUE(ZK::Serialization::SerializationUtility::TryDeserializeFromBase64(*record.data, state, false,
                                                                                   nullptr));
    EXPECT_EQ(state.count, 1);
  }
  EXPECT_TRUE(fs::exists(folder_.path() / "save.key"));

  const RunResult second = RunGame(60);
  ASSERT_TRUE(second.initialized);
  EXPECT_EQ(second.countAtStart, 1);
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace lifecycletest
