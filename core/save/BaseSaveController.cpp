/*
 * Builds counters, time stamps and booleans on the virtual integer and string accessors, so a
 * store implementing those gets the typed helpers too. Getters fall back to the caller's default
 * when an entry cannot be used.
 */
#include "core/save/BaseSaveController.h"

#include "core/save/XmlConvert.h"

namespace ZK::SaveSystem {

std::int32_t BaseSaveController::IncrementCounter(const std::string& counter, std::int32_t defaultValue) {
  // The addition is unsigned because signed overflow is undefined; 2147483647 wraps to
  // -2147483648. A missing counter with default 0 is stored and returned as 1.
  const std::int32_t value = static_cast<std::int32_t>(static_cast<std::uint32_t>(GetInt(counter, defaultValue)) + 1u);
  SetInt(counter, value);
  return value;
}

DateTime BaseSaveController::GetTimestamp(const std::string& key, DateTime defaultValue) const {
  const std::string text = GetString(key, "0");
  std::int64_t binary = 0;
  if (!Serialization::XmlConvert::TryParseInt64(text, binary)) {
    Serialization::SerializationLog::Error("Save", "The time stamp '" + key + "' is not a number");
    return defaultValue;
  }
  if (binary == 0) return defaultValue;
  try {
    return DateTime::FromBinary(binary);
  } catch (const std::exception&) {
    Serialization::SerializationLog::Error("Save", "The time stamp '" + key + "' is out of range");
    return defaultValue;
  }
}

void BaseSaveController::SetTimestamp(const std::string& key, DateTime time) {
  SetString(key, std::to_string(time.ToBinary()));
}

bool BaseSaveController::GetBool(const std::string& key, bool defaultValue) const {
  // A missing entry reads as -1, which matches neither case and so reaches the default.
  switch (GetInt(key, -1)) {
    case 0:
      return false;
    case 1:
      return true;
    default:
      return defaultValue;
  }
}

void BaseSaveController::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

}  // namespace ZK::SaveSystem
