#pragma once

#include <functional>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The backdrop of a modal pop-up: it covers its whole canvas, whatever its
// own rectangle, and takes every pointer event that reaches it so nothing
// behind reacts. A tap on it runs `onTap` when one is set.
class ModalBackdrop : public Graphic,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IInitializePotentialDragHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler,
                      public IScrollHandler {
 public:
  std::function<void()> onTap;

  bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const override;
  void Populate(UIDrawContext& context) override;

  void OnPointerDown(PointerEventData&) override {}
  void OnPointerUp(PointerEventData&) override {}
  void OnPointerClick(PointerEventData&) override;
  void OnInitializePotentialDrag(PointerEventData&) override {}
  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData&) override {}
  void OnEndDrag(PointerEventData&) override {}
  void OnScroll(PointerEventData&) override {}
};

}  // namespace engine
