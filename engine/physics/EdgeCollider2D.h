#pragma once

#include <vector>

#include "engine/asset/Fields.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// An open line through its points, for road surfaces. Two-sided by default;
// one-sided lines are solid only on the left of the direction of travel
// (above a line drawn left to right) and let things through from the other
// side. The adjacent points describe the neighbouring pieces at the two
// ends so that nothing catches on the seam; without them each end is taken
// to continue straight on.
class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  // Fewer than two distinct points leave the collider without geometry, with
  // an error line.
  void SetPoints(std::vector<Vector2> points);
  int pointCount() const { return static_cast<int>(points_.size()); }
  int edgeCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }

  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float radius);
  bool oneSided() const { return oneSided_; }
  void SetOneSided(bool value);

  bool useAdjacentStartPoint() const { return useAdjacentStartPoint_; }
  void SetUseAdjacentStartPoint(bool value);
  Vector2 adjacentStartPoint() const { return adjacentStartPoint_; }
  void SetAdjacentStartPoint(Vector2 p);
  bool useAdjacentEndPoint() const { return useAdjacentEndPoint_; }
  void SetUseAdjacentEndPoint(bool value);
  Vector2 adjacentEndPoint() const { return adjacentEndPoint_; }
  void SetAdjacentEndPoint(Vector2 p);

  template <class V>
  void Fields(V& v) {
    Collider2D::Fields(v);
    v("points", points_);
    v("edgeRadius", edgeRadius_, FieldFlags::NonNegative);
    v("oneSided", oneSided_);
    v("useAdjacentStartPoint", useAdjacentStartPoint_);
    v("adjacentStartPoint", adjacentStartPoint_);
    v("useAdjacentEndPoint", useAdjacentEndPoint_);
    v("adjacentEndPoint", adjacentEndPoint_);
  }

 protected:
  void FillGeometry(ShapeDef2D& def) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
  float edgeRadius_ = 0.0f;
  bool oneSided_ = false;
  bool useAdjacentStartPoint_ = false;
  Vector2 adjacentStartPoint_{0.0f, 0.0f};
  bool useAdjacentEndPoint_ = false;
  Vector2 adjacentEndPoint_{0.0f, 0.0f};
};

}  // namespace engine
