#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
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

  using Value = std::variant<std::string, std::int32_t, float>;

  enum class FileState { Ok, Missing, Bad };
  // One preference file as it stands on disk, without any fall-back.
  struct FileContent {
    FileState state = FileState::Missing;
    std::string error;  // why a Bad file cannot be read
    std::map<std::string, Value> values;

    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const;
  };
  static FileContent ReadFile(const std::string& path);

  explicit PreferenceStore(std::string folder);

  const std::string& folder() const { return folder_; }
  std::string filePath() const;
  std::string backupPath() const;

  // Judges what a file holds beyond its JSON (the game's save inside it):
  // absent when the content can be used, else what is wrong with it.
  using ContentCheck = std::function<std::optional<std::string>(const FileContent&)>;
  // Run before anything is saved: a main file whose content fails the check
  // is replaced in memory by the backup when the backup passes (one error
  // line says so); a backup that fails beside a good main file is named.
  // The failing files are kept aside before a save replaces them, and a
  // failing main file never becomes the backup.
  void ApplyContentCheck(const ContentCheck& check);

  enum class File { Main, Backup };
  // For a file whose JSON reads but whose content the game cannot use: it is
  // kept as "<name>.unreadable-<UTC time>" before a save replaces it, and a
  // main file so marked is never copied over the backup.
  void MarkUnusable(File file);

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
  void Load();
  void CheckBackup();
  void ReportSaveFailure(const std::string& kind, const std::string& line);
  void ReportSaveRecovered();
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
  // A failing save is reported once per kind of failure; repeats are
  // counted and told when saving works again.
  std::string failureKind_;
  int failedSaves_ = 0;
  SaveHook hook_;
};

}  // namespace engine
