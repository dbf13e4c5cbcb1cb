#pragma once

// Fixture pieces of the core lifecycle tests: a journal of what happened in
// which order, a private data folder, a recording service with saved state,
// and a core asset made in code.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/collections/BaseAssetCollection.h"
#include "core/collections/CollectionsResource.h"
#include "core/lifecycle/BaseMarmoService.h"
#include "core/lifecycle/Core.h"
#include "core/lifecycle/CoreInitializedEventListener.h"
#include "core/save/MarmoSaveData.h"
#include "core/save/SecureStorage.h"
#include "core/save/SerializationUtility.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/TempDataFolder.h"

namespace lifecycletest {

// What happened, in order.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> entries;
  return entries;
}
inline void Note(std::string entry) { Journal().push_back(std::move(entry)); }

// A fresh data folder per test.
struct TempDataFolder : testsupport::TempDataFolder {
  TempDataFolder() : testsupport::TempDataFolder("lifecycle") {}
};

// Saved state of the test services.
struct CounterState : ZK::SaveSystem::MarmoSaveData {
  static constexpr const char* XmlName = "CounterState";
  std::int32_t count = 0;
  std::string note;

  template <class V>
  void Fields(V& v) {
    MarmoSaveData::Fields(v);
    v("count", count);
    v("note", note);
  }
};

class ServiceSettings : public engine::Asset {
 public:
  template <class V>
  void Fields(V&) {}
};

// A service with saved state that notes its steps in the journal.
class RecordingService : public ZK::BaseMarmoService<CounterState, ServiceSettings> {
 public:
  explicit RecordingService(std::string key = "Recording") : key_(std::move(key)) { SetName(key_); }

  std::string ServiceKey() const override { return key_; }
  std::int32_t ServiceSaveVersion() const override { return version; }

  std::shared_ptr<ZK::IMarmoService> CreateService() override {
    Note("create:" + key_);
    if (onCreate) onCreate();
    return BaseMarmoService::CreateService();
  }
  void Initialize() override {
    Note("init:" + key_);
    stateDuringInitialize = state != nullptr;
    stackTraceDuringInitialize = engine::Debug::GetStackTraceLogType(engine::LogType::Error);
    if (onInitialize) onInitialize();
    if (throwOnInitialize) throw std::runtime_error("broken settings");
    BaseMarmoService::Initialize();
  }
  void LoadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) override {
    BaseMarmoService::LoadSaveDataWrapper(loaded);
    Note("load:" + key_ + "=" + (state ? std::to_string(state->count) : std::string("none")));
    stackTraceDuringLoad = engine::Debug::GetStackTraceLogType(engine::LogType::Error);
  }
  void CreateNewSaveData() override {
    BaseMarmoService::CreateNewSaveData();
    Note("new:" + key_);
    stackTraceDuringLoad = engine::Debug::GetStackTraceLogType(engine::LogType::Error);
  }
  void Disable() override {
    Note("disable:" + key_);
    if (onDisable) onDisable();
    BaseMarmoService::Disable();
  }

  CounterState* State() const { return state.get(); }

  std::int32_t version = 1;
  bool throwOnInitialize = false;
  bool stateDuringInitialize = true;
  engine::StackTraceLogType stackTraceDuringInitialize = engine::StackTraceLogType::None;
  engine::StackTraceLogType stackTraceDuringLoad = engine::StackTraceLogType::None;
  std::function<void()> onCreate;
  std::function<void()> onInitialize;
  std::function<void()> onDisable;

 private:
  std::string key_;
};

class RecordingCollection : public ZK::BaseAssetCollection {
 public:
  void Initialize() override { Note("collections:" + name()); }
};

class RecordingListener : public ZK::CoreInitialization::CoreInitializedEventListener {
 public:
  explicit RecordingListener(std::string label) : label_(std::move(label)) { SetName(label_); }
  void OnInitialize(ZK::Core& core) override {
    Note("listener:" + label_ + (core.State() == ZK::InitializationState::Initializing ? "" : "(wrong state)"));
    if (onInitialize) onInitialize(core);
  }
  std::function<void(ZK::Core&)> onInitialize;

 private:
  std::string label_;
};

// A core asset made in code whose store writes plain (unencrypted) text, so
// tests read it back without keys.
inline std::unique_ptr<ZK::Core> MakeCore(const std::string& name = "TestCore") {
  auto core = std::make_unique<ZK::Core>();
  core->SetName(name);
  core->save.secure.encrypted = false;
  return core;
}

// The store as a new process would read it, with the settings of `core`.
inline std::unique_ptr<ZK::SaveSystem::SecureStorage> ReadStore(const ZK::Core& core) {
  auto store = std::make_unique<ZK::SaveSystem::SecureStorage>();
  store->compressed = core.save.secure.compressed;
  store->encrypted = core.save.secure.encrypted;
  store->preferenceKey = core.save.secure.preferenceKey;
  store->Initialize();
  return store;
}

// Puts a record for `key` into the store that `core` reads.
inline void StoreRecord(const ZK::Core& core, const std::string& key, const CounterState& state,
                        std::int32_t version = 1) {
  auto store = ReadStore(core);
  ZK::SaveSystem::SaveDataWrapper record(
      ZK::Serialization::SerializationUtility::SerializeToBase64(state, false, nullptr), version);
  store->SetObject(key, record);
  ASSERT_TRUE(store->Save(true));
}

inline CounterState Counter(std::int32_t count, std::string note = {}) {
  CounterState s;
  s.count = count;
  s.note = std::move(note);
  return s;
}

// The stored state of `key`, read back; count -1 when there is none.
inline CounterState StoredState(const ZK::Core& core, const std::string& key) {
  auto store = ReadStore(core);
  ZK::SaveSystem::SaveDataWrapper record;
  CounterState state;
  state.count = -1;
  if (!store->GetObject(key, record, ZK::SaveSystem::SaveDataWrapper{}) || !record.data) return state;
  ZK::Serialization::SerializationUtility::TryDeserializeFromBase64(*record.data, state, false, nullptr);
  return state;
}

// Leaves the process as a test found it: no running core, no pending
// subscribers, an empty journal, default stack traces.
class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Journal().clear();
    ZK::Core::OnInitialized.Clear();
    for (auto level : kLevels) saved_[static_cast<int>(level)] = engine::Debug::GetStackTraceLogType(level);
  }
  void TearDown() override {
    if (ZK::Core* running = ZK::Core::Instance()) running->Shutdown();
    ZK::Core::OnInitialized.Clear();
    for (auto level : kLevels) engine::Debug::SetStackTraceLogType(level, saved_[static_cast<int>(level)]);
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  }

  // Assets that outlive the test body, so the shutdown in TearDown still
  // finds the services it disables.
  template <class T, class... Args>
  T& Own(Args&&... args) {
    auto asset = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *asset;
    owned_.push_back(std::move(asset));
    return ref;
  }

  std::vector<std::unique_ptr<engine::Asset>> owned_;
  static constexpr engine::LogType kLevels[] = {engine::LogType::Error, engine::LogType::Assert,
                                                engine::LogType::Warning, engine::LogType::Log,
                                                engine::LogType::Exception};
  engine::StackTraceLogType saved_[5] = {};
  TempDataFolder folder_;
};

}  // namespace lifecycletest
