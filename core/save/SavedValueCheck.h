#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/log/DevLog.h"

namespace ZK::SaveSystem {

// Values read from a save that lie outside what the game can use: each is
// brought to the nearest usable value and reported in one line naming the
// record and the field, so that a damaged value neither crashes the game
// nor takes the rest of the record with it.
class SavedValueCheck {
 public:
  static constexpr const char* LOG_CATEGORY = "Save";

  // Clamps `value` into [min, max]; true when it was changed.
  template <class T>
  static bool Clamp(std::string_view record, std::string_view field, T& value, T min, T max) {
    if (value >= min && value <= max) return false;
    return Replace(record, field, value, value < min ? min : max, Range(min, max));
  }

  // A not-a-number becomes `fallback`, an infinity the nearer bound.
  template <class T>
  static bool ClampFinite(std::string_view record, std::string_view field, T& value, T min, T max, T fallback) {
    if (std::isnan(value)) return Replace(record, field, value, fallback, Range(min, max));
    return Clamp(record, field, value, min, max);
  }

 private:
  template <class T>
  static std::string Range(T min, T max) {
    return Text(min) + " to " + Text(max);
  }
  template <class T>
  static std::string Text(T value) {
    if constexpr (std::is_floating_point_v<T>) {
      if (std::isnan(value)) return "nan";
      if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
      return FormatDouble(static_cast<double>(value));
    } else if constexpr (requires { value.ToString(); }) {
      return value.ToString();
    } else {
      return std::to_string(value);
    }
  }
  template <class T>
  static bool Replace(std::string_view record, std::string_view field, T& value, T replacement,
                      const std::string& range) {
    DevLog::LogError(LOG_CATEGORY, "{0}: saved {1} {2} is outside {3}; using {4}", std::string(record),
                     std::string(field), Text(value), range, Text(replacement));
    value = replacement;
    return true;
  }
  static std::string FormatDouble(double value);
};

}  // namespace ZK::SaveSystem
