#include "core/save/SecureStorage.h"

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

bool IsBlank(const std::string& s) {
  for (const char c : s) {
    if (c != ' ' && (c < '\t' || c > '\r')) return false;
  }
  return true;
}

}  // namespace

SecureStorage::~SecureStorage() = default;

bool SecureStorage::AreKeysSet() const { return !IsBlank(key1) && !IsBlank(key2); }

const AesCipher* SecureStorage::Cipher() const {
  if (!encrypted || !keystore || !keystore->encryption) return nullptr;
  return &*keystore->encryption;
}

void SecureStorage::ResolveKeys() {
  const std::string folder = keyFolder.empty() ? engine::Application::persistentDataPath() : keyFolder;
  SaveKeySettings::RemoveStaleTemporaries(folder);
  // Fresh keys only for a first start: a stored save needs the keys it was
  // written with.
  if (auto keys = SaveKeySettings::Resolve(folder, !HasSaveData())) {
    key1 = keys->key1;
    key2 = keys->key2;
  }
}

void SecureStorage::Initialize() {
  data.reset();
  keystore.reset();
  refusalLogged = false;
  if (encrypted) {
    keystore = std::make_unique<AESEncryption>();
    if (!AreKeysSet()) ResolveKeys();
    if (!AreKeysSet()) {
      throw std::runtime_error(
          "Game Specific encryption key required, for each project open the Core asset and hit the AppKey "
          "button, save the generated key, then never touch it again!");
    }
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
  partial = out.ReadErrors() > 0;
  return true;
}

void SecureStorage::Load() {
  data.reset();
  unreadable.reset();
  const std::string key = PreferenceKey();
  const std::string text = PlayerPrefs::GetString(key, "");
  if (!text.empty()) {
    Dictionary read;
    bool partial = false;
    SaveReadError error;
    if (Decode(text, read, partial, &error)) {
      if (partial) {
        ReportUnreadable(
            key, "was read in part (XML layer: " + std::to_string(read.ReadErrors()) + " entries could not be read)");
      }
      data = std::move(read);
    } else {
      ReportUnreadable(key, "could not be read (" + error.Text() + "); the store starts empty");
    }
    // Whatever did not read (all of it, or the entries after a broken
    // one) must survive the next write.
    if (!data || partial) unreadable = text;
  }
  if (!data) data.emplace();
}

void SecureStorage::ReportUnreadable(const std::string& key, const std::string& what) const {
  SerializationLog::Error(LOG_CATEGORY, "The stored save under '" + key + "' " + what + "; its text is kept under '" +
                                            UnreadableKey() + "' before it is replaced");
}

// Reported when the value was loaded.
void SecureStorage::KeepUnreadableAside() { PlayerPrefs::SetString(UnreadableKey(), *unreadable); }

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
    if (unreadable) KeepUnreadableAside();
    // One write for both: a second one would leave the backup equal to this
    // save instead of the one before it.
    PlayerPrefs::SetString(preferenceKey, text);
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
  unreadable.reset();
  return true;
}

void SecureStorage::OnShutdown() {
  if (data && saveOnQuit) Save(true);
  data.reset();
}

void SecureStorage::ClearSave() {
  PlayerPrefs::DeleteKey(PreferenceKey());
  unreadable.reset();
  if (data) {
    data->Clear();
    hasChanged = false;
  }
}

void SecureStorage::DeleteAll() {
  Initialize();
  data->Clear();
  hasChanged = true;
  Save(true);
}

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

std::string SecureStorage::GetCurrentSlotKey(const std::string& key) {
  const std::int32_t slot = GetCurrentSlot(key);
  return slot > 0 ? key + "_" + std::to_string(slot) : key;
}

void SecureStorage::SetCurrentSlot(const std::string& saveKey, std::int32_t slot) {
  PlayerPrefs::SetInt(saveKey + SLOT_KEY, slot);
  PlayerPrefs::Save();
}

void SecureStorage::ResetToFirstSlot() { SetCurrentSlot(preferenceKey, 0); }

}  // namespace ZK::SaveSystem
