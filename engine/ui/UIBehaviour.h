#pragma once

#include "engine/object/Component.h"

namespace engine {

class Canvas;
class RectTransform;

// Base of the UI's components: what the UI system tells them besides the
// ordinary lifecycle.
class UIBehaviour : public Component {
 public:
  // The object's rectangle got a new size (checked once a frame, before the
  // layout and again after it).
  virtual void OnRectTransformDimensionsChange() {}

  bool IsActive() const { return isActiveAndEnabled(); }
  RectTransform* rectTransform() const;
  // The nearest canvas on this object or above it.
  Canvas* canvas() const;
};

}  // namespace engine
