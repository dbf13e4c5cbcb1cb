/*
 * Stores the line's points and options. Each setter replaces one value and has the base class
 * rebuild an existing shape, so several changes in a row mean several rebuilds; FillGeometry then
 * copies the current state into the definition.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  GeometryChanged();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
  edgeRadius_ = radius;
  GeometryChanged();
}

void EdgeCollider2D::SetOneSided(bool value) {
  oneSided_ = value;
  GeometryChanged();
}

void EdgeCollider2D::SetUseAdjacentStartPoint(bool value) {
  useAdjacentStartPoint_ = value;
  GeometryChanged();
}

void EdgeCollider2D::SetAdjacentStartPoint(Vector2 p) {
  adjacentStartPoint_ = p;
  GeometryChanged();
}

void EdgeCollider2D::SetUseAdjacentEndPoint(bool value) {
  useAdjacentEndPoint_ = value;
  GeometryChanged();
}

void EdgeCollider2D::SetAdjacentEndPoint(Vector2 p) {
  adjacentEndPoint_ = p;
  GeometryChanged();
}

void EdgeCollider2D::FillGeometry(ShapeDef2D& def) const {
  def.type = ShapeType2D::Edge;
  def.points = points_;
  def.edgeRadius = edgeRadius_;
  def.oneSided = oneSided_;
  // Clearing first makes an empty optional mean that no neighbour is given. A stored adjacent
  // point stays out of the definition until its use flag is set.
  def.adjacentStartPoint.reset();
  def.adjacentEndPoint.reset();
  if (useAdjacentStartPoint_) def.adjacentStartPoint = adjacentStartPoint_;
  if (useAdjacentEndPoint_) def.adjacentEndPoint = adjacentEndPoint_;
}

}  // namespace engine
