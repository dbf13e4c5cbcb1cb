#pragma once

#include <utility>

#include "engine/math/Bounds.h"

namespace engine {
class HorizontalLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace flipride {

// Scroll positions that centre a child in a scroll view, and paddings that
// let the first and last child of a row sit in the centre.
struct ScrollViewExtensions {
  static void ScrollToCenter(engine::ScrollRect& scroll, const engine::RectTransform& target);
  // The normalised (horizontal, vertical) position that centres `target`
  // along the axes the view scrolls (the other stays), within 0..1.
  static std::pair<float, float> CalculateScrollToCenter(const engine::ScrollRect& scroll,
                                                         const engine::RectTransform& target);
  // A distance along an axis (0 x, 1 y) as a share of the scrollable length.
  static float NormalizeScrollDistance(const engine::ScrollRect& scroll, int axis, float distance);
  // The source's corners in the target's local space, as the box around
  // them; an empty box for no source.
  static engine::Bounds TransformBoundsTo(const engine::RectTransform* source, const engine::RectTransform& target);
  static void SetViewPadding(engine::HorizontalLayoutGroup& layout, const engine::RectTransform& viewport,
                             float childWidth);
  static void SetScreenPadding(engine::HorizontalLayoutGroup& layout, float childWidth);
};

// Whether one rectangle lies fully or partly inside another (world boxes).
struct MathUI {
  static engine::Bounds GetBounds(const engine::RectTransform& rect);
  static bool IsFullyVisibleIN(const engine::RectTransform& rect, const engine::RectTransform& viewport);
  static bool IsPartiallyVisibleIN(const engine::RectTransform& rect, const engine::RectTransform& viewport);
};

}  // namespace flipride
