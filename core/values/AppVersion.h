#pragma once

#include <cstdint>
#include <string>

namespace ZK {

// The application's version text as four numbers, e.g. "4.02.1.05".
class AppVersion {
 public:
  static constexpr std::int32_t MAX_MINOR_NUMBER = 99;
  static constexpr std::int32_t MAX_PATCH_NUMBER = 9;
  static constexpr std::int32_t MAX_BUILD_NUMBER = 99;
  static constexpr const char* BundleFormat = "{0}{1}{2}{3}";

  std::int32_t Major = 0;
  std::int32_t Minor = 0;
  std::int32_t Patch = 0;
  std::int32_t Build = 0;

  AppVersion() = default;
  AppVersion(std::int32_t major, std::int32_t minor, std::int32_t patch, std::int32_t build)
      : Major(major), Minor(minor), Patch(patch), Build(build) {}

  // Parts split at "."; a part that is not a decimal integer reads 0,
  // missing parts stay 0 and parts after the fourth are ignored.
  static AppVersion FromVersionString(const std::string& text);
  static AppVersion FromCurrentVersion();

  // Minor and Build with at least two digits: 4.2.1.5 gives "4.02.1.05".
  std::string VersionString() const;
  std::string ToString() const { return VersionString(); }

  // Throws ArgumentOutOfRangeException naming the first field out of range.
  void Validate() const;
  // Major x 100,000 + Minor x 1,000 + Patch x 100 + Build, after Validate.
  // A major version too large for the code throws ArgumentOutOfRangeException.
  std::int32_t BundleCode() const;

  bool IsOlderOrSameMajor(std::int32_t major) const { return major >= Major; }
  // Every part at least as large and the patch strictly larger.
  bool CanUpgradeTo(std::int32_t major, std::int32_t minor, std::int32_t patch) const;
  bool CanUpgradeTo(const AppVersion& other) const { return CanUpgradeTo(other.Major, other.Minor, other.Patch); }

  template <class V>
  void Fields(V& v) {
    v("Major", Major);
    v("Minor", Minor);
    v("Patch", Patch);
    v("Build", Build);
  }
};

}  // namespace ZK
