#pragma once

#include "engine/asset/Fields.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace engine {

// A scene light. Drawing is flat-shaded, so a light only carries the colour
// that lit materials and the scene's lighting steps read.
class Light : public Component {
 public:
  Color color = Color::white();
  float intensity = 1.0f;

  template <class V>
  void Fields(V& v) {
    v("color", color);
    v("intensity", intensity, FieldFlags::NonNegative);
  }

  // The first enabled light on an active object, or null.
  static Light* FindFirst();
};

}  // namespace engine
