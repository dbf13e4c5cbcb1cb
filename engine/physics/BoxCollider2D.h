#pragma once

#include "engine/asset/Fields.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle centred on the offset; resizable at run time (a trigger keeps
// its contacts while it still overlaps them).
class BoxCollider2D : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);
  // Rounds the corners and grows the box outwards by this much.
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float radius);

  template <class V>
  void Fields(V& v) {
    Collider2D::Fields(v);
    v("size", size_, FieldFlags::Positive);
    v("edgeRadius", edgeRadius_, FieldFlags::NonNegative);
  }

 protected:
  void FillGeometry(ShapeDef2D& def) const override;

 private:
  Vector2 size_{1.0f, 1.0f};
  float edgeRadius_ = 0.0f;
};

}  // namespace engine
