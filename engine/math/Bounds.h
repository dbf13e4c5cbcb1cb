#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Axis-aligned box from its centre and size (the UI's boxes are flat: z size
// 0). An empty box has centre and size zero.
struct Bounds {
  Vector3 center;
  Vector3 size;

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 center_, Vector3 size_) : center(center_), size(size_) {}

  constexpr Vector3 extents() const { return {size.x * 0.5f, size.y * 0.5f, size.z * 0.5f}; }
  constexpr Vector3 min() const {
    return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, center.z - size.z * 0.5f};
  }
  constexpr Vector3 max() const {
    return {center.x + size.x * 0.5f, center.y + size.y * 0.5f, center.z + size.z * 0.5f};
  }

  // The box from `min` to `max`.
  static constexpr Bounds MinMax(Vector3 min, Vector3 max) {
    return {{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f, (min.z + max.z) * 0.5f},
            {max.x - min.x, max.y - min.y, max.z - min.z}};
  }
  void SetMinMax(Vector3 min, Vector3 max) { *this = MinMax(min, max); }
  // Grows the box to hold the point.
  void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

  // Edges included.
  constexpr bool Contains(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  // Touching edges count.
  constexpr bool Intersects(const Bounds& o) const {
    const Vector3 a = min(), b = max(), c = o.min(), d = o.max();
    return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
  }
};

constexpr bool operator==(const Bounds& a, const Bounds& b) {
  return a.center.x == b.center.x && a.center.y == b.center.y && a.center.z == b.center.z && a.size.x == b.size.x &&
         a.size.y == b.size.y && a.size.z == b.size.z;
}
constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

}  // namespace engine
