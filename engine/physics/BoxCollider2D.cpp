/*
 * Stores the box's size and edge radius, rebuilds the shape after each change and writes both into
 * the shape definition.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
  size_ = size;
  GeometryChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
  edgeRadius_ = radius;
  GeometryChanged();
}

void BoxCollider2D::FillGeometry(ShapeDef2D& def) const {
  def.type = ShapeType2D::Box;
  def.size = size_;
  def.edgeRadius = edgeRadius_;
}

}  // namespace engine
