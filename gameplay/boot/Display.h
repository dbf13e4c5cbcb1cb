#pragma once

#include <functional>
#include <optional>

#include "engine/platform/Screen.h"

namespace flipride {

// The display and render settings the boot adjusts, over the engine's
// Screen and Time, plus the render statistic the GPU check reads: the time
// the last frame took to present, when the renderer can tell.
class Display {
 public:
  static float RefreshRate();
  static engine::Resolution CurrentResolution();
  static void SetFullScreenResolution(int width, int height);
  static void SetTargetFrameRate(int fps);
  static int TargetFrameRate();
  static void SetMultiTouchEnabled(bool enabled);

  // Milliseconds the last frame took to present; absent when no renderer
  // measures it (headless).
  using PresentTimeSource = std::function<std::optional<double>()>;
  static void SetPresentTimeSource(PresentTimeSource source);
  static std::optional<double> LastPresentTimeMs();
};

}  // namespace flipride
