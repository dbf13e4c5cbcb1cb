#pragma once

#include "engine/object/Signal.h"

namespace engine {

// The device's mute switch. A desktop has none: it reads unmuted unless a
// platform layer or a test sets it; a change is raised once.
class DeviceMute {
 public:
  static bool IsMuted() { return muted_; }
  static void SetMuted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    onChanged().Raise(muted);
  }
  static Signal<bool>& onChanged() {
    static Signal<bool> signal;
    return signal;
  }

 private:
  static inline bool muted_ = false;
};

}  // namespace engine
