/*
 * Plays the portal's open and close feedback through one routine handle, which is also what IsBusy
 * reports to a waiting caller.
 */
#include "gameplay/modes/BonusModeExit.h"

#include "engine/asset/TypeRegistry.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace flipride {

void BonusModeExit::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void BonusModeExit::Open() {
  gameObject()->SetActive(true);
  Run(openFeedback.Get(), false);
}

void BonusModeExit::Close() { Run(closeFeedback.Get(), true); }

void BonusModeExit::SetPosition(engine::Vector3 position) { transform()->SetPosition(position); }

void BonusModeExit::Run(engine::FeedbackPlayer* feedback, bool hideWhenDone) {
  // One routine at a time: a Close during the opening cancels the opening's wait, so the two
  // cannot overlap.
  if (routine_.IsRunning()) StopRoutine(routine_);
  routine_ = StartRoutine(Play(feedback, hideWhenDone));
}

engine::Routine BonusModeExit::Play(engine::FeedbackPlayer* feedback, bool hideWhenDone) {
  if (feedback != nullptr) feedback->PlayFeedbacks();
  co_await engine::WaitForSecondsRealtime{openLength};
  // The handle is cleared before the object is hidden, so IsBusy is already false once the portal
  // is inactive.
  routine_.Reset();
  if (hideWhenDone) gameObject()->SetActive(false);
}

}  // namespace flipride
