#pragma once

#include "engine/asset/Fields.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle centred on the offset; under a non-uniform scale it takes the
// larger of the two.
class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

  template <class V>
  void Fields(V& v) {
    Collider2D::Fields(v);
    v("radius", radius_, FieldFlags::Positive);
  }

 protected:
  void FillGeometry(ShapeDef2D& def) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
