#pragma once

#include <cstdint>

namespace flipride {

// The operating system's API level, asked once per process.
class AndroidInfo {
 public:
  static constexpr const char* CATEGORY = "AndroidInfo";

  // -1 when it could not be read (also remembered).
  static std::int32_t SdkVersion();
  // Asks the platform; logs what it found, or a warning and -1.
  static std::int32_t GetSdkVersionInt();
  // Forgets the remembered level (tests).
  static void ResetForTests();

 private:
  static inline std::int32_t sdkVersion = -1;
  static inline bool fetchedSdkVersion = false;
};

}  // namespace flipride
