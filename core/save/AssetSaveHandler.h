#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/log/DevLog.h"
#include "core/save/ISaveDataHandler.h"
#include "core/save/RecordReadError.h"
#include "core/save/SaveDataWrapper.h"
#include "core/save/SerializationUtility.h"
#include "engine/asset/Asset.h"

namespace ZK::SaveSystem {

// AssetSaveHandler<>: a save handler that is a configuration asset, holding
// state of a feature rather than a service; registered by
// AssetSaveDataHandlers when the core starts and shut down with it.
//
// AssetSaveHandler<TStateClass>: the implementation for one state type (a
// MarmoSaveData record). A fresh state is written only after its first
// change; an older stored version is read back through HandleUpgrade (by
// default unchanged) and written again in its new form at the next save.
template <class... TStateClass>
class AssetSaveHandler;

template <>
class AssetSaveHandler<> : public engine::Asset, public ISaveDataHandler {
 public:
  bool IsDirtySaveData() const override { return isDirtySaveData_; }
  void SetIsDirtySaveData(bool dirty) override { isDirtySaveData_ = dirty; }
  // Drops the state (the core shuts down).
  virtual void Shutdown() = 0;

  template <class V>
  void Fields(V&) {}

 private:
  bool isDirtySaveData_ = false;
};

template <class TStateClass>
class AssetSaveHandler<TStateClass> : public AssetSaveHandler<> {
 public:
  using StateClass = TStateClass;

  // Absent before the save is loaded and after shutdown.
  virtual TStateClass* State() const { return state_.get(); }
  virtual void SetState(std::unique_ptr<TStateClass> state) { state_ = std::move(state); }

  void SetDirty() { SetIsDirtySaveData(true); }

  void CreateNewSaveData() override {
    auto fresh = std::make_unique<TStateClass>();
    fresh->Initialize(this);
    SetState(std::move(fresh));
  }

  std::optional<std::string> GetSaveData() override {
    if (!IsDirtySaveData() || !State()) return std::nullopt;
    return Serialize();
  }

  // A stored text that gives no state leaves the handler on fresh state, not
  // dirty, so the stored text stays until the feature changes something.
  void LoadSaveDataWrapper(const std::optional<SaveDataWrapper>& loaded) override {
    lastLoadError_.reset();
    if (!loaded || loaded->HasNoData()) {
      CreateNewSaveData();
      return;
    }
    const bool upgrading = loaded->version < SaveDataVersion();
    std::unique_ptr<TStateClass> state = upgrading ? HandleUpgrade(*loaded) : Deserialize(*loaded->data);
    SetIsDirtySaveData(upgrading && state != nullptr);
    if (!state) {
      lastLoadError_ = RecordReadError<TStateClass>(loaded->data);
      DevLog::LogError(this, name(), "Unable to deserialize save data! {0}; the record starts fresh",
                       lastLoadError_->Text());
      CreateNewSaveData();
      return;
    }
    state->Initialize(this);
    SetState(std::move(state));
  }

  std::optional<SaveReadError> LastLoadError() const override { return lastLoadError_; }

  void ReloadSaveDataWrapper(const std::optional<SaveDataWrapper>& loaded) override { LoadSaveDataWrapper(loaded); }

  void Shutdown() override { SetState(nullptr); }

  // The state's saved text: Base64 of its XML; empty when it cannot be
  // written.
  virtual std::string Serialize() const {
    const TStateClass* state = State();
    if (!state) return {};
    return Serialization::SerializationUtility::SerializeToBase64(*state, false, nullptr);
  }
  // Null when the text does not read as a TStateClass.
  virtual std::unique_ptr<TStateClass> Deserialize(const std::string& data) const {
    auto state = std::make_unique<TStateClass>();
    if (!Serialization::SerializationUtility::TryDeserializeFromBase64(data, *state, false, nullptr)) {
      return nullptr;
    }
    return state;
  }
  // Reads an older form; by default the stored text unchanged.
  virtual std::unique_ptr<TStateClass> HandleUpgrade(const SaveDataWrapper& loaded) {
    return loaded.data ? Deserialize(*loaded.data) : nullptr;
  }

  template <class V>
  void Fields(V& v) {
    AssetSaveHandler<>::Fields(v);
  }

 private:
  std::unique_ptr<TStateClass> state_;
  std::optional<SaveReadError> lastLoadError_;
};

}  // namespace ZK::SaveSystem
