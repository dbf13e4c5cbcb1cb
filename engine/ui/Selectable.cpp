/*
 * Works out which visual state a control is in from its pointer flags and whether interaction is
 * allowed, and tints its graphic to match. Events, SetInteractable and Update change the inputs
 * and then call EvaluateAndTransitionToSelectionState, which acts when the resulting state differs
 * from the last one applied.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

Color ColorBlock::ForState(SelectionState state) const {
  switch (state) {
    case SelectionState::Normal:
      return normalColor;
    case SelectionState::Highlighted:
      return highlightedColor;
    case SelectionState::Pressed:
      return pressedColor;
    case SelectionState::Selected:
      return selectedColor;
    case SelectionState::Disabled:
      return disabledColor;
  }
  // Covers a value outside the enumerators, for example one cast from a number.
  return normalColor;
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  // Forgetting the state makes the first transition apply at once instead of fading in.
  hasState_ = false;
  lastAllowed_ = CanvasGroup::AllowsInteraction(*this);
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDisable() {
  // Without this, a control disabled while pressed would come back as Pressed.
  isPointerInside_ = false;
  isPointerDown_ = false;
  hasState_ = false;
  // Called directly, because the usual route returns early when the control is inactive.
  DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
  // A canvas group above can forbid interaction at any time.
  const bool allowed = CanvasGroup::AllowsInteraction(*this);
  if (allowed != lastAllowed_) {
    lastAllowed_ = allowed;
    EvaluateAndTransitionToSelectionState();
  }
}

void Selectable::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(*this); }

SelectionState Selectable::currentSelectionState() const {
  // The order sets the priority: Disabled beats everything, and a press still held stays Pressed
  // after the pointer has left.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (isPointerDown_) return SelectionState::Pressed;
  if (isPointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::EvaluateAndTransitionToSelectionState() {
  // The flags still change while inactive; OnEnable evaluates them afresh.
  if (!IsActive()) return;
  const SelectionState state = currentSelectionState();
  // Must be read before hasState_ is set below, or no transition would be instant.
  const bool instant = !hasState_;
  if (hasState_ && state == lastState_) return;
  lastState_ = state;
  hasState_ = true;
  DoStateTransition(state, instant);
}

void Selectable::StartColorTween(Color target, bool instant) {
  Graphic* g = targetGraphic.Get();
  if (g == nullptr) return;
  g->CrossFadeColor(target, instant ? 0.0f : colors.fadeDuration, true, true);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  // Under other transition kinds the state is still tracked, but no tint is applied here.
  if (transition != SelectableTransition::ColorTint) return;
  StartColorTween(colors.ForState(state) * colors.colorMultiplier, instant);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  isPointerDown_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  isPointerDown_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  isPointerInside_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  isPointerInside_ = false;
  EvaluateAndTransitionToSelectionState();
}

}  // namespace engine
