/*
 * Puts a shared core between pointer input and the engine's button and toggle: clicks pass the
 * core's time block before they reach the base control, and state changes are turned into names
 * that the core maps to events and tint colours. The holdable button stores the press event and,
 * from Update, sends it through that same click path at shrinking intervals until a release, exit
 * or click resets it.
 */
#include "presentation/ui/SmartButton.h"

#include "engine/loop/Time.h"

namespace flipride {

std::string_view SelectionStateName(engine::SelectionState state) {
  switch (state) {
    case engine::SelectionState::Normal:
      return "Normal";
    case engine::SelectionState::Highlighted:
      return "Highlighted";
    case engine::SelectionState::Pressed:
      return "Pressed";
    case engine::SelectionState::Selected:
      // The core has no branch for this name, so a selected control raises neither an event nor a
      // tint colour.
      return "Selected";
    case engine::SelectionState::Disabled:
      return "Disabled";
  }
  return {};
}

bool SmartCore::IsBlockingInteraction(bool interactable) {
  // Tested first, so that a click on a control that is not interactable does not start a block.
  if (!interactable) return true;
  return BlockInteraction(delayInteraction);
}

bool SmartCore::BlockInteraction(float length) {
  const float now = engine::Time::time();
  // A click at 10.0 with a length of 0.5 blocks until 10.5: one at 10.3 is refused and leaves the
  // end at 10.5, while one at exactly 10.5 is accepted.
  if (now < blockUntil) return true;
  blockUntil = now + length;
  return false;
}

void SmartCore::ResetInteraction() { blockUntil = engine::Time::time(); }

void SmartCore::DoStateTransition(std::string_view state, bool /*instant*/) {
  if (!useEvents) return;
  if (state == "Normal") {
    onNormal.Raise();
  } else if (state == "Highlighted") {
    onHighlighted.Raise();
  } else if (state == "Pressed") {
    onPressed.Raise();
  } else if (state == "Disabled") {
    onDisabled.Raise();
  }
}

void SmartCore::HandleTint(engine::SelectableTransition transition, const engine::ColorBlock& colors,
                           std::string_view state) {
  if (transition != engine::SelectableTransition::ColorTint) return;
  if (state == "Normal") {
    onColorTint.Raise(colors.normalColor);
  } else if (state == "Highlighted") {
    onColorTint.Raise(colors.highlightedColor);
  } else if (state == "Pressed") {
    onColorTint.Raise(colors.pressedColor);
  } else if (state == "Disabled") {
    onColorTint.Raise(colors.disabledColor);
  }
}

void SmartButton::OnPointerClick(engine::PointerEventData& eventData) {
  // The test itself starts the block when it accepts, so it must run just once per click.
  if (!core.IsBlockingInteraction(interactable())) engine::Button::OnPointerClick(eventData);
}

void SmartButton::DoStateTransition(engine::SelectionState state, bool instant) {
  const std::string_view name = SelectionStateName(state);
  // Events need an active, enabled control and `useEvents`; the tint below is reported without
  // either condition.
  if (isActiveAndEnabled()) core.DoStateTransition(name, instant);
  core.HandleTint(transition, colors, name);
  engine::Button::DoStateTransition(state, instant);
}

void SmartToggle::OnPointerClick(engine::PointerEventData& eventData) {
  if (!core.IsBlockingInteraction(interactable())) engine::Toggle::OnPointerClick(eventData);
}

void SmartToggle::DoStateTransition(engine::SelectionState state, bool instant) {
  const std::string_view name = SelectionStateName(state);
  if (isActiveAndEnabled()) core.DoStateTransition(name, instant);
  core.HandleTint(transition, colors, name);
  engine::Toggle::DoStateTransition(state, instant);
}

void SmartButtonHoldable::Awake() {
  SmartButton::Awake();
  ResetState();
}

void SmartButtonHoldable::ResetState() {
  currentInterval = triggerInterval;
  eventData.reset();
  isPressing = false;
  isFirstPressDone = false;
}

void SmartButtonHoldable::Update() {
  SmartButton::Update();
  HandleOnHold();
}

void SmartButtonHoldable::HandleOnHold() {
  if (!eventData || !isPressing) return;
  const float now = engine::Time::time();
  // With the default intervals a press after a long pause ticks at the next update, then after
  // 0.15, 0.10 and 0.05 seconds, and from then on every 0.02, each rounded up to a frame.
  if (now < lastTrigger + currentInterval) return;
  lastTrigger = now;
  const float next = currentInterval - intervalDecrease;
  currentInterval = next > triggerMinimumInterval ? next : triggerMinimumInterval;
  // Calls the base version on purpose: this class's own OnPointerClick ends in ResetState, which
  // would clear the stored event and stop the hold. With a `delayInteraction` longer than the
  // interval, the ticks inside the block are refused.
  if (isFirstPressDone) SmartButton::OnPointerClick(*eventData);
  isFirstPressDone = true;
}

void SmartButtonHoldable::OnPointerDown(engine::PointerEventData& data) {
  if (!interactable()) {
    ResetState();
    return;
  }
  SmartButton::OnPointerDown(data);
  // Keeps a copy, because later updates use the event after this handler has returned.
  eventData = data;
  currentInterval = triggerInterval;
  isPressing = true;
}

void SmartButtonHoldable::OnPointerUp(engine::PointerEventData& data) {
  if (interactable()) SmartButton::OnPointerUp(data);
  // Runs even when the control is no longer interactable, so a hold cannot outlast the release.
  ResetState();
}

void SmartButtonHoldable::OnPointerExit(engine::PointerEventData& data) {
  if (interactable()) SmartButton::OnPointerExit(data);
  ResetState();
}

void SmartButtonHoldable::OnPointerClick(engine::PointerEventData& data) {
  SmartButton::OnPointerClick(data);
  ResetState();
}

}  // namespace flipride
