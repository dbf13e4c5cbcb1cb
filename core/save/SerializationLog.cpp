#include "core/save/SerializationLog.h"

#include "core/log/DevLog.h"
#include "engine/platform/Log.h"

namespace ZK::Serialization {

void SerializationLog::Error(std::string_view message) { DevLog::LogError("", message); }

void SerializationLog::Error(std::string_view category, std::string_view message) {
  DevLog::LogError(category, message);
}

void SerializationLog::Warning(std::string_view category, std::string_view message) {
  DevLog::LogWarning(category, message);
}

void SerializationLog::Info(std::string_view category, std::string_view message) { DevLog::Log(category, message); }

void SerializationLog::Exception(std::string_view category, const std::exception& e) {
  DevLog::LogException(category, e);
}

std::string SerializationLog::FullText(const std::exception& e) { return engine::ExceptionText(e); }

}  // namespace ZK::Serialization
