#pragma once

#include "core/events/ValueEvents.h"
#include "engine/asset/Fields.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace flipride {

// Raises `onSetColor` with its active colour, its inactive colour or one
// given by the caller, for the listeners the scene wires.
class SetColor : public engine::Component {
 public:
  template <class V>
  void Fields(V& v) {
    v("colorActive", colorActive);
    v("colorInactive", colorInactive);
  }

  ZK::ColorEvent onSetColor;
  engine::Color colorActive = engine::Color::white();
  engine::Color colorInactive = engine::Color::white();

  void SetActive(bool set);
  void SetActive() { onSetColor.Raise(colorActive); }
  void SetInactive() { onSetColor.Raise(colorInactive); }
  void SetColorOverride(engine::Color color) { onSetColor.Raise(color); }
};

}  // namespace flipride
