#pragma once

#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"

namespace engine {

// Surface values shared by many colliders (road pieces of one kind).
// Friction of two touching colliders mixes as the square root of their
// product; bounciness as the larger of the two.
class PhysicsMaterial2D : public Asset {
 public:
  float friction = 0.4f;
  float bounciness = 0.0f;

  template <class V>
  void Fields(V& v) {
    v("friction", friction, FieldFlags::NonNegative);
    v("bounciness", bounciness, FieldFlags::NonNegative);
  }
};

}  // namespace engine
