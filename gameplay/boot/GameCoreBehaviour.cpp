/*
 * Finds the game's settings through the running core and passes focus changes to the game's
 * listeners.
 */
#include "gameplay/boot/GameCoreBehaviour.h"

namespace flipride {

ZK::SettingsContainer* GameCoreBehaviour::GameSettings() {
  // The cast gives null both without a core and with a core of another class.
  const auto* core = dynamic_cast<const GameCoreBehaviour*>(ZK::CoreBehaviour::Instance());
  return core ? core->gameSettings.Get() : nullptr;
}

void GameCoreBehaviour::FocusEvent::AddListener(const ZK::Callback<bool>& handler) {
  handler(true);
  handlers_.Add(handler);
}

void GameCoreBehaviour::FocusEvent::RemoveListener(const ZK::Callback<bool>& handler) { handlers_.Remove(handler); }

void GameCoreBehaviour::OnFocusChanged(bool focus) {
  // The game's listeners hear the change before the core handles it.
  if (OnFocus.HasListeners()) OnFocus.Raise(focus);
  CoreBehaviour::OnFocusChanged(focus);
}

}  // namespace flipride
