/*
 * Small stateless conversions for UI layout: edge insets and anchors of a rectangle, and points
 * carried between screen, canvas and camera space. The setters read the current value and write
 * back the coordinate they do not change, so calls for different edges can follow in any order.
 */
#include "presentation/ui/UIRectExtensions.h"

#include <array>

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace flipride {

void UIRectExtensions::SetLeft(engine::RectTransform& r, float v) { r.SetOffsetMin({v, r.offsetMin().y}); }
// Right and top are insets, so their sign is turned: a right of 10 stores -10 as the maximum x
// offset, and a negative value pushes the edge outwards.
void UIRectExtensions::SetRight(engine::RectTransform& r, float v) { r.SetOffsetMax({-v, r.offsetMax().y}); }
void UIRectExtensions::SetTop(engine::RectTransform& r, float v) { r.SetOffsetMax({r.offsetMax().x, -v}); }
void UIRectExtensions::SetBottom(engine::RectTransform& r, float v) { r.SetOffsetMin({r.offsetMin().x, v}); }

engine::Rect UIRectExtensions::GetWorldRect(const engine::RectTransform& r) {
  static std::array<engine::Vector3, 4> corners;
  r.GetWorldCorners(corners);
  return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

void UIRectExtensions::SetAnchorX(engine::RectTransform& r, float min, float max, float pivot) {
  r.SetAnchorMin({min, r.anchorMin().y});
  r.SetAnchorMax({max, r.anchorMax().y});
  r.SetPivot({pivot, r.pivot().y});
}

void UIRectExtensions::SetAnchorY(engine::RectTransform& r, float min, float max, float pivot) {
  r.SetAnchorMin({r.anchorMin().x, min});
  r.SetAnchorMax({r.anchorMax().x, max});
  r.SetPivot({r.pivot().x, pivot});
}

engine::Vector2 CanvasExtensions::ConvertScreenPoint(const engine::Canvas& canvas, engine::Vector2 screenPoint) {
  const engine::RectTransform* rect = canvas.rectTransform();
  // Without a rectangle there is nothing to convert through, so the point comes back in screen
  // coordinates.
  if (rect == nullptr) return screenPoint;
  engine::Vector2 local;
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, canvas.eventCamera(), local);
  const engine::Vector3 world = rect->transform()->TransformPoint({local.x, local.y, 0.0f});
  return {world.x, world.y};
}

engine::Vector2 CameraExtensionsUI::WorldPointToAnchoredPosition(const engine::Camera& camera,
                                                                 const engine::RectTransform& canvasRect,
                                                                 engine::Vector3 worldPoint) {
  // Viewport coordinates run from 0 to 1 across the view. On an 800 x 600 canvas, (0.75, 0.5)
  // gives 600 - 400 = 200 and 300 - 300 = 0. The depth in z is not used.
  const engine::Vector3 viewport = camera.WorldToViewportPoint(worldPoint);
  const engine::Vector2 size = canvasRect.rect().size();
  return {viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f};
}

}  // namespace flipride
