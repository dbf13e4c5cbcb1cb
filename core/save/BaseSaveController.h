#pragma once

#include <cstdint>
#include <string>

#include "core/save/SerializationUtility.h"
#include "core/time/DateTime.h"

namespace ZK::SaveSystem {

// A key-value store with typed helpers: the secure save store and the plain
// preference store share it.
class BaseSaveController {
 public:
  virtual ~BaseSaveController() = default;

  virtual void Initialize() = 0;
  virtual void ClearDirtyState() {}
  // True when the store was written.
  virtual bool Save(bool useBackup) = 0;
  virtual void DeleteAll() = 0;
  virtual void DeleteKey(const std::string& key) = 0;

  virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
  virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
  virtual bool HasKey(const std::string& key) const = 0;

  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetInt(const std::string& key, std::int32_t value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;

  virtual void LogPrintSavegame() {}

  // The entry read back as a record (Base64 of its XML); the default when
  // it is missing, empty or does not read.
  template <class T>
  T GetObject(const std::string& key, T defaultValue) const {
    T value{};
    if (GetObject(key, value, T{})) return value;
    return defaultValue;
  }
  // True when the entry was read; otherwise value is the default.
  template <class T>
  bool GetObject(const std::string& key, T& value, T defaultValue) const {
    const std::string entry = GetString(key, "");
    if (!entry.empty() && Serialization::SerializationUtility::TryDeserializeFromBase64(entry, value, false, nullptr)) {
      return true;
    }
    value = std::move(defaultValue);
    return false;
  }

  template <class T>
  void SetObject(const std::string& key, const T& obj) {
    SetString(key, Serialization::SerializationUtility::SerializeToBase64(obj, false, nullptr));
  }

  std::int32_t IncrementCounter(const std::string& counter, std::int32_t defaultValue);
  // Stored as the decimal text of the date-time's binary form; 0 or a
  // missing entry give the default. A text that is not a number gives the
  // default with an error line.
  DateTime GetTimestamp(const std::string& key, DateTime defaultValue) const;
  void SetTimestamp(const std::string& key, DateTime time);
  // 1 is true, 0 false, anything else the default.
  bool GetBool(const std::string& key, bool defaultValue) const;
  void SetBool(const std::string& key, bool value);
};

}  // namespace ZK::SaveSystem
