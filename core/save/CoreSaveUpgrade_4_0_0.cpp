/*
 * Runs the migration as load, convert, save, delete. The conversion writes each record to the
 * secure store and passes it to its handler, if one is registered; its result, together with that
 * of the save, decides whether the old preference value may go.
 */
#include "core/save/CoreSaveUpgrade_4_0_0.h"

#include "core/lifecycle/Core.h"
#include "core/log/DevLog.h"
#include "core/save/JSONStorage.h"
#include "core/save/SaveGameManager.h"
#include "core/save/SerializationUtility.h"
#include "engine/prefs/PlayerPrefs.h"

namespace ZK::SaveSystem {

using engine::PlayerPrefs;

void CoreSaveUpgrade_4_0_0::OnInitialize(Core& core) {
  saveGameManager = &core.save;
  HandleSaveGameMigration();
}

void CoreSaveUpgrade_4_0_0::HandleSaveGameMigration() {
  if (!saveGameManager) return;
  saveGameManager->CreateOrLoadSaveData(true);
  if (saveGameManager->GetCoreVersion() > 0) return;
  // The result is kept for later instead of returning at once, so the records that could be read
  // are saved even when others failed.
  const bool readWhole = ConvertFromJSONStringDictionary(OLD_SAVE_KEY);
  // The old value goes only once its records are stored for good.
  if (saveGameManager->SaveGame() && readWhole) {
    PlayerPrefs::DeleteKey(OLD_SAVE_KEY);
    PlayerPrefs::Save();
  }
}

bool CoreSaveUpgrade_4_0_0::ConvertFromJSONStringDictionary(const std::string& key) {
  const std::string json = PlayerPrefs::GetString(key, "");
  if (json.empty()) return false;
  const std::optional<JSONStorage::StringDictionary> old = JSONStorage::DeserializeStringDictionary(json);
  int failures = 0;
  JSONStorage::WrapperDictionary records;
  // When parsing failed, records stays empty, the loop does nothing and the error branch below is
  // taken.
  if (old) records = JSONStorage::ConvertToWrapperDictionary(*old, &failures);
  for (const auto& [entryKey, record] : records) {
    // A null record holds nothing to carry over.
    if (!record) continue;
    const std::string text = Serialization::SerializationUtility::SerializeToBase64(*record, false, nullptr);
    if (text.empty()) {
      // One record that does not serialize is skipped without stopping the rest, but the count
      // makes the method return false, which keeps the old value.
      ++failures;
      continue;
    }
    saveGameManager->secure.SetString(entryKey, text);
    if (ISaveDataHandler* handler = saveGameManager->FindHandler(entryKey)) {
      SaveDataExtensions::CreateOrLoadSaveData(*handler, record);
    }
  }
  if (!old || failures > 0) {
    DevLog::LogError(JSONStorage::LOG_CATEGORY,
                     "The old save under '{0}' could not be read completely; it is kept as it is", key);
    return false;
  }
  return true;
}

}  // namespace ZK::SaveSystem
