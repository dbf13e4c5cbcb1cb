#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ZK::Serialization {

// Text that does not parse as the value an element or entry holds.
class XmlFormatException : public std::runtime_error {
 public:
  explicit XmlFormatException(const std::string& what) : std::runtime_error(what) {}
};

// Text forms of built-in values, culture-free. Numbers use the shortest text
// that reads back to the same value.
class XmlConvert {
 public:
  static std::string ToString(bool value) { return value ? "true" : "false"; }
  static std::string ToString(std::int64_t value) { return std::to_string(value); }
  static std::string ToString(std::uint64_t value) { return std::to_string(value); }
  // XML spellings of the infinities ("INF", "-INF") and "NaN".
  static std::string ToString(float value) { return FormatSingle(value, true); }
  static std::string ToString(double value) { return FormatDouble(value, true); }

  // Invariant-culture number text; xmlSpecials chooses "INF" over "Infinity".
  static std::string FormatSingle(float value, bool xmlSpecials = false);
  static std::string FormatDouble(double value, bool xmlSpecials = false);

  // Parsers trim XML white space and throw XmlFormatException.
  static bool ToBoolean(std::string_view text);
  static std::int64_t ToInt64(std::string_view text, std::int64_t min, std::int64_t max);
  static std::uint64_t ToUInt64(std::string_view text, std::uint64_t max);
  static float ToSingle(std::string_view text);
  static double ToDouble(std::string_view text);

  // Non-throwing forms for stored entries: leading and trailing white space
  // and a leading sign are allowed.
  static bool TryParseInt32(std::string_view text, std::int32_t& value);
  static bool TryParseInt64(std::string_view text, std::int64_t& value);
  static bool TryParseSingle(std::string_view text, float& value);

  static std::string_view Trim(std::string_view text);
};

}  // namespace ZK::Serialization
