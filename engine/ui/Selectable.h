#pragma once

#include "engine/asset/Fields.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

enum class SelectableTransition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
ENGINE_ENUM_NAMES(SelectableTransition, None, ColorTint, SpriteSwap, Animation)

enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
ENGINE_ENUM_NAMES(SelectionState, Normal, Highlighted, Pressed, Selected, Disabled)

// The tint of each state of a control, faded to over `fadeDuration` real
// seconds, all times `colorMultiplier`.
struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;

  template <class V>
  void Fields(V& v) {
    v("normalColor", normalColor);
    v("highlightedColor", highlightedColor);
    v("pressedColor", pressedColor);
    v("selectedColor", selectedColor);
    v("disabledColor", disabledColor);
    v("colorMultiplier", colorMultiplier);
    v("fadeDuration", fadeDuration, FieldFlags::NonNegative);
  }

  Color ForState(SelectionState state) const;
};

// Base of the controls a pointer works: it follows whether the pointer is
// over it and down on it, works out its state (Disabled when not
// interactable, or when a canvas group above forbids it; else Pressed while
// down; else Highlighted while the pointer is over it; else Normal) and, on
// every change, makes the state's transition (the colour tint on
// `targetGraphic`).
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  template <class V>
  void Fields(V& v) {
    v("interactable", interactable_);
    v("transition", transition);
    v("colors", colors);
    v("targetGraphic", targetGraphic);
  }

  SelectableTransition transition = SelectableTransition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Interactable, and allowed by the canvas groups above.
  bool IsInteractable() const;

  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return isPointerInside_; }
  bool isPointerDown() const { return isPointerDown_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

 protected:
  // The visual change to a state: the colour tint by default.
  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransitionToSelectionState();
  void StartColorTween(Color target, bool instant);

 private:
  bool interactable_ = true;
  bool isPointerInside_ = false;
  bool isPointerDown_ = false;
  bool lastAllowed_ = true;
  SelectionState lastState_ = SelectionState::Normal;
  bool hasState_ = false;
};

}  // namespace engine
