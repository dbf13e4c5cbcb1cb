#pragma once

#include "engine/object/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A control that raises `onClick` when it is clicked (a press and release
// over it, not taken by a drag) while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  template <class V>
  void Fields(V& v) {
    Selectable::Fields(v);
  }

  Signal<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  // What a click does: raises `onClick` when active and interactable.
  void Press();
};

}  // namespace engine
