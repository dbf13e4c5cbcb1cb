#include "engine/localization/CultureInfo.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

struct Separators {
  std::string_view name;
  std::string_view group;
  std::string_view decimal;
};

// The group separators of the platform's cultures: a no-break space
// (U+00A0) or a narrow one (U+202F) where the culture spaces its groups.
constexpr std::array<Separators, 13> kCultures{{
    {"en-US", ",", "."},
    {"de-DE", ".", ","},
    {"fr-FR", "\u202F", ","},
    {"es-ES", ".", ","},
    {"it-IT", ".", ","},
    {"pt-BR", ".", ","},
    {"ru-RU", "\u00A0", ","},
    {"pl-PL", "\u00A0", ","},
    {"nl-NL", ".", ","},
    {"tr-TR", ".", ","},
    {"ja-JP", ",", "."},
    {"ko-KR", ",", "."},
    {"zh-CN", ",", "."},
}};

}  // namespace

CultureInfo CultureInfo::Get(std::string_view name) {
  CultureInfo c;
  c.name = std::string(name);
  for (const Separators& s : kCultures) {
    if (s.name == name) {
      c.numberGroupSeparator = std::string(s.group);
      c.numberDecimalSeparator = std::string(s.decimal);
    }
  }
  return c;
}

std::string CultureInfo::FormatN0(std::int64_t value) const {
  // The magnitude as unsigned, so the lowest value has one too.
  const std::uint64_t magnitude =
      value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1u : static_cast<std::uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += numberGroupSeparator;
    out += digits[i];
  }
  return out;
}

}  // namespace engine
