#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

namespace flipride {

// Offsets and anchors of rectangles, one coordinate at a time.
struct UIRectExtensions {
  static void SetLeft(engine::RectTransform& r, float v);
  static void SetRight(engine::RectTransform& r, float v);
  static void SetTop(engine::RectTransform& r, float v);
  static void SetBottom(engine::RectTransform& r, float v);
  // From the first world corner (lower left) to the third (upper right).
  static engine::Rect GetWorldRect(const engine::RectTransform& r);
  static void SetAnchorX(engine::RectTransform& r, float min, float max, float pivot);
  static void SetAnchorY(engine::RectTransform& r, float min, float max, float pivot);
};

struct CanvasExtensions {
  // The screen point as a point of the canvas's world space (through its
  // camera unless it is a screen overlay).
  static engine::Vector2 ConvertScreenPoint(const engine::Canvas& canvas, engine::Vector2 screenPoint);
};

struct CameraExtensionsUI {
  // The world point's place in a canvas rectangle, measured from its centre.
  static engine::Vector2 WorldPointToAnchoredPosition(const engine::Camera& camera,
                                                      const engine::RectTransform& canvasRect,
                                                      engine::Vector3 worldPoint);
};

}  // namespace flipride
