/*
 * Turns finger events into the touching flag that Touching reports. A press counts only during a
 * run and off the UI, but its id is remembered regardless, so OnRunStarted can pick up a finger
 * that was already down.
 */
#include "gameplay/player/PlayerInput.h"

#include "engine/asset/TypeRegistry.h"
#include "engine/input/TouchInput.h"
#include "gameplay/player/BikeParts.h"
#include "gameplay/run/RunState.h"

namespace flipride {

void PlayerInput::Awake() {
  if (RunState* run = runState.Get()) {
    run->runStarted.AddListener({this, &PlayerInput::OnRunStarted});
    // Remembers that the listener was added, so OnDestroy removes it only then.
    subscribed_ = true;
  }
  downConnection_ = engine::TouchInput::onFingerDown().Connect([this](const engine::Finger& f) { OnFingerDown(f); });
  upConnection_ = engine::TouchInput::onFingerUp().Connect([this](const engine::Finger& f) { OnFingerUp(f); });
}

void PlayerInput::OnDestroy() {
  if (subscribed_) {
    if (RunState* run = runState.Get()) run->runStarted.RemoveListener({this, &PlayerInput::OnRunStarted});
    subscribed_ = false;
  }
  // The handlers capture `this` and the touch signals are global, so they must not outlive this
  // component.
  engine::TouchInput::onFingerDown().Disconnect(downConnection_);
  engine::TouchInput::onFingerUp().Disconnect(upConnection_);
  downConnection_ = upConnection_ = 0;
}

void PlayerInput::RemapReferences(const engine::CloneContext& context) { engine::TypeRegistry::Remap(*this, context); }

void PlayerInput::ClearTouch() {
  lastTouch_.reset();
  touching_ = false;
}

void PlayerInput::OnFingerDown(const engine::Finger& finger) {
  lastTouch_ = finger.id;
  const RunState* run = runState.Get();
  if (!engine::TouchInput::IsOverUi(finger) && run && run->IsRunning()) touching_ = true;
}

void PlayerInput::OnFingerUp(const engine::Finger&) { touching_ = false; }

void PlayerInput::OnRunStarted() {
  if (!lastTouch_) return;
  // A finger held through the start drives the bike at once.
  const engine::Finger* finger = engine::TouchInput::FindFinger(*lastTouch_);
  // The id survives the finger's release, so it must be checked that the finger is still down.
  if (finger && engine::TouchInput::IsFingerSet(*lastTouch_) && !engine::TouchInput::IsOverUi(*finger)) {
    OnFingerDown(*finger);
  }
}

}  // namespace flipride
