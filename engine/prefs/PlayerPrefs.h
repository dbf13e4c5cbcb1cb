#pragma once

#include <cstdint>
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// The game's preference store: a static front over one PreferenceStore.
// Until Open() is called it opens the data folder
// (Application::persistentDataPath()) on first use.
class PlayerPrefs {
 public:
  // Binds to the store in `folder`, dropping the current one without saving
  // (tests use this to read back what a previous "run" saved).
  static void Open(const std::string& folder);
  // Drops the current store without saving; the next call opens the data
  // folder again.
  static void Close();
  static PreferenceStore& store();
  // Applied to the open store and to every store opened later.
  static void SetContentCheck(PreferenceStore::ContentCheck check);

  static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
    return store().GetString(key, defaultValue);
  }
  static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) {
    return store().GetInt(key, defaultValue);
  }
  static float GetFloat(const std::string& key, float defaultValue = 0.0f) {
    return store().GetFloat(key, defaultValue);
  }
  static void SetString(const std::string& key, const std::string& value) { store().SetString(key, value); }
  static void SetInt(const std::string& key, std::int32_t value) { store().SetInt(key, value); }
  static void SetFloat(const std::string& key, float value) { store().SetFloat(key, value); }
  static bool HasKey(const std::string& key) { return store().HasKey(key); }
  static void DeleteKey(const std::string& key) { store().DeleteKey(key); }
  static void DeleteAll() { store().DeleteAll(); }
  static bool Save() { return store().Save(); }
};

}  // namespace engine
