/*
 * Turns screen measurements into two interface settings, a text's font size and the event system's
 * drag threshold.
 */
#include "presentation/ui/ScreenAdaptation.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace flipride {

namespace {

float Position(int value, const ZK::MinMaxInt& range) {
  // An empty range would divide by zero, so it counts as position 0.
  if (range.min == range.max) return 0.0f;
  return engine::Mathf::Clamp01(static_cast<float>(value - range.min) / static_cast<float>(range.max - range.min));
}

}  // namespace

void ScaleToResolution::Start() {
  const float tw = Position(engine::Screen::width(), screenWidth);
  const float th = Position(engine::Screen::height(), screenHeight);
  // With th 0.2, tw 0.8 and useWidth 0.5, t is 0.5.
  const float t = engine::Mathf::Clamp01(th + (tw - th) * useWidth);
  inUse = fontSizes.Lerp(t);
  if (engine::Text* t2 = text.Get()) t2->SetFontSize(static_cast<float>(inUse));
}

void DPIDragThreshold::UpdateNow() {
  dpiScalar = engine::Screen::dpi() / 160.0f;
  engine::EventSystem* events = eventSystem ? eventSystem.Get() : engine::EventSystem::main();
  if (events == nullptr) return;
  // With a base of 5, 320 dpi gives 10; 80 dpi truncates 2.5 to 2, so the base wins.
  events->pixelDragThreshold =
      std::max(baseDragThreshold, static_cast<int>(dpiScalar * static_cast<float>(baseDragThreshold)));
}

}  // namespace flipride
