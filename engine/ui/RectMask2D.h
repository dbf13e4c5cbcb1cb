#pragma once

#include "engine/asset/Fields.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips what is drawn below it to its rectangle (on screen, as the box
// around its corners), and lets pointers reach only what lies inside it.
// Masks nest: the areas intersect.
class RectMask2D : public UIBehaviour {
 public:
  template <class V>
  void Fields(V&) {}
};

}  // namespace engine
