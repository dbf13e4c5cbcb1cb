#pragma once

#include <string>

namespace engine {

class PlatformRecorder;

// The device's haptics: a global switch and one haptic at a time. No motor
// here: every request is recorded ("platform/haptics.jsonl") with whether
// the switch let it through.
class Haptics {
 public:
  static bool IsEnabled();
  static void SetEnabled(bool enabled);
  // Plays the named haptic when haptics are enabled; answers whether it played.
  static bool Play(const std::string& haptic);

  static PlatformRecorder& recorder();
  // Enabled again, the record in memory cleared.
  static void ResetForTests();
};

}  // namespace engine
