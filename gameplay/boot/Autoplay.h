#pragma once

namespace flipride {

// `game --autoplay`: runs play themselves (the menu's play button presses
// itself, the bike follows a simple policy) so whole runs happen without a
// person.
class Autoplay {
 public:
  static bool Enabled() { return enabled_; }
  static void SetEnabled(bool enabled) { enabled_ = enabled; }

 private:
  static inline bool enabled_ = false;
};

}  // namespace flipride
