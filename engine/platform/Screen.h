#pragma once

#include "engine/math/Rect.h"

namespace engine {

struct Resolution {
  int width = 0;
  int height = 0;
  float refreshRateHz = 60.0f;
};

// The display and the game's view of it. The window backend reports real
// values; headless runs keep the portrait defaults.
class Screen {
 public:
  static int width();   // 540 by default
  static int height();  // 960 by default
  static float dpi();
  // The window back end reports the display's density (160 by default).
  static void SetDpi(float dpi);
  static bool fullScreen();
  // Rendering size. The window backend follows it.
  static void SetResolution(int width, int height, bool fullScreen);

  // The display's own mode.
  static Resolution currentResolution();
  static void SetCurrentResolution(Resolution r);

  // Area free of notches and rounded corners, in pixels.
  static Rect safeArea();
  static void SetSafeArea(Rect r);

  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  static void ResetForTests();
};

}  // namespace engine
