/*
 * Classifies the screen by its aspect ratio and applies the tweaks configured for that class to a
 * rectangle. The trigger determines the class, runs the adjustments that match it, and each
 * adjustment runs its tweaks in list order. Each tweak starts from what the one before left, so
 * the later of two tweaks to the same property wins.
 */
#include "presentation/ui/ScreenInfo.h"

#include <cmath>
#include <limits>

#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace flipride {

const std::array<AspectRatioDefinition, 7>& ScreenInfo::allAR() {
  static const std::array<AspectRatioDefinition, 7> table{{
      {2.0f / 3.0f, AspectRatioType::Port_2x3},
      {0.75f, AspectRatioType::Port_3x4},
      {0.8f, AspectRatioType::Port_4x5},
      {0.5625f, AspectRatioType::Port_9x16},
      {9.0f / 18.5f, AspectRatioType::Port_9x18_5},
      {9.0f / 19.0f, AspectRatioType::Port_9x19},
      {9.0f / 19.5f, AspectRatioType::Port_9x19_5},
  }};
  return table;
}

float ScreenInfo::Offset(float a, float b) { return std::fabs(a - b); }

AspectRatioType ScreenInfo::AspectRatioFor(int width, int height) {
  const float ratio = static_cast<float>(width) / static_cast<float>(height);
  float best = std::numeric_limits<float>::infinity();
  AspectRatioType type = AspectRatioType::None;
  for (const AspectRatioDefinition& d : allAR()) {
    const float distance = Offset(ratio, d.AR);
    // A 1080 by 2340 screen has a ratio of about 0.4615 and ends at Port_9x19_5, whose distance is
    // practically 0; Port_9x19 is about 0.012 away.
    if (distance <= best) {
      type = d.type;
      best = distance;
    }
  }
  return type;
}

AspectRatioType ScreenInfo::AspectRatio() { return AspectRatioFor(engine::Screen::width(), engine::Screen::height()); }

void Tweak::Apply(engine::RectTransform& target) {
  engine::Vector2 size = target.sizeDelta();
  engine::Vector3 anchored = target.anchoredPosition3D();
  engine::Vector3 localScale = target.transform()->localScale();
  switch (type) {
    case AspectRatioFixType::Width:
      size.x = width;
      break;
    case AspectRatioFixType::Height:
      size.y = height;
      break;
    case AspectRatioFixType::SizeDelta:
      size = deltaSize;
      break;
    case AspectRatioFixType::PositionAbsolute:
      anchored = position;
      break;
    case AspectRatioFixType::Scale:
      localScale = scale;
      break;
    case AspectRatioFixType::Event:
      // Listeners run before the write-back below, which sets the size, anchored position and
      // scale to the values read above.
      tweakEvent.Raise();
      break;
  }
  target.SetSizeDelta(size);
  target.SetAnchoredPosition3D(anchored);
  target.transform()->SetLocalScale(localScale);
}

void Adjustment::Apply(engine::RectTransform& target) {
  for (Tweak& t : tweaks) t.Apply(target);
}

void AspectRatioTrigger::Apply() {
  aspectRatio = ScreenInfo::AspectRatio();
  engine::RectTransform* rect = target.Get();
  if (rect == nullptr) return;
  for (Adjustment& a : adjustments) {
    // The loop goes on after a match, so several adjustments for the same class all apply.
    if (a.aspectRatio == aspectRatio) a.Apply(*rect);
  }
}

}  // namespace flipride
