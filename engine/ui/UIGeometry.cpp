/*
 * Builds polygon outlines and cuts them to convex areas. The outlines run counter-clockwise for
 * rectangles of positive size, and the clipping relies on that order to tell inside from outside.
 * Radial fills combine both: wedges larger than the area are cut back to its rectangle.
 */
#include "engine/ui/UIGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::uigeometry {

namespace {

constexpr int kCornerSegments = 8;

// Positive when p lies left of the line from a to b, zero on it, negative to the right.
float Cross(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

Vector2 Intersect(Vector2 p, Vector2 q, Vector2 a, Vector2 b) {
  const float cp = Cross(a, b, p), cq = Cross(a, b, q);
  // Callers pass p and q on different sides, so the divisor is not zero. Distances 3 and -1 give t
  // = 0.75.
  const float t = cp / (cp - cq);
  return p + (q - p) * t;
}

void AddArc(Polygon& out, Vector2 center, float radius, float fromDegrees, float toDegrees) {
  // Both ends are included, so an arc has nine points; the straight sides are the gaps between one
  // arc's end and the next one's start.
  for (int i = 0; i <= kCornerSegments; ++i) {
    const float a =
        (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / kCornerSegments) * Mathf::Deg2Rad;
    out.push_back({center.x + std::cos(a) * radius, center.y + std::sin(a) * radius});
  }
}

}  // namespace

Polygon RectOutline(const Rect& r) {
  return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
}

Polygon RoundedRectOutline(const Rect& r, float radius) {
  // A 100 by 20 rectangle limits a radius of 30 to 10.
  radius = std::min(radius, std::min(std::fabs(r.width), std::fabs(r.height)) * 0.5f);
  // Written as a negation so that a NaN radius also falls back to the plain rectangle.
  if (!(radius > 0.0f)) return RectOutline(r);
  Polygon out;
  out.reserve(4 * (kCornerSegments + 1));
  AddArc(out, {r.xMax() - radius, r.yMin() + radius}, radius, -90.0f, 0.0f);
  AddArc(out, {r.xMax() - radius, r.yMax() - radius}, radius, 0.0f, 90.0f);
  AddArc(out, {r.xMin() + radius, r.yMax() - radius}, radius, 90.0f, 180.0f);
  AddArc(out, {r.xMin() + radius, r.yMin() + radius}, radius, 180.0f, 270.0f);
  return out;
}

Polygon EllipseOutline(Vector2 center, Vector2 radii, int segments) {
  Polygon out;
  segments = std::max(segments, 8);
  out.reserve(static_cast<size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
    out.push_back({center.x + std::cos(a) * radii.x, center.y + std::sin(a) * radii.y});
  }
  return out;
}

Polygon ClipToConvex(const Polygon& polygon, const Polygon& clip) {
  Polygon result = polygon;
  for (size_t i = 0; i < clip.size() && !result.empty(); ++i) {
    const Vector2 a = clip[i], b = clip[(i + 1) % clip.size()];
    Polygon input;
    // Each clip edge works on what the previous one left; the swap also empties `result` for the
    // new outline.
    input.swap(result);
    for (size_t j = 0; j < input.size(); ++j) {
      const Vector2 p = input[j], q = input[(j + 1) % input.size()];
      // Points on the edge count as inside, so a polygon sharing a side with the clip keeps it.
      const bool pIn = Cross(a, b, p) >= 0.0f, qIn = Cross(a, b, q) >= 0.0f;
      if (pIn) result.push_back(p);
      if (pIn != qIn) result.push_back(Intersect(p, q, a, b));
    }
  }
  if (result.size() < 3) result.clear();
  return result;
}

Polygon ClipToRect(const Polygon& polygon, const Rect& clip) { return ClipToConvex(polygon, RectOutline(clip)); }

std::vector<Polygon> RadialFillPieces(const Rect& area, float amount, int origin, bool clockwise) {
  std::vector<Polygon> pieces;
  amount = Mathf::Clamp01(amount);
  if (amount <= 0.0f) return pieces;
  const Vector2 c = area.center();
  // Far enough that every wedge covers its part of the area.
  const float reach = (std::fabs(area.width) + std::fabs(area.height)) * 2.0f + 1.0f;
  // The double modulo brings negative origins into 0..3: -1 becomes 3, which starts at 180
  // degrees, the left.
  const float start = -90.0f + 90.0f * static_cast<float>(((origin % 4) + 4) % 4);
  const float sweep = 360.0f * amount * (clockwise ? -1.0f : 1.0f);
  // Keeps a wedge at 90 degrees or less, so its outer side stays beyond the area's corners. An
  // amount of 0.6 sweeps 216 degrees in three wedges of 72.
  const int wedges = static_cast<int>(std::ceil(std::fabs(sweep) / 90.0f));
  for (int i = 0; i < wedges; ++i) {
    const float a0 = start + sweep * static_cast<float>(i) / static_cast<float>(wedges);
    const float a1 = start + sweep * static_cast<float>(i + 1) / static_cast<float>(wedges);
    const Vector2 p0 = c + Vector2(std::cos(a0 * Mathf::Deg2Rad), std::sin(a0 * Mathf::Deg2Rad)) * reach;
    const Vector2 p1 = c + Vector2(std::cos(a1 * Mathf::Deg2Rad), std::sin(a1 * Mathf::Deg2Rad)) * reach;
    // A clockwise sweep reaches p1 at the smaller angle, so the two are swapped to stay
    // counter-clockwise.
    Polygon wedge = clockwise ? Polygon{c, p1, p0} : Polygon{c, p0, p1};
    pieces.push_back(ClipToRect(wedge, area));
  }
  return pieces;
}

}  // namespace engine::uigeometry
