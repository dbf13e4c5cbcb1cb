#pragma once

#include <optional>
#include <string>

namespace ZK::SaveSystem {

// The two save keys. Wiped when they go away.
struct SaveKeys {
  std::string key1;
  std::string key2;
  SaveKeys() = default;
  SaveKeys(std::string k1, std::string k2) : key1(std::move(k1)), key2(std::move(k2)) {}
  SaveKeys(const SaveKeys&) = default;
  SaveKeys& operator=(const SaveKeys&) = default;
  ~SaveKeys();
};

// Where the save keys come from: each from its environment variable when
// set, else from the key file in the data folder. The key file is made (owner
// read and write only) from fresh keys on the first start, when neither
// source has any key. Key values are never logged.
class SaveKeySettings {
 public:
  static constexpr const char* Key1Variable = "GAME_SAVE_KEY1";
  static constexpr const char* Key2Variable = "GAME_SAVE_KEY2";
  static constexpr const char* FileName = "save.key";
  static constexpr std::size_t Key2Length = 10;

  // Absent when the keys cannot be had: `problem` then says what is wrong
  // with the key file ("is missing or unreadable", "is malformed: ...",
  // "could not be made: ..."), for the caller's one line on what the player
  // can do; nothing is logged. create false never writes a file.
  static std::optional<SaveKeys> Resolve(const std::string& folder, bool create, std::string& problem);

  // A fresh key2 of Key2Length letters and digits and its key1.
  static SaveKeys Generate();

  static std::string KeyFilePath(const std::string& folder);
  // Absent when the file does not exist or lacks a key (malformed then set).
  static std::optional<SaveKeys> ReadKeyFile(const std::string& path, bool& malformed);
  // Creates the file with mode 0600; never replaces an existing file (false,
  // error empty). A process killed meanwhile leaves no file or the whole one,
  // and no copy of the keys under another name.
  static bool WriteKeyFile(const std::string& path, const SaveKeys& keys, std::string& error);
  // Removes copies of the keys that a stopped process left beside the key
  // file ("save.key.tmp<pid>"), at each start.
  static void RemoveStaleTemporaries(const std::string& folder);
};

}  // namespace ZK::SaveSystem
