/*
 * Forwards key-value calls to the static PlayerPrefs store, so the object has no state of its own
 * and every instance sees the same values. The setters do not call Save, which is left to the
 * caller.
 */
#include "core/save/PreferenceStoreController.h"

#include "engine/prefs/PlayerPrefs.h"

namespace ZK::SaveSystem {

using engine::PlayerPrefs;

// The argument has no effect here; the result is that of PlayerPrefs::Save.
bool PreferenceStoreController::Save(bool) { return PlayerPrefs::Save(); }

// Not limited to keys set through this class: SaveGameManager keeps its save text in PlayerPrefs
// too.
void PreferenceStoreController::DeleteAll() { PlayerPrefs::DeleteAll(); }

void PreferenceStoreController::DeleteKey(const std::string& key) { PlayerPrefs::DeleteKey(key); }

float PreferenceStoreController::GetFloat(const std::string& key, float defaultValue) const {
  return PlayerPrefs::GetFloat(key, defaultValue);
}

std::int32_t PreferenceStoreController::GetInt(const std::string& key, std::int32_t defaultValue) const {
  return PlayerPrefs::GetInt(key, defaultValue);
}

std::string PreferenceStoreController::GetString(const std::string& key, const std::string& defaultValue) const {
  return PlayerPrefs::GetString(key, defaultValue);
}

bool PreferenceStoreController::HasKey(const std::string& key) const { return PlayerPrefs::HasKey(key); }

void PreferenceStoreController::SetFloat(const std::string& key, float value) { PlayerPrefs::SetFloat(key, value); }

void PreferenceStoreController::SetInt(const std::string& key, std::int32_t value) { PlayerPrefs::SetInt(key, value); }

void PreferenceStoreController::SetString(const std::string& key, const std::string& value) {
  PlayerPrefs::SetString(key, value);
}

}  // namespace ZK::SaveSystem
