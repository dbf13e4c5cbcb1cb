// Boots a core from asset files through a splash scene twice in one process,
// each time on a fresh asset database over the same data folder, as two runs
// of `game --headless --frames 60 --data-dir DIR` do. The core asset carries
// the shipped save settings, a service and an asset save handler of this test
// (the shipped core also names game assets, which this library cannot load);
// their saved states must survive the restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/RegisterCoreTypes.h"
#include "core/lifecycle/Core.h"
#include "core/lifecycle/CoreBehaviour.h"
#include "core/lifecycle/LifecycleTestSupport.h"
#include "core/save/AssetSaveHandler.h"
#include "core/save/SecureStorage.h"
#include "core/time/IUdpTransport.h"
#include "core/time/UnbiasedTime.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/SceneFileSource.h"
#include "engine/asset/TypeRegistration.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "support/OfflineTransport.h"

namespace lifecycletest {
namespace {

namespace fs = std::filesystem;
using ZK::NetworkTime::UnbiasedTime;

using testsupport::OfflineTransport;

// Counts the starts it has seen in its saved state.
class BootCounterService : public ZK::BaseMarmoService<CounterState, ServiceSettings> {
 public:
  template <class V>
  void Fields(V& v) {
    BaseMarmoService::Fields(v);
  }
  std::string ServiceKey() const override { return "BootCounter"; }
  void Initialize() override {
    BaseMarmoService::Initialize();
    ZK::Core::OnInitialized.AddListener({this, &BootCounterService::OnCoreInitialized});
  }
  void OnCoreInitialized() {
    countAtStart = state ? state->count : -1;
    if (!state) return;
    state->count += 1;
    state->SetDirty();
  }
  int countAtStart = -2;
};

// Feature state kept by an asset; a fresh one is written only after a change.
class BootRecordHandler : public ZK::SaveSystem::AssetSaveHandler<CounterState> {
 public:
  template <class V>
  void Fields(V& v) {
    AssetSaveHandler::Fields(v);
  }
  std::string SaveDataKey() const override { return "BootRecord"; }
  std::int32_t SaveDataVersion() const override { return 1; }
};

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// The asset folder of the test game: the shipped core's save settings and
// stack traces, with this test's service and handler.
fs::path WriteAssets(const fs::path& root) {
  const fs::path shipped = fs::path(FLIPRIDE_SOURCE_DIR) / "assets" / "core" / "Core.json";
  const nlohmann::json shippedCore = nlohmann::json::parse(std::ifstream(shipped));
  nlohmann::ordered_json core = {
      {"type", "Core"},
      {"serviceCreators", {"BootCounter"}},
      {"collections",
       {{"type", "CollectionsResource"},
        {"name", "CoreCollections"},
        {"collections", {{{"type", "SingletonAssetCollection"}, {"name", "SingletonAssets"}, {"assets", {}}}}}}},
      {"onInitialize",
       {{{"type", "CoreSaveUpgrade_4_0_0"}, {"name", "CoreSaveUpgrade_4_0_0"}},
        {{"type", "AssetSaveDataHandlers"}, {"name", "AssetSaveDataHandlers"}, {"objects", {"BootRecord"}}}}},
  };
  for (const char* field :
       {"editorStackTraceVerbosity", "androidStackTraceVerbosity", "iosStackTraceVerbosity", "save"}) {
    if (shippedCore.contains(field)) core[field] = shippedCore[field];
  }
  WriteFile(root / "core" / "Core.json", core.dump(2));
  WriteFile(root / "core" / "BootCounter.json", R"({ "type": "BootCounterService" })");
  WriteFile(root / "core" / "BootRecord.json", R"({ "type": "BootRecordHandler" })");
  WriteFile(root / "scenes" / "MarmoSplash.json", R"({
  "objects": [
    { "name": "Main Camera", "position": [0, 0, -10] },
    { "name": "Core", "components": [ { "type": "CoreBehaviour", "core": "Core" } ] }
  ]
})");
  return root;
}

struct RunResult {
  bool initialized = false;
  int serviceCountAtStart = -2;
  int recordCountAtStart = -2;
  ZK::InitializationState stateAfterQuit = ZK::InitializationState::NotInitialized;
};

RunResult RunGame(const fs::path& assets, int frames) {
  RunResult result;
  UnbiasedTime clock({}, UnbiasedTime::Environment{nullptr, std::make_shared<OfflineTransport>()});
  clock.Initialize();
  engine::TypeRegistry types;
  ZK::RegisterCoreTypes(types);
  types.RegisterAsset<BootCounterService>("BootCounterService");
  types.RegisterAsset<BootRecordHandler>("BootRecordHandler");
  engine::AssetDatabase db(types);
  if (!db.LoadFolder(assets)) {
    ADD_FAILURE() << "the assets did not load: " << (db.errors().empty() ? "" : db.errors().front());
    return result;
  }
  auto* core = db.Find<ZK::Core>("Core");
  auto* service = db.Find<BootCounterService>("BootCounter");
  auto* record = db.Find<BootRecordHandler>("BootRecord");
  if (!core || !service || !record) {
    ADD_FAILURE() << "the core, its service or its handler is missing";
    return result;
  }

  engine::HeadlessEngine engine;
  engine::SceneManager::SetSceneSource(
      std::make_shared<engine::SceneFileSource>(assets / "scenes", db, std::vector<std::string>{"MarmoSplash"}));
  engine::SceneManager::LoadScene("MarmoSplash");
  engine.StepUntil([&] { return core->IsInitialized(); }, frames);
  result.initialized = core->IsInitialized();
  if (!result.initialized) return result;
  EXPECT_EQ(core->TrustedTime(), &clock);
  EXPECT_NE(ZK::CoreBehaviour::Instance(), nullptr);
  result.serviceCountAtStart = service->countAtStart;
  if (CounterState* state = record->State()) {
    result.recordCountAtStart = state->count;
    state->count += 10;
    record->SetDirty();
  }
  engine.Run(frames);
  result.stateAfterQuit = core->State();
  EXPECT_EQ(record->State(), nullptr) << "the handler keeps its state after the core shut down";
  return result;
}

using CoreBootTest = CoreTest;

TEST_F(CoreBootTest, ACoreBootedFromFilesSavesAndLoadsItBackAfterARestart) {
  const fs::path assets = WriteAssets(folder_.path() / "assets");
  engine::LogCapture log;
  const RunResult first = RunGame(assets, 60);
  ASSERT_TRUE(first.initialized);
  EXPECT_EQ(first.serviceCountAtStart, 0);
  EXPECT_EQ(first.recordCountAtStart, 0);
  EXPECT_EQ(first.stateAfterQuit, ZK::InitializationState::ShutDown);
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0u);

  // What a new process (and `game save dump`) finds in the data folder: the
  // layered save with the core's version entry and both records.
  folder_.Reopen();
  {
    ZK::SaveSystem::SecureStorage store;
    store.Initialize();
    EXPECT_TRUE(store.HasSaveData());
    EXPECT_EQ(store.GetString("CoreVersion", ""), "1");
    for (const auto& [key, count] : {std::pair<std::string, int>{"BootCounter", 1}, {"BootRecord", 10}}) {
      ZK::SaveSystem::SaveDataWrapper record;
      ASSERT_TRUE(store.GetObject(key, record, ZK::SaveSystem::SaveDataWrapper{})) << key;
      EXPECT_EQ(record.version, 1) << key;
      CounterState state;
      ASSERT_TRUE(record.data && ZK::Serialization::SerializationUtility::TryDeserializeFromBase64(*record.data, state,
                                                                                                   false, nullptr))
          << key;
      EXPECT_EQ(state.count, count) << key;
    }
  }
  EXPECT_TRUE(fs::exists(folder_.path() / "save.key"));

  const RunResult second = RunGame(assets, 60);
  ASSERT_TRUE(second.initialized);
  EXPECT_EQ(second.serviceCountAtStart, 1);
  EXPECT_EQ(second.recordCountAtStart, 10);
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace lifecycletest
