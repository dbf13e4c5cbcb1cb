#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace ZK::Serialization {

// The log lines of the save layers, through DevLog.
class SerializationLog {
 public:
  static void Error(std::string_view message);  // no category
  static void Error(std::string_view category, std::string_view message);
  static void Warning(std::string_view category, std::string_view message);
  static void Info(std::string_view category, std::string_view message);
  static void Exception(std::string_view category, const std::exception& e);
  // Type, message and nested failures of e.
  static std::string FullText(const std::exception& e);
};

}  // namespace ZK::Serialization
