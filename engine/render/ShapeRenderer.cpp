/*
 * Draws a flat-coloured rectangle, circle or polygon placed by the object's transform.
 * WorldOutline supplies the points in world space, and bounds boxes them. Render sends circles out
 * as ellipses and fills the other shapes with triangles from FillFor, which are worked out in
 * local space and so survive movement from frame to frame.
 */
#include "engine/render/ShapeRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Triangulate.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.283185307179586f;

Vector2 World(const Transform* t, Vector2 local) {
  const Vector3 w = t->TransformPoint(Vector3(local.x, local.y, 0.0f));
  return {w.x, w.y};
}

}  // namespace

Color ShapeRenderer::drawColor() const { return color_ * tint(0); }

std::vector<Vector2> ShapeRenderer::WorldOutline(int circleSegments) const {
  const Transform* t = transform();
  std::vector<Vector2> out;
  switch (shape_) {
    case ShapeKind::Rectangle: {
      const Vector2 h = size_ * 0.5f;
      for (Vector2 c : {Vector2{-h.x, -h.y}, Vector2{h.x, -h.y}, Vector2{h.x, h.y}, Vector2{-h.x, h.y}}) {
        out.push_back(World(t, offset_ + c));
      }
      break;
    }
    case ShapeKind::Circle: {
      // Fewer than three points would enclose no area. The loop stops before a full turn, so the
      // first point is not repeated at the end.
      const int n = std::max(circleSegments, 3);
      for (int i = 0; i < n; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
        out.push_back(World(t, offset_ + Vector2{std::cos(a), std::sin(a)} * radius_));
      }
      break;
    }
    case ShapeKind::Polygon:
      for (Vector2 p : points_) out.push_back(World(t, offset_ + p));
      break;
  }
  return out;
}

Rect ShapeRenderer::bounds() const {
  const Transform* t = transform();
  std::vector<Vector2> pts;
  if (shape_ == ShapeKind::Circle) {
    // The circle's box in local space, turned: a slightly loose but safe box.
    const Vector2 r{radius_, radius_};
    // Four corners replace the many outline points. For a radius of 0.5 the box is 1 wide unturned
    // and about 1.41 wide at 45 degrees.
    for (Vector2 c : {Vector2{-r.x, -r.y}, Vector2{r.x, -r.y}, Vector2{r.x, r.y}, Vector2{-r.x, r.y}}) {
      pts.push_back(World(t, offset_ + c));
    }
  } else {
    pts = WorldOutline();
  }
  // A polygon without points gets an empty box at the object's position; the code below reads
  // pts[0].
  if (pts.empty()) {
    const Vector3 p = t->position();
    return Rect(p.x, p.y, 0.0f, 0.0f);
  }
  float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
  for (Vector2 p : pts) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return Rect::MinMaxRect(minX, minY, maxX, maxY);
}

const std::vector<int>& ShapeRenderer::FillFor(const std::vector<Vector2>& localOutline) const {
  const Transform* t = transform();
  const Vector3 x = t->TransformVector({1.0f, 0.0f, 0.0f}), y = t->TransformVector({0.0f, 1.0f, 0.0f});
  // The camera never mirrors: the screen sees what the world sees.
  const bool mirrored = x.x * y.y - x.y * y.x < 0.0f;
  // The outline is compared point by point, so moving the object costs no new triangulation. The
  // returned list belongs to this object and is overwritten by the next call with another outline
  // or handedness.
  if (mirrored == keptMirrored_ && localOutline == keptOutline_ && !keptFill_.empty()) return keptFill_;
  keptOutline_ = localOutline;
  keptMirrored_ = mirrored;
  keptFill_.clear();
  // Ear clipping gives the same triangles for every turn, scale and place,
  // but not for a mirror image: the outline is clipped the way it is seen.
  std::vector<Vector2> seen = localOutline;
  if (mirrored) {
    for (Vector2& p : seen) p.x = -p.x;
  }
  // Indices, not positions, come back, so they fit the unflipped outline as well.
  render::TriangulatePolygon(seen, keptFill_);
  return keptFill_;
}

void ShapeRenderer::Render(DrawContext& context) {
  const Color c = drawColor();
  if (shape_ == ShapeKind::Circle) {
    const Transform* t = transform();
    const Vector2 centre = World(t, offset_);
    // The two radii are taken as transformed vectors, so uneven scale is kept: radius 0.5 under
    // scale (2, 1) gives (1, 0) and (0, 0.5).
    const Vector2 ax = World(t, offset_ + Vector2{radius_, 0.0f}) - centre;
    const Vector2 ay = World(t, offset_ + Vector2{0.0f, radius_}) - centre;
    context.FillEllipse(centre, ax, ay, c);
    return;
  }
  const std::vector<Vector2> outline = WorldOutline();
  if (outline.size() < 3) return;
  std::vector<Vector2> local;
  local.reserve(outline.size());
  if (shape_ == ShapeKind::Rectangle) {
    const Vector2 h = size_ * 0.5f;
    // The corners must come in the order WorldOutline uses, because the triangles found for
    // `local` index into `outline`.
    for (Vector2 corner : {Vector2{-h.x, -h.y}, Vector2{h.x, -h.y}, Vector2{h.x, h.y}, Vector2{-h.x, h.y}}) {
      local.push_back(offset_ + corner);
    }
  } else {
    for (Vector2 p : points_) local.push_back(offset_ + p);
  }
  context.FillTriangles(outline, FillFor(local), std::span<const Color>(&c, 1));
}

}  // namespace engine
