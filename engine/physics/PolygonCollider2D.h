#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// One or more closed outlines, convex or not (split into convex pieces).
class PolygonCollider2D : public Collider2D {
 public:
  // The first outline.
  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> points);

  int pathCount() const { return 1 + static_cast<int>(additionalPaths_.size()); }
  // A count below 1 is raised to 1; new outlines start empty.
  void SetPathCount(int count);
  // The outline, or an empty one for an index out of range.
  std::vector<Vector2> GetPath(int index) const;
  // Out-of-range indices are refused with an error line.
  void SetPath(int index, std::vector<Vector2> points);

  template <class V>
  void Fields(V& v) {
    Collider2D::Fields(v);
    v("points", points_);
    v("additionalPaths", additionalPaths_);
  }

 protected:
  void FillGeometry(ShapeDef2D& def) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  std::vector<std::vector<Vector2>> additionalPaths_;
};

}  // namespace engine
