/*
 * Moves records between the registered handlers and the secure store. A load initialises the store
 * and gives each handler its decoded record in list order; a save walks the same list, encodes
 * what the dirty handlers give and writes the store once at the end. loadingIndex and isReloading
 * tell RegisterSaveGameHandler which walk is under way, and SaveGame refuses to run while
 * EnableSaveGame is false. Handlers are held as plain pointers and not owned, so each must be
 * unregistered before it is destroyed.
 */
#include "core/save/SaveGameManager.h"

#include <algorithm>
#include <exception>

#include "core/log/DevLog.h"
#include "core/save/SerializationUtility.h"
#include "engine/loop/Time.h"
#include "engine/prefs/PlayerPrefs.h"

namespace ZK::SaveSystem {

using engine::PlayerPrefs;
using Serialization::SerializationUtility;

namespace {

// Clears a flag however the scope is left.
class FlagGuard {
 public:
  explicit FlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
  // The flag ends as false, not at its earlier value, so guards on one flag must not be nested.
  ~FlagGuard() { flag_ = false; }
  FlagGuard(const FlagGuard&) = delete;
  FlagGuard& operator=(const FlagGuard&) = delete;

 private:
  bool& flag_;
};

}  // namespace

float SaveGameManager::Now() { return engine::Time::realtimeSinceStartup(); }

void SaveGameManager::Initialize() {
  isReloading = false;
  AutoSaveEnabled = autoSaveEnabled;
}

std::optional<SaveDataWrapper> SaveGameManager::ReadRecord(const std::string& key,
                                                           std::optional<SaveReadError>& error) const {
  const std::string entry = secure.GetString(key, "");
  // A missing entry and an empty one both arrive as "" and count as nothing stored. error stays
  // unset for them, which is how LoadHandler tells them from a damaged entry.
  if (entry.empty()) return std::nullopt;
  SaveDataWrapper record;
  SaveReadError failure;
  if (SerializationUtility::TryDeserializeFromBase64(entry, record, false, nullptr, &failure)) return record;
  error = failure;
  return std::nullopt;
}

void SaveGameManager::LoadHandler(ISaveDataHandler& handler, const std::string& key, bool reload) {
  std::optional<SaveReadError> wrapperError;
  std::optional<SaveDataWrapper> record = ReadRecord(key, wrapperError);
  // An entry that is no record goes to the handler as its data, so that the
  // handler's own unreadable-record path decides its fresh state (and that
  // no new player's gift is paid).
  if (wrapperError) record = SaveDataWrapper(secure.GetString(key, ""), handler.SaveDataVersion());
  // On a reload an absent record is still passed to the handler; on a load it leads to
  // CreateNewSaveData instead.
  if (reload) {
    handler.ReloadSaveDataWrapper(record);
  } else {
    SaveDataExtensions::CreateOrLoadSaveData(handler, record);
  }
  if (!wrapperError && !handler.LastLoadError()) return;
  // The copy has to exist before the next save, which may overwrite the entry under key with the
  // fresh state.
  const std::string aside = KeepRecordAside(key);
  // A handler that reports the fault has said so in its own line.
  if (!handler.LastLoadError()) {
    DevLog::LogError(LOG_CATEGORY,
                     "The record '{0}' cannot be read ({1}); kept aside as '{2}', the record starts fresh", key,
                     wrapperError->Text(), aside);
  }
}

std::string SaveGameManager::KeepRecordAside(const std::string& key) {
  const std::string entry = secure.GetString(key, "");
  std::string aside = key + UNREADABLE_SUFFIX;
  // For key "Shop" with "Shop.unreadable" holding a different text, the loop tries
  // "Shop.unreadable.2", then ".3". Stopping at an equal text means that loading the same damaged
  // entry again adds no second copy.
  for (int n = 2; secure.HasKey(aside) && secure.GetString(aside, "") != entry; ++n) {
    aside = key + UNREADABLE_SUFFIX + "." + std::to_string(n);
  }
  if (!secure.HasKey(aside)) secure.SetString(aside, entry);
  return aside;
}

void SaveGameManager::RegisterSaveGameHandler(ISaveDataHandler& handler) {
  const std::string key = handler.SaveDataKey();
  if (isReloading) {
    DevLog::LogError(key, "RegisterSaveGameHandler not allowed to be called during Reload / ReloadSaveData");
    return;
  }
  auto it = std::find_if(dataHandlers.begin(), dataHandlers.end(), [&](const auto& e) { return e.first == key; });
  std::size_t index = dataHandlers.size();
  if (it != dataHandlers.end()) {
    // Keeping the old position keeps the load and save order.
    it->second = &handler;
    index = static_cast<std::size_t>(it - dataHandlers.begin());
  } else {
    dataHandlers.emplace_back(key, &handler);
  }
  // With the walk at index 1, a new handler at index 3 returns here and is loaded when the walk
  // arrives. A replacement at index 0 or 1 is loaded below, because the walk does not come back to
  // it.
  if (loadingIndex && index > *loadingIndex) return;
  if (secure.IsInitialized()) LoadHandler(handler, key, false);
}

bool SaveGameManager::UnregisterSaveGameHandler(const ISaveDataHandler& handler) {
  // Matched by address, not key, so a handler that was already replaced cannot remove its
  // replacement.
  auto it = std::find_if(dataHandlers.begin(), dataHandlers.end(), [&](const auto& e) { return e.second == &handler; });
  if (it == dataHandlers.end()) return false;
  dataHandlers.erase(it);
  return true;
}

ISaveDataHandler* SaveGameManager::FindHandler(const std::string& key) const {
  for (const auto& [k, handler] : dataHandlers) {
    if (k == key) return handler;
  }
  return nullptr;
}

void SaveGameManager::CreateOrLoadSaveData(bool skipReload) {
  if (skipReload && secure.IsInitialized()) return;
  // Chosen, with its subscribers, before any handler runs.
  const Event::Snapshot subscribers =
      PlayerPrefs::HasKey(secure.PreferenceKey()) ? OnLoaded.Subscribers() : OnNewSaveCreated.Subscribers();
  secure.Initialize();
  // By index: a handler's load may register another handler, which this walk
  // then loads when it gets there.
  struct WalkGuard {
    std::optional<std::size_t>& index;
    ~WalkGuard() { index.reset(); }
  } walk{loadingIndex};
  for (std::size_t i = 0; i < dataHandlers.size(); ++i) {
    loadingIndex = i;
    LoadHandler(*dataHandlers[i].second, dataHandlers[i].first, false);
  }
  // Reset before the subscribers run, so that a handler they register is loaded at once and not
  // left to a walk that is over. The guard covers a handler that throws.
  loadingIndex.reset();
  EnableSaveGame = true;
  if (AutoSaveEnabled) nextAutoSaveTime = Now() + autoSaveInterval;
  // Saving is enabled by now, so a subscriber may call SaveGame.
  Event::Call(subscribers);
}

void SaveGameManager::Reload() {
  DevLog::Log(LOG_CATEGORY, "Reloading");
  secure.Load();
  // Cleared also when a handler throws, so registrations work again after a
  // failed reload.
  FlagGuard reloading(isReloading);
  for (std::size_t i = 0; i < dataHandlers.size(); ++i) {
    const std::string key = dataHandlers[i].first;
    DevLog::Log(LOG_CATEGORY, "Loading " + key);
    LoadHandler(*dataHandlers[i].second, key, true);
  }
}

bool SaveGameManager::SaveGame() {
  if (!EnableSaveGame) {
    DevLog::LogWarning(LOG_CATEGORY, "SaveData called while disabled, ignoring");
    return false;
  }
  std::string debug;
  for (std::size_t i = 0; i < dataHandlers.size(); ++i) {
    // Held by value, so it stays valid if the handler's call changes the list.
    const std::string key = dataHandlers[i].first;
    std::optional<SaveDataWrapper> record;
    try {
      record = SaveDataExtensions::GetSaveDataWrapper(*dataHandlers[i].second);
    } catch (const std::exception& e) {
      DevLog::LogException(LOG_CATEGORY, e);
      continue;
    }
    // No record means the handler is not dirty, no data that it had nothing to give; the stored
    // entry stays as it is in both cases.
    if (!record || !record->data) continue;
    if (IsBlankText(*record->data)) {
      DevLog::LogError(LOG_CATEGORY, "Save data of '{0}' is empty; its stored entry is kept", key);
      continue;
    }
    const std::string text = SerializationUtility::SerializeToBase64(*record, false, nullptr);
    if (text.empty()) {
      DevLog::LogError(LOG_CATEGORY, "The record of '{0}' could not be written; its stored entry is kept", key);
      continue;
    }
    debug += "Update SaveData for '" + key + "',\n";
    secure.SetString(key, text);
  }
  DevLog::Log(LOG_CATEGORY, debug);
  SetCoreVersion(CurrentVersion);
  // Moved before the write, so a failed write is tried again after a full interval and not on the
  // next frame. At 10 seconds with the default interval, the next save is due after 130.
  if (AutoSaveEnabled) nextAutoSaveTime = Now() + autoSaveInterval;
  if (!secure.Save(true)) return false;
  OnSaved.Raise();
  return true;
}

void SaveGameManager::HandleAutoSave() {
  // The deadline starts at the largest float, so nothing is due until a load, a save or
  // RestartAutoSaveTimer sets a real one.
  if (AutoSaveEnabled && Now() > nextAutoSaveTime) SaveGame();
}

void SaveGameManager::RestartAutoSaveTimer() {
  if (AutoSaveEnabled) nextAutoSaveTime = Now() + autoSaveInterval;
}

// 0 means that no version was stored, since SaveGame writes CurrentVersion, which is 1.
std::int32_t SaveGameManager::GetCoreVersion() const { return secure.GetInt(SAVEKEY_CORE_VERSION, 0); }

void SaveGameManager::SetCoreVersion(std::int32_t version) { secure.SetInt(SAVEKEY_CORE_VERSION, version); }

void SaveGameManager::ClearSave() { secure.ClearSave(); }

std::string SaveGameManager::ExportSaveData() {
  // If saving is refused, the text returned below is the one stored earlier, or empty when there
  // is none.
  SaveGame();
  return PlayerPrefs::GetString(secure.PreferenceKey(), "");
}

bool SaveGameManager::ImportSaveData(const std::string& data) {
  SecureStorage::Dictionary entries;
  bool partial = false;
  // The decoded entries are thrown away; this is a trial run that must come before the stored text
  // is replaced.
  if (IsBlankText(data) || !secure.Decode(data, entries, partial)) {
    DevLog::LogError(LOG_CATEGORY, "ImportSaveData: the text is not a save this store can read; nothing was imported");
    return false;
  }
  PlayerPrefs::SetString(secure.PreferenceKey(), data);
  // Passing true would return early on a store that is already initialised, and the handlers would
  // keep their old state.
  CreateOrLoadSaveData(false);
  return true;
}

void SaveGameManager::OnShutdown() {
  secure.OnShutdown();
  // The store's entries are gone until the next load.
  EnableSaveGame = false;
}

}  // namespace ZK::SaveSystem
