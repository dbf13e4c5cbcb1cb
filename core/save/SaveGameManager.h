#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventAction.h"
#include "core/save/ISaveDataHandler.h"
#include "core/save/SaveDataWrapper.h"
#include "core/save/SecureStorage.h"
#include "engine/asset/Fields.h"

namespace ZK::SaveSystem {

// Between the save handlers and the save store: handlers register under
// their key, a load hands each its stored record (or fresh state), a save
// puts every dirty handler's record into the store and writes it. Also saves
// on a real-time autosave deadline. Held by the core asset, which configures
// it. Main thread only.
class SaveGameManager {
 public:
  static constexpr const char* LOG_CATEGORY = "SaveManager";
  static constexpr const char* SAVEKEY_CORE_VERSION = "CoreVersion";
  // Added to a record's key for the copy of a stored record that could not
  // be read.
  static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";
  static constexpr std::int32_t CurrentVersion = 1;
  // The deadline before the first load: never.
  static constexpr float kNever = std::numeric_limits<float>::max();

  // An event whose subscribers can be taken at one moment and called later.
  class Event : public EventAction {
   public:
    using Snapshot = ListenerList<>::Snapshot;
    Snapshot Subscribers() const { return notify.snapshot(); }
    static void Call(const Snapshot& subscribers) {
      if (!subscribers) return;
      for (const auto& callback : *subscribers) callback();
    }
  };

  // ---- configured ----
  SecureStorage secure;
  bool autoSaveEnabled = true;
  // Seconds of real time.
  float autoSaveInterval = 120.0f;

  // ---- run time ----
  // Saves are refused while false; true once the first load finished.
  bool EnableSaveGame = false;
  // The run-time autosave switch, taken from autoSaveEnabled at each start.
  bool AutoSaveEnabled = true;

  Event OnNewSaveCreated;
  Event OnLoaded;
  Event OnSaved;

  SaveGameManager() = default;
  SaveGameManager(const SaveGameManager&) = delete;
  SaveGameManager& operator=(const SaveGameManager&) = delete;

  template <class V>
  void Fields(V& v) {
    v("secure", secure);
    v("autoSaveEnabled", autoSaveEnabled);
    v("autoSaveInterval", autoSaveInterval, engine::FieldFlags::NonNegative);
  }

  // Start values, at every core start.
  void Initialize();

  // A handler replaces one of the same key in its place. Once the store is
  // loaded, the handler gets its record (or fresh state) at once. Refused
  // during Reload().
  void RegisterSaveGameHandler(ISaveDataHandler& handler);
  // Forgets the handler (a service object that goes away); false when it was
  // not registered.
  bool UnregisterSaveGameHandler(const ISaveDataHandler& handler);
  ISaveDataHandler* FindHandler(const std::string& key) const;
  const std::vector<std::pair<std::string, ISaveDataHandler*>>& DataHandlers() const { return dataHandlers; }

  // Reads the store and hands every handler its data, then raises OnLoaded
  // (a stored save existed) or OnNewSaveCreated. With skipReload, nothing
  // happens when the store is loaded already.
  void CreateOrLoadSaveData(bool skipReload);
  // Reads the store again and hands every handler its data through its
  // reload operation; raises nothing.
  void Reload();

  // Writes every dirty handler's record, "CoreVersion" and the store; true
  // when the store was written. A handler that throws is logged and skipped
  // (its stored entry stays), as is one that gives an empty text.
  bool SaveGame();
  // Once per frame; saves when the deadline has passed. Allocates nothing
  // while nothing is due.
  void HandleAutoSave();
  void RestartAutoSaveTimer();

  std::int32_t GetCoreVersion() const;
  void SetCoreVersion(std::int32_t version);

  void ClearSave();
  // Saves, then gives the stored text of the save.
  std::string ExportSaveData();
  // Replaces the stored save with the text and loads it. A text that is not a
  // readable save is refused (false, error line) and nothing changes.
  bool ImportSaveData(const std::string& data);

  // The store's shutdown step; saving stays refused until the next load.
  void OnShutdown();

  std::string PreferenceKey() const { return secure.PreferenceKey(); }
  float NextAutoSaveTime() const { return nextAutoSaveTime; }
  bool IsReloading() const { return isReloading; }

 private:
  // The stored record of key; absent when none is stored or when its entry
  // does not read (error then says where it stopped).
  std::optional<SaveDataWrapper> ReadRecord(const std::string& key, std::optional<SaveReadError>& error) const;
  // Hands the handler its record (through its reload operation when asked);
  // a record that cannot be read is kept aside and its handler starts fresh.
  void LoadHandler(ISaveDataHandler& handler, const std::string& key, bool reload);
  // Copies the stored entry of key to "<key>.unreadable" (or the first
  // "<key>.unreadable.N" that is free or holds the same text) and gives that
  // key.
  std::string KeepRecordAside(const std::string& key);
  static float Now();

  std::vector<std::pair<std::string, ISaveDataHandler*>> dataHandlers;
  bool isReloading = false;
  // While the load walks the handlers: the index it has reached. A handler
  // registered at or after it is loaded by the walk, not twice.
  std::optional<std::size_t> loadingIndex;
  float nextAutoSaveTime = kNever;
};

}  // namespace ZK::SaveSystem
