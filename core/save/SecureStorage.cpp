/*
 * Keeps the player's save as string entries in memory and moves them to and from one preference
 * value. Initialize finds the keys, builds the cipher and calls Load, which decodes the current
 * slot's value, falls back to the backup file, or starts with what could be read. Setters change
 * memory only and raise hasChanged; Save writes when that flag is up and leaves it up when the
 * write fails. Text that did not read whole is held in unreadable until a Save has put it under
 * its own key. Before Initialize the getters answer with defaults, while the setters throw.
 */
#include "core/save/SecureStorage.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "core/save/SaveKeySettings.h"
#include "core/save/XmlConvert.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"

namespace ZK::SaveSystem {

using engine::PlayerPrefs;
using Serialization::SerializationLog;
using Serialization::SerializationUtility;
using Serialization::XmlConvert;

namespace {

// An empty string counts as blank. The range from '\t' to '\r' takes in tab, line feed, vertical
// tab, form feed and carriage return, whatever the locale.
bool IsBlank(const std::string& s) {
  for (const char c : s) {
    if (c != ' ' && (c < '\t' || c > '\r')) return false;
  }
  return true;
}

}  // namespace

SecureStorage::~SecureStorage() = default;

bool SecureStorage::AreKeysSet() const { return !IsBlank(key1) && !IsBlank(key2); }

// Null means either that encryption is off or that no key loaded; callers tell the two apart with
// `encrypted && !Cipher()`. The pointer leads into keystore, so it must not be kept across
// Initialize, which replaces that object.
const AesCipher* SecureStorage::Cipher() const {
  if (!encrypted || !keystore || !keystore->encryption) return nullptr;
  return &*keystore->encryption;
}

std::string SecureStorage::KeyFolder() const {
  return keyFolder.empty() ? engine::Application::persistentDataPath() : keyFolder;
}

std::optional<SaveKeys> SecureStorage::FindKeys(std::string& problem) const {
  const std::string folder = KeyFolder();
  SaveKeySettings::RemoveStaleTemporaries(folder);
  // Fresh keys only for a first start: a stored save needs the keys it was
  // written with.
  return SaveKeySettings::Resolve(folder, !HasSaveData(), problem);
}

// Said to the player, who can act on it; the keys themselves are never named.
std::string SecureStorage::MissingKeysText(const std::string& problem) const {
  const std::string file = SaveKeySettings::KeyFilePath(KeyFolder());
  const std::string keys = std::string("no save keys: ") + file + " " + problem + " and " +
                           SaveKeySettings::Key1Variable + " and " + SaveKeySettings::Key2Variable + " are not both set";
  // The same test decides in FindKeys whether a key file may be made, so without a save the
  // attempt to make one has already failed.
  if (!HasSaveData()) return keys + "; the game could not make a new key file there (is the folder writable?)";
  return keys + "; the save in " + engine::PlayerPrefs::store().folder() +
         " can only be read with the key file it was written with: put that " + SaveKeySettings::FileName +
         " back, or move prefs.json and prefs.json.bak out of the folder to start a new game";
}

std::optional<std::string> SecureStorage::KeysProblem() const {
  if (!encrypted || AreKeysSet()) return std::nullopt;
  std::string problem;
  if (FindKeys(problem)) return std::nullopt;
  return MissingKeysText(problem);
}

// Can be called again: the entries, the cipher and the once-only refusal message all start over,
// and changes not yet saved are lost with the old entries.
void SecureStorage::Initialize() {
  data.reset();
  keystore.reset();
  refusalLogged = false;
  if (encrypted) {
    keystore = std::make_unique<AESEncryption>();
    // Keys set by the caller win. Found keys are stored in key1 and key2, so a later Initialize on
    // this object does not look them up again.
    if (!AreKeysSet()) {
      std::string problem;
      const std::optional<SaveKeys> keys = FindKeys(problem);
      if (!keys) throw std::runtime_error(MissingKeysText(problem));
      key1 = keys->key1;
      key2 = keys->key2;
    }
    // Only a warning, and loading goes on. If this leaves no cipher, Save refuses to write, so the
    // stored text stays as it is.
    if (!keystore->LoadData(key1, key2)) SerializationLog::Warning(LOG_CATEGORY, "Could not load data");
  }
  Load();
}

bool SecureStorage::Decode(const std::string& text, Dictionary& out, bool& partial, SaveReadError* error) const {
  partial = false;
  if (!SerializationUtility::TryDeserializeFromBase64(text, out, compressed, Cipher(), error)) {
    // Without its cipher the value was read as plain bytes, so the layer
    // that failed further in is not the fault.
    if (encrypted && !Cipher()) SaveLayers::Fail(error, SaveLayer::AES, "the save key did not load");
    return false;
  }
  // A single duplicate key is enough to make the result partial. The return value is still true
  // then, so callers must test both.
  partial = out.ReadErrors() > 0;
  return true;
}

void SecureStorage::Load() {
  data.reset();
  unreadable.reset();
  const std::string key = PreferenceKey();
  const std::string text = PlayerPrefs::GetString(key, "");
  // Empty text means nothing is stored yet: the store starts empty, with no error and no look at
  // the backup.
  if (!text.empty()) {
    Dictionary read;
    bool partial = false;
    SaveReadError error;
    const bool decoded = Decode(text, read, partial, &error);
    if (decoded && !partial) {
      data = std::move(read);
    } else {
      const std::string what =
          decoded ? "was read in part (XML layer: " + std::to_string(read.ReadErrors()) + " entries could not be read)"
                  : "could not be read (" + error.Text() + ")";
      if (!LoadBackup(key, what)) {
        ReportUnreadable(key, what + (decoded ? "" : "; the store starts empty"));
        if (decoded) data = std::move(read);
        // Whatever did not read (all of it, or the entries after a broken
        // one) must survive the next write.
        unreadable = text;
      }
    }
  }
  // From here on data is present whatever happened above, which DeleteAll relies on when it clears
  // the entries right after Initialize.
  if (!data) data.emplace();
}

// The backup file is one save older than the main one; when the main file's
// save does not read whole, the backup's is taken if it does. The damaged
// main file is then kept aside by the preference store and never becomes
// the backup, so the next saves cannot push the last good state out.
bool SecureStorage::LoadBackup(const std::string& key, const std::string& what) {
  engine::PreferenceStore& prefs = PlayerPrefs::store();
  const auto backup = engine::PreferenceStore::ReadFile(prefs.backupPath());
  // The slot is read from the backup file itself, as the main file may name another one. With slot
  // 2 and the default preferenceKey, the text is looked up under "_secured__2".
  const std::int32_t slot = backup.GetInt(preferenceKey + SLOT_KEY, 0);
  const std::string backupKey = SlotKey(preferenceKey, slot);
  const std::string text = backup.GetString(backupKey, "");
  if (text.empty()) return false;
  Dictionary read;
  bool partial = false;
  if (!Decode(text, read, partial) || partial) {
    prefs.MarkUnusable(engine::PreferenceStore::File::Backup);
    return false;
  }
  // Text and slot go into the live preferences together, so PreferenceKey() names the restored
  // text even if the main file pointed to a different slot.
  PlayerPrefs::SetString(backupKey, text);
  PlayerPrefs::SetInt(preferenceKey + SLOT_KEY, slot);
  prefs.MarkUnusable(engine::PreferenceStore::File::Main);
  data = std::move(read);
  SerializationLog::Error(LOG_CATEGORY, "The stored save under '" + key + "' in " + prefs.filePath() + " " + what +
                                            "; starting from the backup " + prefs.backupPath());
  return true;
}

namespace {

// The cipher of the keys the game would use for `folder`, without making
// keys or naming their absence (the store's start does that).
std::optional<AesCipher> CheckingCipher(const std::string& folder) {
  // Both variables must be set to do without the file. With just one set and no key file there is
  // no full pair, so the check gives up early.
  const bool inEnvironment =
      std::getenv(SaveKeySettings::Key1Variable) && std::getenv(SaveKeySettings::Key2Variable);
  std::error_code ec;
  if (!inEnvironment && !std::filesystem::exists(SaveKeySettings::KeyFilePath(folder), ec)) return std::nullopt;
  std::string problem;
  const auto keys = SaveKeySettings::Resolve(folder, false, problem);
  if (!keys) return std::nullopt;
  AESEncryption aes;
  try {
    // Returns a copy of the cipher, since aes ends with this function.
    if (aes.LoadData(keys->key1, keys->key2)) return aes.encryption;
  } catch (const std::exception&) {
    // A key1 that is not Base64: no usable key.
  }
  return std::nullopt;
}

}  // namespace

engine::PreferenceStore::ContentCheck SecureStorage::SaveCheck(const SecureStorage& config,
                                                               const std::string& keyFolder) {
  // The settings are captured by value, so the check does not depend on config staying alive. The
  // keys are looked up each time it runs on a file with a save, not when it is made.
  return [keyFolder, encrypted = config.encrypted, compressed = config.compressed,
          preferenceKey = config.preferenceKey](const engine::PreferenceStore::FileContent& file)
             -> std::optional<std::string> {
    const std::string key = SlotKey(preferenceKey, file.GetInt(preferenceKey + SLOT_KEY, 0));
    const std::string text = file.GetString(key, "");
    // A file without a save under this key passes; absent means no complaint.
    if (text.empty()) return std::nullopt;
    std::optional<AesCipher> cipher;
    // Without usable keys nothing can be judged.
    if (encrypted && !(cipher = CheckingCipher(keyFolder))) return std::nullopt;
    Dictionary entries;
    SaveReadError error;
    if (!SerializationUtility::TryDeserializeFromBase64(text, entries, compressed, cipher ? &*cipher : nullptr, &error))
      return "the save under '" + key + "' could not be read (" + error.Text() + ")";
    if (entries.ReadErrors() > 0)
      return "the save under '" + key + "' was read in part (XML layer: " + std::to_string(entries.ReadErrors()) +
             " entries could not be read)";
    return std::nullopt;
  };
}

void SecureStorage::ReportUnreadable(const std::string& key, const std::string& what) const {
  SerializationLog::Error(LOG_CATEGORY, "The stored save under '" + key + "' " + what + "; its text is kept under '" +
                                            UnreadableKey() + "' before it is replaced");
}

// Reported when the value was loaded.
void SecureStorage::KeepUnreadableAside() { PlayerPrefs::SetString(UnreadableKey(), *unreadable); }

// The argument is not used. False means that nothing was written, which covers both "no changes"
// and a failure; after a failure hasChanged is still set, so the next call tries again.
bool SecureStorage::Save(bool) {
  if (!hasChanged) return false;
  if (!data) return false;
  if (encrypted && !Cipher()) {
    // Writing plain text here would replace an encrypted save that the
    // right key could still read.
    if (!refusalLogged) {
      SerializationLog::Error(LOG_CATEGORY, "Save refused: encryption is on but the save key did not load");
      refusalLogged = true;
    }
    return false;
  }
  hasChanged = false;
  const std::string text = SerializationUtility::SerializeToBase64(*data, compressed, Cipher());
  if (IsBlank(text)) {
    SerializationLog::Error(LOG_CATEGORY, "Save skipped due to previous error");
    hasChanged = true;
    return false;
  }
  try {
    // Goes into the preferences before the new text and is stored by the same write, so the old
    // text is not replaced without its copy.
    if (unreadable) KeepUnreadableAside();
    // One write for both: a second one would leave the backup equal to this
    // save instead of the one before it.
    PlayerPrefs::SetString(preferenceKey, text);
    // The text always goes under the bare preferenceKey, so the slot must return to 0. A save
    // loaded from slot 2 would otherwise be read again from "_secured__2", and this one would be
    // passed over.
    PlayerPrefs::SetInt(preferenceKey + SLOT_KEY, 0);
    if (!PlayerPrefs::Save()) {
      hasChanged = true;
      return false;
    }
  } catch (const std::exception& e) {
    SerializationLog::Exception(LOG_CATEGORY, e);
    hasChanged = true;
    return false;
  }
  // Dropped only after the write succeeded; after a failure the next Save sets the text aside
  // again.
  unreadable.reset();
  return true;
}

// The save has to come before the reset, as Save does nothing without data. Afterwards getters
// return their defaults and setters throw until the next Initialize.
void SecureStorage::OnShutdown() {
  if (data && saveOnQuit) Save(true);
  data.reset();
}

// Lowering hasChanged keeps the save at shutdown from writing an empty store in place of the
// deleted value. An unreadable text is let go as well and will not be set aside.
void SecureStorage::ClearSave() {
  PlayerPrefs::DeleteKey(PreferenceKey());
  unreadable.reset();
  if (data) {
    data->Clear();
    hasChanged = false;
  }
}

// Initialize makes sure there are entries to clear, and throws when the keys cannot be had. The
// flag is raised by hand because Save returns at once without it; what gets written is an empty
// dictionary, not a removed key.
void SecureStorage::DeleteAll() {
  Initialize();
  data->Clear();
  hasChanged = true;
  Save(true);
}

// Writes at once, together with any earlier changes still pending; an absent key causes no write.
void SecureStorage::DeleteKey(const std::string& key) {
  if (data && data->Remove(key)) {
    hasChanged = true;
    Save(true);
  }
}

bool SecureStorage::HasSaveData() const { return PlayerPrefs::HasKey(PreferenceKey()); }

SecureStorage::Dictionary& SecureStorage::Entries() {
  if (!data) throw std::logic_error("SecureStorage is used before Initialize");
  return *data;
}

// The default also stands in for text that does not parse as a number, not just for a missing key.
float SecureStorage::GetFloat(const std::string& key, float defaultValue) const {
  float value = 0;
  const std::string* text = data ? data->Find(key) : nullptr;
  return text && XmlConvert::TryParseSingle(*text, value) ? value : defaultValue;
}

std::int32_t SecureStorage::GetInt(const std::string& key, std::int32_t defaultValue) const {
  std::int32_t value = 0;
  const std::string* text = data ? data->Find(key) : nullptr;
  return text && XmlConvert::TryParseInt32(*text, value) ? value : defaultValue;
}

std::string SecureStorage::GetString(const std::string& key, const std::string& defaultValue) const {
  const std::string* text = data ? data->Find(key) : nullptr;
  return text ? *text : defaultValue;
}

bool SecureStorage::HasKey(const std::string& key) const { return data && data->ContainsKey(key); }

std::vector<std::string> SecureStorage::GetKeys(const std::string&) const {
  return data ? data->Keys() : std::vector<std::string>{};
}

// Numbers are held as text, the same form SetString stores, so GetString can read them too.
void SecureStorage::SetFloat(const std::string& key, float value) {
  Entries().Set(key, XmlConvert::FormatSingle(value));
  hasChanged = true;
}

void SecureStorage::SetInt(const std::string& key, std::int32_t value) {
  Entries().Set(key, std::to_string(value));
  hasChanged = true;
}

void SecureStorage::SetString(const std::string& key, const std::string& value) {
  Entries().Set(key, value);
  hasChanged = true;
}

std::int32_t SecureStorage::GetCurrentSlot(const std::string& saveKey) {
  return PlayerPrefs::GetInt(saveKey + SLOT_KEY, 0);
}

// Slot 0 and negative slots give the bare key; slot 3 of "_secured_" gives "_secured__3".
std::string SecureStorage::SlotKey(const std::string& key, std::int32_t slot) {
  return slot > 0 ? key + "_" + std::to_string(slot) : key;
}

std::string SecureStorage::GetCurrentSlotKey(const std::string& key) { return SlotKey(key, GetCurrentSlot(key)); }

// Changes which key the next Load reads, while the entries in memory stay those of the former
// slot.
void SecureStorage::SetCurrentSlot(const std::string& saveKey, std::int32_t slot) {
  PlayerPrefs::SetInt(saveKey + SLOT_KEY, slot);
  PlayerPrefs::Save();
}

void SecureStorage::ResetToFirstSlot() { SetCurrentSlot(preferenceKey, 0); }

}  // namespace ZK::SaveSystem
