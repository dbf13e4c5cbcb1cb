#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// How a culture writes numbers. Known names ("en-US", "de-DE", "fr-FR",
// "es-ES", "it-IT", "pt-BR", "ru-RU", "pl-PL", "nl-NL", "tr-TR", "ja-JP",
// "ko-KR", "zh-CN") carry their separators; any other name, and the
// invariant culture (""), write "," between groups and "." before decimals.
struct CultureInfo {
  std::string name;
  std::string numberGroupSeparator = ",";
  std::string numberDecimalSeparator = ".";

  static CultureInfo Get(std::string_view name);
  static CultureInfo Invariant() { return Get(""); }

  // A whole number with group separators every three digits ("N0").
  std::string FormatN0(std::int64_t value) const;
};

}  // namespace engine
