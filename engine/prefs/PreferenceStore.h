#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace engine {

// String, integer and float values by key, kept in one JSON file
// ("prefs.json") in a folder. Changes stay in memory until Save().
//
// File: an object of key to {"string": text}, {"int": n} or {"float": x}
// (non-finite floats as the texts "NaN", "Infinity", "-Infinity").
// Save writes "prefs.json.tmp", flushes it to disk, keeps the current file as
// "prefs.json.bak" (made as "prefs.json.bak.tmp" and renamed over the old
// backup, so a backup, once made, always exists), renames the temporary file
// over "prefs.json" and flushes the folder. Opening a file that cannot be read
// falls back to the backup, then to an empty store, with one error line; it
// never throws. A file found unreadable is kept as
// "<name>.unreadable-<UTC time>" (one line names it) before a save replaces it.
class PreferenceStore {
 public:
  static constexpr const char* kFileName = "prefs.json";
  static constexpr const char* kBackupName = "prefs.json.bak";
  static constexpr const char* kTempName = "prefs.json.tmp";

  // Points in Save where a test can stop it, as if the process died there.
  enum class SaveStage { TempWritten, BackupKept, Renamed };
  // Returning false abandons the save at that point, leaving the files as
  // they are.
  using SaveHook = std::function<bool(SaveStage)>;

  explicit PreferenceStore(std::string folder);

  const std::string& folder() const { return folder_; }
  std::string filePath() const;

  // A key holding another kind of value answers the default.
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, std::int32_t value);
  void SetFloat(const std::string& key, float value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // True when the file was written; a failure is logged as an error and the
  // previous file stays in place.
  bool Save();
  // Unsaved changes exist.
  bool dirty() const;

  void SetSaveHookForTests(SaveHook hook);

 private:
  using Value = std::variant<std::string, std::int32_t, float>;

  void Load();
  bool WriteFile();
  std::string Serialize() const;
  bool KeepBackup();
  bool KeepAside(const std::string& path);

  std::string folder_;
  mutable std::mutex mutex_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
  // Whether "prefs.json" on disk is a good file, worth keeping as the backup.
  bool mainFileGood_ = false;
  // Files found unreadable at load, to be kept aside before they are replaced.
  bool mainUnreadable_ = false;
  bool backupUnreadable_ = false;
  SaveHook hook_;
};

}  // namespace engine
