#include "core/values/AppVersion.h"

#include <cctype>
#include <cstdlib>
#include <limits>

#include "core/util/ArgumentException.h"
#include "engine/platform/Application.h"

namespace ZK {

namespace {

// A whole int32 with optional surrounding white space and sign; anything
// else (including overflow) reads as 0.
std::int32_t ParsePart(const std::string& part) {
  size_t i = 0, end = part.size();
  while (i < end && std::isspace(static_cast<unsigned char>(part[i]))) ++i;
  while (end > i && std::isspace(static_cast<unsigned char>(part[end - 1]))) --end;
  bool negative = false;
  if (i < end && (part[i] == '+' || part[i] == '-')) negative = part[i++] == '-';
  if (i == end) return 0;
  std::int64_t value = 0;
  for (; i < end; ++i) {
    if (part[i] < '0' || part[i] > '9') return 0;
    value = value * 10 + (part[i] - '0');
    // Stops before the 64-bit accumulator can overflow on long input. The limit is one above the
    // int32 maximum so that "-2147483648" gets through; the check after the sign is applied
    // rejects the same digits without a minus.
    if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) return 0;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) return 0;
  return static_cast<std::int32_t>(value);
}

// Pads the magnitude and puts the sign back in front, so -5 gives "-05". Widening first lets the
// smallest int32 be negated.
std::string TwoDigits(std::int32_t v) {
  std::int64_t wide = v;
  bool negative = wide < 0;
  std::string digits = std::to_string(negative ? -wide : wide);
  if (digits.size() < 2) digits.insert(0, "0");
  return negative ? "-" + digits : digits;
}

}  // namespace

AppVersion AppVersion::FromVersionString(const std::string& text) {
  AppVersion v;
  std::int32_t* parts[4] = {&v.Major, &v.Minor, &v.Patch, &v.Build};
  size_t start = 0;
  for (int index = 0; index < 4; ++index) {
    size_t dot = text.find('.', start);
    *parts[index] = ParsePart(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    // No further dot means this was the last part; the remaining fields keep their initial 0.
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return v;
}

AppVersion AppVersion::FromCurrentVersion() { return FromVersionString(engine::Application::version()); }

std::string AppVersion::VersionString() const {
  return std::to_string(Major) + "." + TwoDigits(Minor) + "." + std::to_string(Patch) + "." + TwoDigits(Build);
}

void AppVersion::Validate() const {
  if (Major < 0) throw ArgumentOutOfRangeException("Major", std::to_string(Major), "Must be positive");
  if (Minor < 0 || Minor > MAX_MINOR_NUMBER)
    throw ArgumentOutOfRangeException("Minor", std::to_string(Minor), "Range: 0-99");
  if (Patch < 0 || Patch > MAX_PATCH_NUMBER)
    throw ArgumentOutOfRangeException("Patch", std::to_string(Patch), "Range 0-9");
  if (Build < 0 || Build > MAX_BUILD_NUMBER)
    throw ArgumentOutOfRangeException("Build", std::to_string(Build), "Range: 0-99");
}

std::int32_t AppVersion::BundleCode() const {
  Validate();
  std::int64_t code = static_cast<std::int64_t>(Major) * 100000 + Minor * 1000 + Patch * 100 + Build;
  if (code > std::numeric_limits<std::int32_t>::max())
    throw ArgumentOutOfRangeException("Major", std::to_string(Major), "Too large for a bundle code");
  return static_cast<std::int32_t>(code);
}

bool AppVersion::CanUpgradeTo(std::int32_t major, std::int32_t minor, std::int32_t patch) const {
  return major >= Major && minor >= Minor && patch > Patch;
}

}  // namespace ZK
