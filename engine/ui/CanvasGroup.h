#pragma once

#include "engine/asset/Fields.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Fades, and switches the input of, everything below it: `alpha` multiplies
// the alpha of every graphic under it (and of nested groups, unless one
// ignores its parents); `interactable` off makes every control below
// non-interactable; `blocksRaycasts` off lets pointers pass through.
class CanvasGroup : public UIBehaviour {
 public:
  template <class V>
  void Fields(V& v) {
    v("alpha", alpha);
    v("interactable", interactable);
    v("blocksRaycasts", blocksRaycasts);
    v("ignoreParentGroups", ignoreParentGroups);
  }

  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The alpha drawn for an object: the product of the enabled groups on it
  // and above it, up to one that ignores its parents.
  static float EffectiveAlpha(const Component& component);
  // Whether the enabled groups on and above it let it be used / hit.
  static bool AllowsInteraction(const Component& component);
  static bool AllowsRaycasts(const Component& component);
};

}  // namespace engine
