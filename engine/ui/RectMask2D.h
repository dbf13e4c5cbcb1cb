#pragma once

#include "engine/asset/Fields.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips what is drawn below it to its rectangle (on screen, as the box
// around its corners) at the pixel: shapes are cut to it and glyphs by the
// back end, so a line half out of view shows its inside half. Lets pointers
// reach only what lies inside it. Masks nest: the areas intersect.
class RectMask2D : public UIBehaviour {
 public:
  template <class V>
  void Fields(V&) {}
};

}  // namespace engine
