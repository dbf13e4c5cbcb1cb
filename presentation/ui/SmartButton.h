#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/events/ValueEvents.h"
#include "engine/asset/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace flipride {

// What the UI kit's buttons and toggles add to the plain controls: every
// accepted click starts a block of `delayInteraction` seconds of game time
// (scaled: it stands still while the game is paused) that refuses further
// clicks, state changes can raise events, and a colour-tint change is also
// reported as a colour.
class SmartCore {
 public:
  template <class V>
  void Fields(V& v) {
    v("useEvents", useEvents);
    v("delayInteraction", delayInteraction, engine::FieldFlags::NonNegative);
  }

  bool useEvents = false;
  float delayInteraction = 0.5f;
  float blockUntil = 0.0f;
  ZK::VoidEvent onNormal;
  ZK::VoidEvent onHighlighted;
  ZK::VoidEvent onPressed;
  ZK::VoidEvent onDisabled;
  ZK::ColorEvent onColorTint;

  virtual ~SmartCore() = default;
  SmartCore() = default;
  SmartCore(const SmartCore& other) : useEvents(other.useEvents), delayInteraction(other.delayInteraction) {}
  SmartCore& operator=(const SmartCore&) = delete;

  // True (refused) when not interactable; otherwise BlockInteraction.
  virtual bool IsBlockingInteraction(bool interactable);
  // True while a block runs (which this does not extend); otherwise starts a
  // block of `length` seconds and answers false (the click is accepted).
  virtual bool BlockInteraction(float length);
  virtual void ResetInteraction();
  // With `useEvents`, the event of the state "Normal", "Highlighted",
  // "Pressed" or "Disabled" (any other raises nothing).
  virtual void DoStateTransition(std::string_view state, bool instant);
  // With the colour-tint transition, `onColorTint` with the block's colour
  // of that state (no multiplier).
  void HandleTint(engine::SelectableTransition transition, const engine::ColorBlock& colors, std::string_view state);
};

// The canvas button with the kit's core.
class SmartButton : public engine::Button {
 public:
  template <class V>
  void Fields(V& v) {
    engine::Button::Fields(v);
    v("core", core);
  }

  SmartCore core;

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void BlockInteraction(float length) { core.BlockInteraction(length); }

 protected:
  void DoStateTransition(engine::SelectionState state, bool instant) override;
};

// The canvas toggle with the kit's core.
class SmartToggle : public engine::Toggle {
 public:
  template <class V>
  void Fields(V& v) {
    engine::Toggle::Fields(v);
    v("core", core);
  }

  SmartCore core;

  void OnPointerClick(engine::PointerEventData& eventData) override;

 protected:
  void DoStateTransition(engine::SelectionState state, bool instant) override;
};

// A button that repeats its click while the finger stays on it, faster and
// faster: after the first hold tick (on the press) the interval shrinks by
// `intervalDecrease` at every tick down to `triggerMinimumInterval`, and
// every tick after the first offers a click (refused like any other while a
// block runs). Lifting or sliding off ends the repetition.
class SmartButtonHoldable : public SmartButton {
 public:
  template <class V>
  void Fields(V& v) {
    SmartButton::Fields(v);
    v("triggerInterval", triggerInterval, engine::FieldFlags::NonNegative);
    v("intervalDecrease", intervalDecrease);
    v("triggerMinimumInterval", triggerMinimumInterval, engine::FieldFlags::NonNegative);
  }

  float triggerInterval = 0.2f;
  float intervalDecrease = 0.05f;
  float triggerMinimumInterval = 0.02f;
  float lastTrigger = 0.0f;
  float currentInterval = 0.2f;
  bool isPressing = false;
  bool isFirstPressDone = false;
  std::optional<engine::PointerEventData> eventData;

  void Awake() override;
  void Update() override;
  void ResetState();
  void HandleOnHold();

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override;
};

// The state's name as the kit's events know it.
std::string_view SelectionStateName(engine::SelectionState state);

}  // namespace flipride
