#pragma once

#include "engine/asset/Fields.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/object/Signal.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
ENGINE_ENUM_NAMES(MovementType, Unrestricted, Elastic, Clamped)

// A view over `content` through `viewport` (its own rectangle when unset):
// dragging moves the content along the allowed axes; let go, it glides on
// with its velocity, slowing by `decelerationRate` per second (with
// `inertia`), and a content pulled past its edges springs back (Elastic,
// within `elasticity` seconds) or stops at them (Clamped). The normalised
// position is 0 at the left (bottom) end of the content and 1 at the right
// (top) end; `onValueChanged` is raised with it when the content moves.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("viewport", viewport);
    v("horizontal", horizontal);
    v("vertical", vertical);
    v("movementType", movementType);
    v("elasticity", elasticity, FieldFlags::NonNegative);
    v("inertia", inertia);
    v("decelerationRate", decelerationRate, FieldFlags::NonNegative);
    v("scrollSensitivity", scrollSensitivity);
  }

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  // Pixels the content moves per wheel notch (a view that scrolls one way
  // only takes a sideways turn as a turn its way); it stops at the edges
  // unless Unrestricted.
  float scrollSensitivity = 40.0f;
  Signal<Vector2> onValueChanged;

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 v);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

  RectTransform* viewRect() const;
  // The content's box and the view's box, in the view's local space.
  Bounds contentBounds() const;
  Bounds viewBounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  // A copied view scrolls its own copy of the content.
  void RemapReferences(const CloneContext& context) override;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 protected:
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedPosition(float value, int axis);

 private:
  void UpdateBounds() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  void UpdatePrevData();
  static float RubberDelta(float overStretching, float viewSize);

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  mutable Bounds contentBounds_, viewBounds_;
  Bounds prevContentBounds_, prevViewBounds_;
  Vector2 prevPosition_;
  bool hasPrev_ = false;
};

}  // namespace engine
