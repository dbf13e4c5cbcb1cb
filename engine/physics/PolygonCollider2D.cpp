/*
 * Keeps the first outline in points_ and the others in additionalPaths_, so path i above 0 sits at
 * slot i - 1. Each accepted edit ends in GeometryChanged(), and FillGeometry hands all non-empty
 * extra outlines to the shape definition.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <string>

#include "engine/physics/PhysicsLog.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  GeometryChanged();
}

void PolygonCollider2D::SetPathCount(int count) {
  if (count < 1) count = 1;
  // A count of 3 leaves two extra outlines; shrinking drops those with the highest indices.
  additionalPaths_.resize(static_cast<size_t>(count - 1));
  GeometryChanged();
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
  if (index == 0) return points_;
  if (index < 0 || index >= pathCount()) return {};
  return additionalPaths_[static_cast<size_t>(index - 1)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
  if (index < 0 || index >= pathCount()) {
    physics2d::LogError("PolygonCollider2D of '" + name() + "': path " + std::to_string(index) + " refused: it has " +
                        std::to_string(pathCount()) + " paths");
    return;
  }
  if (index == 0) {
    points_ = std::move(points);
  } else {
    additionalPaths_[static_cast<size_t>(index - 1)] = std::move(points);
  }
  GeometryChanged();
}

void PolygonCollider2D::FillGeometry(ShapeDef2D& def) const {
  def.type = ShapeType2D::Polygon;
  def.paths.clear();
  def.paths.push_back(points_);
  for (const auto& p : additionalPaths_) {
    // Unused extra outlines are left out, so positions in def.paths can differ from path indices.
    if (!p.empty()) def.paths.push_back(p);
  }
}

}  // namespace engine
