#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "core/lifecycle/IMarmoService.h"
#include "core/lifecycle/ServiceCreator.h"
#include "core/log/DevLog.h"
#include "core/save/ISaveDataHandler.h"
#include "core/save/RecordReadError.h"
#include "core/save/SaveDataWrapper.h"
#include "core/save/SerializationUtility.h"
#include "engine/object/Ref.h"

namespace ZK {

// The service bases. A service is a configuration asset that is its own
// creator; the forms add, in turn:
//   BaseMarmoService<>                              the flag and the key
//   BaseMarmoService<TSettings>                     a settings asset
//   BaseMarmoService<TSaveData, TSettings>          saved state (a save handler)
//   BaseMarmoService<TSaveData, TSettings, TInstance>  a static Instance
// A service with state registers with the core's save manager in its
// Initialize(); its state arrives when the core loads the save, after every
// service's Initialize(), so work that needs it belongs in a Core::OnInitialized
// subscriber.
template <class... T>
class BaseMarmoService;

template <>
class BaseMarmoService<> : public ServiceCreator, public IMarmoService {
 public:
  std::shared_ptr<IMarmoService> CreateService() override;
  // The service's name; also the save key of a service with state.
  virtual std::string ServiceKey() const = 0;

  // The asset was loaded (or enabled).
  virtual void OnAssetEnabled() { isInitialized = false; }
  void OnLoaded() override { OnAssetEnabled(); }

  bool IsInitialized() const override { return isInitialized; }
  virtual void SetIsInitialized(bool value) { isInitialized = value; }
  // Overrides call this last.
  void Initialize() override { isInitialized = true; }
  void Disable() override { isInitialized = false; }

  template <class V>
  void Fields(V& v) {
    ServiceCreator::Fields(v);
  }

 protected:
  bool isInitialized = false;
};

template <class TSettings>
class BaseMarmoService<TSettings> : public BaseMarmoService<> {
 public:
  engine::Ref<TSettings> settings;

  TSettings* Settings() const { return settings.Get(); }
  void SetSettings(TSettings* value) { settings = value; }

  template <class V>
  void Fields(V& v) {
    BaseMarmoService<>::Fields(v);
    v("settings", settings);
  }
};

namespace detail {
// Registers a service's handler with the running core's save manager.
void RegisterWithRunningCore(SaveSystem::ISaveDataHandler& handler, const engine::Object* context);
}  // namespace detail

template <class TSaveData, class TSettings>
class BaseMarmoService<TSaveData, TSettings> : public BaseMarmoService<TSettings>, public SaveSystem::ISaveDataHandler {
 public:
  // Initialised, and the state is there.
  bool IsInitialized() const override { return this->isInitialized && state != nullptr; }
  void Initialize() override {
    detail::RegisterWithRunningCore(*this, this);
    BaseMarmoService<TSettings>::Initialize();
  }
  // Drops the state; the flag is left as it is.
  void Disable() override { state.reset(); }

  std::string SaveDataKey() const override { return this->ServiceKey(); }
  std::int32_t SaveDataVersion() const override { return ServiceSaveVersion(); }
  bool IsDirtySaveData() const override { return dirty_; }
  void SetIsDirtySaveData(bool dirty) override { dirty_ = dirty; }

  virtual std::int32_t ServiceSaveVersion() const { return 1; }

  // A fresh state is written at the next save.
  void CreateNewSaveData() override {
    state = std::make_unique<TSaveData>();
    state->Initialize(this);
    dirty_ = true;
  }

  std::optional<std::string> GetSaveData() override {
    if (!dirty_ || !state) return std::nullopt;
    return Serialization::SerializationUtility::SerializeToBase64(*state, false, nullptr);
  }

  // A stored text that gives no state leaves the service running on fresh
  // state (written at the next save; the save manager keeps the stored text
  // aside), never without state for the session.
  void LoadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) override {
    lastLoadError_.reset();
    if (!loaded || loaded->HasNoData()) {
      CreateNewSaveData();
      return;
    }
    const bool upgrading = loaded->version < SaveDataVersion();
    std::unique_ptr<TSaveData> read = upgrading ? HandleUpgrade(*loaded) : ReadStored(*loaded);
    if (!read) {
      lastLoadError_ = SaveSystem::RecordReadError<TSaveData>(loaded->data);
      DevLog::LogError(this, this->ServiceKey(), "Unable to deserialize save data! {0}; the record starts fresh",
                       lastLoadError_->Text());
      CreateNewSaveData();
      return;
    }
    dirty_ = upgrading;
    state = std::move(read);
    state->Initialize(this);
  }

  std::optional<SaveSystem::SaveReadError> LastLoadError() const override { return lastLoadError_; }

  // Converts an older stored form; a service that raises its version gives
  // its own step. The default reads the stored text unchanged, so a version
  // raised without a step keeps the player's data.
  virtual std::unique_ptr<TSaveData> HandleUpgrade(const SaveSystem::SaveDataWrapper& loaded) {
    return ReadStored(loaded);
  }

  void ReloadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) override {
    LoadSaveDataWrapper(loaded);
  }

  SaveSystem::ISaveDataHandler* SaveDataHandler() { return this; }

  template <class V>
  void Fields(V& v) {
    BaseMarmoService<TSettings>::Fields(v);
  }

 protected:
  // Absent until the save is loaded.
  std::unique_ptr<TSaveData> state;

 private:
  static std::unique_ptr<TSaveData> ReadStored(const SaveSystem::SaveDataWrapper& loaded) {
    auto read = std::make_unique<TSaveData>();
    if (!loaded.data ||
        !Serialization::SerializationUtility::TryDeserializeFromBase64(*loaded.data, *read, false, nullptr)) {
      return nullptr;
    }
    return read;
  }

  bool dirty_ = false;
  std::optional<SaveSystem::SaveReadError> lastLoadError_;
};

template <class TSaveData, class TSettings, class TInstance>
class BaseMarmoService<TSaveData, TSettings, TInstance> : public BaseMarmoService<TSaveData, TSettings> {
 public:
  ~BaseMarmoService() override { OnAssetDestroyed(); }

  static TInstance* Instance() { return instance_; }
  static bool HasInstance() { return hasInstance_; }

  void Initialize() override {
    auto* self = dynamic_cast<TInstance*>(this);
    if (!self) throw std::bad_cast();
    instance_ = self;
    owner_ = this;
    hasInstance_ = true;
    BaseMarmoService<TSaveData, TSettings>::Initialize();
  }

  // The asset is going away.
  virtual void OnAssetDestroyed() {
    if (owner_ != this) return;
    instance_ = nullptr;
    owner_ = nullptr;
    hasInstance_ = false;
  }

  template <class V>
  void Fields(V& v) {
    BaseMarmoService<TSaveData, TSettings>::Fields(v);
  }

 private:
  static inline TInstance* instance_ = nullptr;
  // The same object as instance_, compared by address: a destructor cannot
  // cast down to TInstance any more.
  static inline const BaseMarmoService* owner_ = nullptr;
  static inline bool hasInstance_ = false;
};

}  // namespace ZK
