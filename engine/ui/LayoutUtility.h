#pragma once

namespace engine {

class RectTransform;

// The sizes the layout elements of one object ask for, along an axis (0
// width, 1 height): among the object's enabled elements those of the
// highest priority that have an opinion decide (the largest value among
// them); 0 when none has one. The preferred size is at least the minimum.
struct LayoutUtility {
  static float GetMinSize(const RectTransform& rect, int axis);
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
  static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
  static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
  static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
};

}  // namespace engine
