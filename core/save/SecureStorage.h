#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/save/AESEncryption.h"
#include "core/save/BaseSaveController.h"
#include "core/save/SaveKeySettings.h"
#include "core/save/SaveLayers.h"
#include "core/save/SerializableDictionary.h"
#include "engine/prefs/PreferenceStore.h"

namespace ZK::SaveSystem {

// The player's whole save: string entries kept in memory and written to one
// preference value as Base64(AES(gzip(XML))).
class SecureStorage : public BaseSaveController {
 public:
  static constexpr const char* LOG_CATEGORY = "Save";
  static constexpr const char* SLOT_KEY = "_LastSlot";
  // Where a stored value that cannot be read is kept before it is replaced.
  static constexpr const char* UNREADABLE_SUFFIX = "_unreadable";

  using Dictionary = Serialization::SerializableDictionary<std::string, std::string>;

  // Keys: when left empty, Initialize takes them from the environment or
  // the key file in keyFolder (SaveKeySettings). They are not configured in
  // assets, so they never sit in the project's files.
  std::string key1;
  std::string key2;
  bool compressed = true;
  bool encrypted = true;
  bool saveOnQuit = true;
  std::string preferenceKey = "_secured_";
  // Folder of the key file; empty means the data folder.
  std::string keyFolder;

  template <class V>
  void Fields(V& v) {
    v("compressed", compressed);
    v("encrypted", encrypted);
    v("saveOnQuit", saveOnQuit);
    v("preferenceKey", preferenceKey);
  }

  SecureStorage() = default;
  SecureStorage(const SecureStorage&) = delete;
  SecureStorage& operator=(const SecureStorage&) = delete;
  ~SecureStorage() override;

  // Keys and cipher, then Load(). Throws when encryption is on and no keys
  // can be had (the text of KeysProblem).
  void Initialize() override;
  // Before Initialize: why this store's keys cannot be had, as one line the
  // player can act on; absent when they can (a first start makes its key
  // file here, as Initialize would).
  std::optional<std::string> KeysProblem() const;
  // Reads the stored value again. A value that does not decode, or decodes
  // only in part, is reported in one error line naming the layer and the key
  // (never the content). The backup file's value is taken instead when it
  // decodes whole; otherwise the store starts empty, or with the entries that
  // did read, and the raw text is kept aside at the next write.
  void Load();
  bool Save(bool useBackup) override;
  void OnShutdown();
  void ClearSave();
  void DeleteAll() override;
  void DeleteKey(const std::string& key) override;

  bool IsInitialized() const { return data.has_value(); }
  bool HasSaveData() const;
  bool AreKeysSet() const;
  std::string PreferenceKey() const { return GetCurrentSlotKey(preferenceKey); }
  int backupSlots() const { return 0; }
  bool HasChanged() const { return hasChanged; }
  const AESEncryption* Keystore() const { return keystore.get(); }
  // The entries; absent before Initialize and after shutdown.
  const std::optional<Dictionary>& Data() const { return data; }

  float GetFloat(const std::string& key, float defaultValue) const override;
  std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue) const override;
  bool HasKey(const std::string& key) const override;
  bool ContainsKey(const std::string& key) const { return HasKey(key); }
  std::vector<std::string> GetKeys(const std::string& key = {}) const;

  // Setting before Initialize is a programming error (std::logic_error).
  void SetFloat(const std::string& key, float value) override;
  void SetInt(const std::string& key, std::int32_t value) override;
  void SetString(const std::string& key, const std::string& value) override;

  static std::int32_t GetCurrentSlot(const std::string& saveKey);
  static std::string GetCurrentSlotKey(const std::string& key);
  // The preference key of `slot` of the save under `key`.
  static std::string SlotKey(const std::string& key, std::int32_t slot);
  static std::int32_t GetNextSlot(const std::string&) { return 0; }
  static std::string GetNextSlotKey(const std::string& key) { return key; }
  static void SetCurrentSlot(const std::string& saveKey, std::int32_t slot);
  void ResetToFirstSlot();
  void ResetChangeFlag() { hasChanged = false; }

  // The check, for the preference store, of the save in a preference file
  // under these settings, with the keys the game would use for keyFolder
  // (never made here); a file passes when encryption is on and no usable
  // keys can be had, as nothing can be judged then.
  static engine::PreferenceStore::ContentCheck SaveCheck(const SecureStorage& config, const std::string& keyFolder);

  // Decodes a stored value through the layers this store is set up with;
  // error, when given, says where a value that does not decode stopped.
  bool Decode(const std::string& text, Dictionary& out, bool& partial, SaveReadError* error = nullptr) const;

 private:
  Dictionary& Entries();
  const AesCipher* Cipher() const;
  // The keys for this store's folder; absent with `problem` set (see
  // SaveKeySettings::Resolve).
  std::optional<SaveKeys> FindKeys(std::string& problem) const;
  void KeepUnreadableAside();
  bool LoadBackup(const std::string& key, const std::string& what);
  std::string MissingKeysText(const std::string& problem) const;
  std::string KeyFolder() const;
  std::string UnreadableKey() const { return preferenceKey + UNREADABLE_SUFFIX; }
  void ReportUnreadable(const std::string& key, const std::string& what) const;

  std::unique_ptr<AESEncryption> keystore;
  bool hasChanged = false;
  std::optional<Dictionary> data;

  // A stored value that did not decode (or only in part).
  std::optional<std::string> unreadable;
  bool refusalLogged = false;
};

}  // namespace ZK::SaveSystem
