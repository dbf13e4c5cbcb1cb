/*
 * Turns the run's revive prompt into a delayed opening of the revive popup: Awake subscribes to
 * the run state, and each prompt starts a routine that waits and then opens the popup.
 */
#include "screens/hud/HUD.h"

#include "engine/asset/TypeRegistry.h"
#include "gameplay/run/RunState.h"
#include "screens/revive/RevivePopup.h"

namespace flipride {

void HUD::RemapReferences(const engine::CloneContext& context) { engine::TypeRegistry::Remap(*this, context); }

void HUD::Awake() {
  if (RunState* state = runState.Get()) {
    state->revivePrompted.AddListener({this, &HUD::OnRevivePrompted});
    subscribed_ = true;
  }
}

void HUD::OnDestroy() {
  if (!subscribed_) return;
  if (RunState* state = runState.Get()) state->revivePrompted.RemoveListener({this, &HUD::OnRevivePrompted});
  subscribed_ = false;
}

void HUD::OnRevivePrompted() { StartRoutine(OpenRevivePopup(revivePopupDelay)); }

engine::Routine HUD::OpenRevivePopup(float delay) {
  co_await engine::WaitForSeconds{delay};
  // The reference is read after the wait, so its state at that moment counts.
  if (RevivePopup* popup = revivePopup.Get()) popup->Open();
}

}  // namespace flipride
