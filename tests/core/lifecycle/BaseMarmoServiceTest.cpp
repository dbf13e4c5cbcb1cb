/*
 * Runs services through a core's start, save and shutdown and checks where their state comes from:
 * read back from the store, upgraded or made fresh. Most tests write a record, initialize the
 * core, look at the state and its dirty flag, then save and read the store again. The flag decides
 * whether a save writes the state. Unreadable and blank records, disabling a service and the
 * static instance have tests of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/lifecycle/BaseMarmoService.h"
#include "core/lifecycle/Core.h"
#include "core/lifecycle/LifecycleTestSupport.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace lifecycletest {
namespace {

using ZK::Core;

class BaseMarmoServiceTest : public CoreTest {
 protected:
  // Appends to the core's list, so two calls give a core with two services. Call it before the
  // core's Initialize, which is when the state arrives.
  RecordingService& AddService(const std::string& key) {
    auto& service = Own<RecordingService>(key);
    core_->serviceCreators.push_back(engine::Ref<ZK::ServiceCreator>(&service));
    return service;
  }
  // Made with the fixture, before the test body runs. Tests that go through several cores make
  // their own with MakeCore.
  std::unique_ptr<Core> core_ = MakeCore();
};

TEST_F(BaseMarmoServiceTest, StateArrivesAfterInitializeAndBeforeTheSubscribers) {
  auto& service = AddService("Counter");
  bool presentInSubscriber = false;
  service.onCreate = [&] {
    // Looks at the state from inside a subscriber, because a check after Initialize returns could
    // not tell whether the state was there in time.
    Core::OnInitialized.AddListener(ZK::Callback<>::From([&] { presentInSubscriber = service.State() != nullptr; }));
  };
  StoreRecord(*core_, "Counter", Counter(3, "kept"));
  core_->Initialize();
  EXPECT_FALSE(service.stateDuringInitialize);
  EXPECT_TRUE(presentInSubscriber);
  ASSERT_NE(service.State(), nullptr);
  EXPECT_EQ(service.State()->note, "kept");
  EXPECT_EQ(service.State()->SaveDataHandler(), &service);
  EXPECT_FALSE(service.IsDirtySaveData());
  EXPECT_TRUE(service.IsInitialized());
}

TEST_F(BaseMarmoServiceTest, FreshStateIsWrittenAtTheFirstSaveAndLoadedStateOnlyAfterAChange) {
  auto& fresh = AddService("Fresh");
  auto& loaded = AddService("Loaded");
  StoreRecord(*core_, "Loaded", Counter(5));
  core_->Initialize();
  // Fresh had no record, so it starts dirty and the first save writes its count of 0. Loaded
  // matches its record and starts clean.
  EXPECT_TRUE(fresh.IsDirtySaveData());
  EXPECT_FALSE(loaded.IsDirtySaveData());

  loaded.State()->count = 6;  // changed without SetDirty: not written
  ASSERT_TRUE(core_->save.SaveGame());
  EXPECT_EQ(StoredState(*core_, "Fresh").count, 0);
  EXPECT_EQ(StoredState(*core_, "Loaded").count, 5);

  loaded.State()->SetDirty();
  ASSERT_TRUE(core_->save.SaveGame());
  EXPECT_EQ(StoredState(*core_, "Loaded").count, 6);
  // A save does not clear the flag.
  EXPECT_TRUE(loaded.IsDirtySaveData());
}

TEST_F(BaseMarmoServiceTest, StoredVersionsAtOrAboveTheServiceVersionAreReadBackClean) {
  // 2 equals the service's version and 3 lies above it. Both count as current, so neither marks
  // the state as changed. The number also serves as the stored count.
  for (int stored : {2, 3}) {
    auto core = MakeCore("Core" + std::to_string(stored));
    auto& service = Own<RecordingService>("Versioned");
    service.version = 2;
    core->serviceCreators = {engine::Ref<ZK::ServiceCreator>(&service)};
    StoreRecord(*core, "Versioned", Counter(stored), stored);
    core->Initialize();
    ASSERT_NE(service.State(), nullptr) << stored;
    EXPECT_EQ(service.State()->count, stored);
    EXPECT_FALSE(service.IsDirtySaveData());
    core->Shutdown();
  }
}

TEST_F(BaseMarmoServiceTest, AnOlderVersionWithoutAnUpgradeStepIsReadBackAndWrittenInTheNewVersion) {
  auto& service = AddService("Old");
  // The record below has version 1, so it is older than the service. Without an upgrade step its
  // data is taken as it is, and the flag is set so that the next save stores it under version 2.
  service.version = 2;
  StoreRecord(*core_, "Old", Counter(9, "precious"), 1);
  engine::LogCapture log;
  core_->Initialize();
  EXPECT_EQ(log.CountContaining("Unable to deserialize"), 0u);
  ASSERT_NE(service.State(), nullptr);
  EXPECT_TRUE(service.IsInitialized());
  EXPECT_EQ(service.State()->count, 9);
  EXPECT_TRUE(service.IsDirtySaveData());

  ASSERT_TRUE(core_->save.SaveGame());
  const CounterState stored = StoredState(*core_, "Old");
  EXPECT_EQ(stored.count, 9);
  EXPECT_EQ(stored.note, "precious");
  // StoredState gives the state alone; the version is kept in the record around it, so the record
  // is read directly.
  ZK::SaveSystem::SaveDataWrapper record;
  ASSERT_TRUE(ReadStore(*core_)->GetObject("Old", record, ZK::SaveSystem::SaveDataWrapper{}));
  EXPECT_EQ(record.version, 2);
}

// Replaces a stored state by one that owes nothing to the old data, so the test can tell an
// upgrade from a plain read.
class UpgradingService : public RecordingService {
 public:
  using RecordingService::RecordingService;
  std::unique_ptr<CounterState> HandleUpgrade(const ZK::SaveSystem::SaveDataWrapper& loaded) override {
    auto upgraded = std::make_unique<CounterState>();
    // For a record of version 1 this gives 101, which shows that the step ran and was handed the
    // version from the store.
    upgraded->count = 100 + loaded.version;
    upgraded->note = "upgraded";
    return upgraded;
  }
};

TEST_F(BaseMarmoServiceTest, AnUpgradedStateIsWrittenBackInItsNewForm) {
  auto& service = Own<UpgradingService>("Upgrading");
  service.version = 3;
  core_->serviceCreators = {engine::Ref<ZK::ServiceCreator>(&service)};
  StoreRecord(*core_, "Upgrading", Counter(1), 1);
  core_->Initialize();
  ASSERT_NE(service.State(), nullptr);
  EXPECT_EQ(service.State()->count, 101);
  // The upgraded state differs from what is stored, so it has to be dirty or the save below would
  // leave the old record in place.
  EXPECT_TRUE(service.IsDirtySaveData());
  ASSERT_TRUE(core_->save.SaveGame());

  auto store = ReadStore(*core_);
  ZK::SaveSystem::SaveDataWrapper record;
  ASSERT_TRUE(store->GetObject("Upgrading", record, ZK::SaveSystem::SaveDataWrapper{}));
  EXPECT_EQ(record.version, 3);
  EXPECT_EQ(StoredState(*core_, "Upgrading").note, "upgraded");
}

// Each way a stored entry can fail: the entry itself (the record wrapper)
// or the state text inside it, at its Base64 or its XML layer.
TEST_F(BaseMarmoServiceTest, ARecordThatCannotBeReadIsKeptAsideAndOnlyThatServiceStartsFresh) {
  // Puts a given text into a record that is itself readable, so the failure is met one level
  // deeper, in the state text.
  const auto wrapper = [](const std::string& data) {
    return ZK::Serialization::SerializationUtility::SerializeToBase64(ZK::SaveSystem::SaveDataWrapper(data, 1), false,
                                                                      nullptr);
  };
  const struct {
    const char* label;
    std::string entry;
    const char* line;
  } cases[] = {
      {"entry not Base64", "not base64 at all!", "[GAME][Broken] Unable to deserialize save data! Base64 layer"},
      {"entry not a record", "PGE+PC9hPg==", "[GAME][Broken] Unable to deserialize save data! XML layer"},
      {"state not Base64", wrapper("%%%"), "[GAME][Broken] Unable to deserialize save data! Base64 layer"},
      {"state not the record's XML", wrapper("PGE+PC9hPg=="),
       "[GAME][Broken] Unable to deserialize save data! XML layer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Preferences are static and outlive a core, so they are emptied to keep one case from finding
    // entries of the case before.
    engine::PlayerPrefs::DeleteAll();
    auto core = MakeCore(std::string("Core ") + c.label);
    auto& broken = Own<RecordingService>("Broken");
    auto& kept = Own<RecordingService>("Kept");
    // Kept is listed after Broken, which lets the test show that a failed load does not stop the
    // other service from getting its state.
    core->serviceCreators = {engine::Ref<ZK::ServiceCreator>(&broken), engine::Ref<ZK::ServiceCreator>(&kept)};
    StoreRecord(*core, "Kept", Counter(7, "kept"));
    {
      auto store = ReadStore(*core);
      // Written as a raw string, because the bad text has to take the place of the whole record.
      // The block ends this store before the core starts.
      store->SetString("Broken", c.entry);
      ASSERT_TRUE(store->Save(true));
    }
    engine::LogCapture log;
    core->Initialize();
    // One line names the service and one line has the expected text, so the failure is reported
    // once.
    EXPECT_EQ(log.CountContaining("Broken"), 1u);
    EXPECT_EQ(log.CountContaining(c.line), 1u);
    // The service runs on fresh state rather than without state.
    EXPECT_TRUE(broken.IsInitialized());
    EXPECT_EQ(broken.State()->count, 0);
    EXPECT_EQ(kept.State()->note, "kept");

    ASSERT_TRUE(core->save.SaveGame());
    auto store = ReadStore(*core);
    // The unreadable text survives unchanged under a second key, because the save has put the
    // fresh state under the service's own key.
    EXPECT_EQ(store->GetString("Broken.unreadable", ""), c.entry);
    EXPECT_EQ(StoredState(*core, "Broken").count, 0);
    EXPECT_EQ(StoredState(*core, "Kept").note, "kept");
    core->Shutdown();
  }
}

TEST_F(BaseMarmoServiceTest, ABlankRecordCountsAsNothingStored) {
  auto& blank = AddService("Blank");
  {
    auto store = ReadStore(*core_);
    // The record is readable but its state text is just whitespace. That is no failure: nothing is
    // logged or set aside, and the service gets a fresh, dirty state.
    store->SetObject("Blank", ZK::SaveSystem::SaveDataWrapper(std::string(" \t\n "), 1));
    ASSERT_TRUE(store->Save(true));
  }
  engine::LogCapture log;
  core_->Initialize();
  ASSERT_NE(blank.State(), nullptr);
  EXPECT_TRUE(blank.IsDirtySaveData());
  EXPECT_EQ(log.CountContaining("Blank"), 0u);
  EXPECT_FALSE(ReadStore(*core_)->HasKey("Blank.unreadable"));
}

TEST_F(BaseMarmoServiceTest, DisableDropsTheStateButNotTheFlag) {
  auto& service = AddService("Counter");
  core_->Initialize();
  service.Disable();
  EXPECT_EQ(service.State(), nullptr);
  EXPECT_FALSE(service.IsInitialized());
  // A new state alone makes the service count as initialized again, with no second Initialize.
  service.CreateNewSaveData();
  EXPECT_TRUE(service.IsInitialized());
}

// Passes itself as the third template argument; the test below uses its static instance functions.
class SingleService : public ZK::BaseMarmoService<CounterState, ServiceSettings, SingleService> {
 public:
  std::string ServiceKey() const override { return "Single"; }
};

TEST_F(BaseMarmoServiceTest, TheInstanceIsSetByInitializeAndClearedWhenTheAssetGoes) {
  EXPECT_FALSE(SingleService::HasInstance());
  {
    // Held in this block and not through Own, so the service is destroyed at the end of the block
    // while the test can still look at the instance.
    auto service = std::make_unique<SingleService>();
    core_->serviceCreators = {engine::Ref<ZK::ServiceCreator>(service.get())};
    // Creating the service and listing it in the core is not enough; the instance appears with
    // Initialize.
    EXPECT_EQ(SingleService::Instance(), nullptr);
    core_->Initialize();
    EXPECT_EQ(SingleService::Instance(), service.get());
    EXPECT_TRUE(SingleService::HasInstance());
    core_->Shutdown();
    // Destroying another asset of the type leaves the instance alone.
    { SingleService unrelated; }
    // Neither the shutdown nor the end of the other object cleared it; that takes the destruction
    // of the very service it points to.
    EXPECT_EQ(SingleService::Instance(), service.get());
  }
  EXPECT_EQ(SingleService::Instance(), nullptr);
  EXPECT_FALSE(SingleService::HasInstance());
}

}  // namespace
}  // namespace lifecycletest
