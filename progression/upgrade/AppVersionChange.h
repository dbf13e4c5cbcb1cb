#pragma once

namespace flipride {

// Notes once per start, before the first scene loads, whether the
// application version differs from the one of the previous start (a first
// start counts as changed), and stores the current one.
class AppVersionChange {
 public:
  static constexpr const char* APP_VERSION_KEY = "SaveAppVersion";

  static void Initialize();
  static bool HasChanged() { return hasChanged_; }

 private:
  static inline bool hasChanged_ = false;
};

}  // namespace flipride
