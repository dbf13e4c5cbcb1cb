#pragma once

#include "engine/platform/Screen.h"

namespace flipride {

// The display and render settings the boot adjusts, over the engine's
// Screen and Time.
class Display {
 public:
  static float RefreshRate();
  static engine::Resolution CurrentResolution();
  static void SetFullScreenResolution(int width, int height);
  static void SetTargetFrameRate(int fps);
  static int TargetFrameRate();
  static void SetMultiTouchEnabled(bool enabled);
};

}  // namespace flipride
