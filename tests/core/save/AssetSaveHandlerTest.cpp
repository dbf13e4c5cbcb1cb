/*
 * Follows save handlers kept in assets through their life: records are loaded into a state,
 * changed states become text again, and a core registers the handlers and shuts them down. The
 * first tests hand wrapped records straight to a handler; the later ones store a record,
 * initialize a core and read its store back after SaveGame. The dirty flag ties this together,
 * since a handler gives out text only while it is set. Singleton handlers also share their state
 * through a static instance, which goes at shutdown or with the asset that made it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/lifecycle/Core.h"
#include "core/lifecycle/LifecycleTestSupport.h"
#include "core/save/AssetSaveDataHandlers.h"
#include "core/save/AssetSaveHandler.h"
#include "core/save/SingletonObjectSaveHandler.h"
#include "engine/platform/Log.h"

namespace lifecycletest {
namespace {

using ZK::SaveSystem::AssetSaveHandler;
using ZK::SaveSystem::SaveDataWrapper;

class CounterHandler : public AssetSaveHandler<CounterState> {
 public:
  explicit CounterHandler(std::string key, std::int32_t version = 1) : key_(std::move(key)), version_(version) {
    SetName(key_ + "Handler");
  }
  std::string SaveDataKey() const override { return key_; }
  // Compared with the version stored in a record: a lower stored version sends the record through
  // HandleUpgrade.
  std::int32_t SaveDataVersion() const override { return version_; }

 private:
  std::string key_;
  std::int32_t version_;
};

class FailingUpgradeHandler : public CounterHandler {
 public:
  using CounterHandler::CounterHandler;
  // A null result means the upgrade failed; the handler then falls back to a fresh state and
  // reports a load error.
  std::unique_ptr<CounterState> HandleUpgrade(const SaveDataWrapper&) override { return nullptr; }
};

// Gives a state the text form that a record carries, so cases can be built without a handler.
std::string Data(const CounterState& state) {
  return ZK::Serialization::SerializationUtility::SerializeToBase64(state, false, nullptr);
}

TEST(AssetSaveHandlerTest, LoadingRecordsOfEachKind) {
  // Only a record older than its handler ends up dirty, because the upgraded state has to be
  // written back. A newer record, such as version 3 read by a version 2 handler, loads like an
  // equal one.
  const struct {
    const char* label;
    std::optional<SaveDataWrapper> record;
    std::int32_t handlerVersion;
    int expectedCount;  // -1: no state
    bool expectedDirty;
  } cases[] = {
      {"none stored", std::nullopt, 1, 0, false},
      {"white space", SaveDataWrapper(std::string(" \n\t"), 1), 1, 0, false},
      {"absent data", SaveDataWrapper(std::nullopt, 1), 1, 0, false},
      {"same version", SaveDataWrapper(Data(Counter(4)), 2), 2, 4, false},
      {"newer version", SaveDataWrapper(Data(Counter(5)), 3), 2, 5, false},
      {"older version", SaveDataWrapper(Data(Counter(6)), 1), 2, 6, true},
      {"unreadable", SaveDataWrapper(std::string("%%%"), 1), 1, -1, false},
  };
  for (const auto& c : cases) {
    CounterHandler handler("Counter", c.handlerVersion);
    // Set beforehand so that a load which clears the flag can be told from one which leaves it
    // alone; starting from false, the two would look the same.
    handler.SetIsDirtySaveData(true);
    engine::LogCapture log;
    handler.LoadSaveDataWrapper(c.record);
    if (c.expectedCount < 0) {
      // Fresh state, and the stored text is left for the save manager to
      // keep aside.
      ASSERT_NE(handler.State(), nullptr) << c.label;
      EXPECT_EQ(handler.State()->count, 0) << c.label;
      EXPECT_EQ(log.CountContaining("[GAME][CounterHandler] Unable to deserialize save data! Base64 layer"), 1u)
          << c.label;
      ASSERT_TRUE(handler.LastLoadError().has_value()) << c.label;
      EXPECT_EQ(handler.LastLoadError()->layer, ZK::SaveSystem::SaveLayer::Base64) << c.label;
    } else {
      EXPECT_FALSE(handler.LastLoadError().has_value()) << c.label;
      ASSERT_NE(handler.State(), nullptr) << c.label;
      EXPECT_EQ(handler.State()->count, c.expectedCount) << c.label;
      // The state needs this link back to its handler: calling SetDirty on the state has to reach
      // the asset that will be asked for the text.
      EXPECT_EQ(handler.State()->SaveDataHandler(), &handler) << c.label;
    }
    // A fresh asset state is written only after its first change.
    if (!c.record || c.record->HasNoData()) {
      EXPECT_TRUE(handler.IsDirtySaveData()) << c.label << ": a fresh state leaves the flag alone";
    } else {
      EXPECT_EQ(handler.IsDirtySaveData(), c.expectedDirty) << c.label;
    }
  }
}

TEST(AssetSaveHandlerTest, AFailedUpgradeLeavesTheHandlerClean) {
  FailingUpgradeHandler handler("Upgrade", 2);
  engine::LogCapture log;
  // The record has version 1 and the handler version 2, so loading goes through the failing
  // HandleUpgrade.
  handler.LoadSaveDataWrapper(SaveDataWrapper(Data(Counter(1)), 1));
  ASSERT_NE(handler.State(), nullptr);
  // The stored count was 1, so 0 shows that the state is fresh and not a half-upgraded one.
  EXPECT_EQ(handler.State()->count, 0);
  EXPECT_TRUE(handler.LastLoadError().has_value());
  // Staying clean matters here: a dirty fresh state would be offered for saving and could replace
  // the stored record that failed to upgrade.
  EXPECT_FALSE(handler.IsDirtySaveData());
  EXPECT_EQ(handler.GetSaveData(), std::nullopt);
  EXPECT_EQ(log.CountContaining("Unable to deserialize save data!"), 1u);
}

TEST(AssetSaveHandlerTest, GetSaveDataOnlyWhenDirty) {
  CounterHandler handler("Counter");
  handler.CreateNewSaveData();
  // Creating a state does not count as a change, so there is nothing to save yet.
  EXPECT_EQ(handler.GetSaveData(), std::nullopt);
  handler.State()->count = 12;
  handler.State()->SetDirty();
  const std::optional<std::string> text = handler.GetSaveData();
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->rfind("77u/", 0), 0u);  // Base64 of XML with its byte-order mark
  // A second handler reads the text, so the 12 can only have come through it and not from the
  // first handler's memory.
  CounterHandler other("Counter");
  other.LoadSaveDataWrapper(SaveDataWrapper(*text, 1));
  ASSERT_NE(other.State(), nullptr);
  EXPECT_EQ(other.State()->count, 12);
}

class AssetSaveDataHandlersTest : public CoreTest {};

TEST_F(AssetSaveDataHandlersTest, RegistersTheHandlersAtTheListenerStepAndShutsThemDown) {
  auto core = MakeCore();
  auto& stored = Own<CounterHandler>("Stored");
  auto& fresh = Own<CounterHandler>("Fresh");
  auto& handlers = Own<ZK::SaveSystem::AssetSaveDataHandlers>();
  // The empty slot lies between two filled ones to show that it is logged by its index, counted
  // from 0, and skipped, while the handler after it is still registered.
  handlers.objects = {engine::Ref<AssetSaveHandler<>>(&stored), nullptr, engine::Ref<AssetSaveHandler<>>(&fresh)};
  core->onInitialize = {engine::Ref<ZK::CoreInitialization::CoreInitializedEventListener>(&handlers)};
  // Has to be stored before Initialize, because the handlers load their records during that call.
  StoreRecord(*core, "Stored", Counter(21));

  engine::LogCapture log;
  core->Initialize();
  EXPECT_EQ(log.CountContaining("Save handler slot 1"), 1u);
  ASSERT_NE(stored.State(), nullptr);
  EXPECT_EQ(stored.State()->count, 21);
  ASSERT_NE(fresh.State(), nullptr);

  // A fresh asset state is not in the store until the feature marks it.
  ASSERT_TRUE(core->save.SaveGame());
  // The count of -1 stands for a key without a stored state; a saved fresh state would give 0.
  EXPECT_EQ(StoredState(*core, "Fresh").count, -1);
  fresh.State()->count = 2;
  // Marks the handler directly; the state's own SetDirty leads to the same flag.
  fresh.SetDirty();
  ASSERT_TRUE(core->save.SaveGame());
  EXPECT_EQ(StoredState(*core, "Fresh").count, 2);

  core->Shutdown();
  // Shutdown drops the states, so a pointer taken from State() earlier must not be used after it.
  EXPECT_EQ(stored.State(), nullptr);
  EXPECT_EQ(fresh.State(), nullptr);

  // A second start registers them again without piling up shutdown steps.
  core->Initialize();
  // The old state went at shutdown, so this 2 was read back from the store.
  EXPECT_EQ(fresh.State()->count, 2);
  // One listener after two starts; a second one would run the handlers' shutdown twice.
  EXPECT_EQ(core->OnShutdown.ListenerCount(), 1u);
  core->Shutdown();
}

// The static instance belongs to the base instantiated for CounterState, so handlers of this kind
// share one state even if their keys differ.
class SharedCounterHandler : public ZK::SaveSystem::SingletonObjectSaveHandler<CounterState> {
 public:
  explicit SharedCounterHandler(std::string key) : key_(std::move(key)) { SetName(key_ + "Handler"); }
  std::string SaveDataKey() const override { return key_; }
  std::int32_t SaveDataVersion() const override { return 1; }

 private:
  std::string key_;
};

TEST_F(AssetSaveDataHandlersTest, ASingletonHandlerKeepsItsStateWhereCodeReachesItWithoutTheAsset) {
  using Shared = ZK::SaveSystem::SingletonObjectSaveHandler<CounterState>;
  auto core = MakeCore();
  auto& shared = Own<SharedCounterHandler>("Shared");
  auto& handlers = Own<ZK::SaveSystem::AssetSaveDataHandlers>();
  handlers.objects = {engine::Ref<AssetSaveHandler<>>(&shared)};
  core->onInitialize = {engine::Ref<ZK::CoreInitialization::CoreInitializedEventListener>(&handlers)};
  StoreRecord(*core, "Shared", Counter(8));
  EXPECT_FALSE(Shared::IsReady());

  core->Initialize();
  ASSERT_TRUE(Shared::IsReady());
  // The static instance and the asset's state are one object, not copies, so a change through
  // either is seen by both.
  EXPECT_EQ(Shared::Instance(), shared.State());
  EXPECT_EQ(Shared::Instance()->count, 8);

  // A change made through the static instance marks the asset and is saved.
  Shared::Instance()->count = 9;
  Shared::Instance()->SetDirty();
  ASSERT_TRUE(core->save.SaveGame());
  EXPECT_EQ(StoredState(*core, "Shared").count, 9);

  core->Shutdown();
  EXPECT_FALSE(Shared::IsReady());
}

TEST(SingletonObjectSaveHandlerTest, TheStateGoesWithTheAssetThatMadeIt) {
  using Shared = ZK::SaveSystem::SingletonObjectSaveHandler<CounterState>;
  {
    SharedCounterHandler handler("Shared");
    handler.CreateNewSaveData();
    ASSERT_TRUE(Shared::IsReady());
    // Another asset of the type reads the same state and leaves it alone when it goes.
    {
      // This handler has not created the state, so its destruction must leave the instance in
      // place; only the handler that made it takes it away.
      SharedCounterHandler other("Shared");
      EXPECT_EQ(other.State(), handler.State());
    }
    EXPECT_TRUE(Shared::IsReady());
  }
  // No state is left behind pointing at a handler that no longer exists.
  EXPECT_FALSE(Shared::IsReady());
}

}  // namespace
}  // namespace lifecycletest
