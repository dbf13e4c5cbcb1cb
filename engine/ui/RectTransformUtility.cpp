/*
 * Converts screen points to a rectangle's plane and world points to the screen, taking world x and
 * y as pixels when there is no camera. The world conversion feeds the local one, and that feeds
 * the containment test, so all three work on a Transform brought up to date first. ScreenRect goes
 * the other way, from world corners to a box.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <array>

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
  rect.SyncTransform();
  if (camera == nullptr) {
    // The rectangle's own z puts the point at its depth before the change to local space.
    worldPoint = {screenPoint.x, screenPoint.y, rect.transform()->position().z};
    return true;
  }
  // Orthographic cameras: the ray is straight along z, so the point on the
  // plane keeps the screen point's x and y whatever the plane's depth.
  const float depth = rect.transform()->position().z - camera->transform()->position().z;
  worldPoint = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, depth});
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  const Vector3 local = rect.transform()->InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  const Rect r = rect.rect();
  // Tested in local space, so a turned rectangle is hit by its real outline, not by the box
  // ScreenRect gives. Points on an edge count as inside.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
  if (camera == nullptr) return {world.x, world.y};
  const Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect, const Camera* camera) {
  std::array<Vector3, 4> corners;
  rect.GetWorldCorners(corners);
  // Starts from a real corner, as a start at zero would stretch the box to the screen's origin. A
  // square of 100 pixels turned by 45 degrees gives a box about 141 wide.
  Vector2 lo = WorldToScreenPoint(camera, corners[0]), hi = lo;
  for (const Vector3& c : corners) {
    const Vector2 s = WorldToScreenPoint(camera, c);
    lo = Vector2::Min(lo, s);
    hi = Vector2::Max(hi, s);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace engine
