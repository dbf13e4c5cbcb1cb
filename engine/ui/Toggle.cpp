/*
 * Switches a value on a left click or by call, fading the graphic and notifying listeners only on
 * a real change.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::OnEnable() {
  Selectable::OnEnable();
  PlayEffect(true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  InternalToggle();
}

void Toggle::InternalToggle() {
  if (!IsActive() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::Set(bool value, bool sendCallback) {
  if (isOn_ == value) return;
  // Stored before the fade and the signal, so PlayEffect and listeners reading isOn() see the new
  // value.
  isOn_ = value;
  PlayEffect(false);
  if (sendCallback) onValueChanged.Raise(isOn_);
}

void Toggle::PlayEffect(bool instant) {
  if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

}  // namespace engine
