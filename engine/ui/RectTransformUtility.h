#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Screen points and UI rectangles. A null camera means a screen overlay
// canvas, whose world space is the screen's pixel space.
struct RectTransformUtility {
  // The screen point on the rectangle's plane, in its local space; false
  // when the plane cannot be reached.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
  // The rectangle's corners on screen, as the box around them.
  static Rect ScreenRect(const RectTransform& rect, const Camera* camera);
};

}  // namespace engine
