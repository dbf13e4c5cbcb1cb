/*
 * Stores the circle's radius, rebuilds the shape after a change and fills its definition.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  GeometryChanged();
}

void CircleCollider2D::FillGeometry(ShapeDef2D& def) const {
  def.type = ShapeType2D::Circle;
  def.radius = radius_;
}

}  // namespace engine
