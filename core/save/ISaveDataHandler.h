#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/save/SaveDataWrapper.h"
#include "core/save/SaveLayers.h"

namespace ZK::SaveSystem {

// The save contract between the save manager and whatever keeps player
// state: a key (unique among handlers), a version of the state's form, a
// dirty flag, and the state's text given and taken.
class ISaveDataHandler {
 public:
  virtual ~ISaveDataHandler() = default;

  virtual std::string SaveDataKey() const = 0;
  virtual std::int32_t SaveDataVersion() const = 0;
  virtual bool IsDirtySaveData() const = 0;
  virtual void SetIsDirtySaveData(bool dirty) = 0;
  virtual void CreateNewSaveData() = 0;
  // The state's saved text; absent when the handler is not dirty.
  virtual std::optional<std::string> GetSaveData() = 0;
  // Stored data at load; absent (or empty data) means none was stored.
  virtual void LoadSaveDataWrapper(const std::optional<SaveDataWrapper>& loaded) = 0;
  // The same when the save manager reloads.
  virtual void ReloadSaveDataWrapper(const std::optional<SaveDataWrapper>& loaded) = 0;
  // Where the record handed to the last load stopped reading; absent when it
  // read or none was stored. A handler that reports one runs on fresh state,
  // and the save manager keeps the stored text aside.
  virtual std::optional<SaveReadError> LastLoadError() const { return std::nullopt; }
};

// The state's side of the contract.
class IMarmoSaveData {
 public:
  virtual ~IMarmoSaveData() = default;
  virtual void Initialize(ISaveDataHandler* handler) = 0;
  virtual void SetDirty() = 0;
};

class SaveDataExtensions {
 public:
  // Absent unless the handler is dirty; the dirty flag stays set.
  static std::optional<SaveDataWrapper> GetSaveDataWrapper(ISaveDataHandler& handler);
  // Loads the record, or makes fresh state when there is none.
  static void CreateOrLoadSaveData(ISaveDataHandler& handler, const std::optional<SaveDataWrapper>& loaded);
};

}  // namespace ZK::SaveSystem
