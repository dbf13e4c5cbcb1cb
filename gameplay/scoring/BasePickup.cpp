#include "gameplay/scoring/BasePickup.h"

#include "engine/asset/TypeRegistry.h"
#include "engine/feedback/FeedbackPlayer.h"

namespace flipride {

void BasePickup::OnTriggerEnter2D(engine::Collider2D&) {
  if (pickedUp) return;
  pickedUp = true;
  HandlePickup();
}

void BasePickup::RemapReferences(const engine::CloneContext& context) { engine::TypeRegistry::Remap(*this, context); }

void BasePickup::HandlePickup() {
  HandleGain();
  PlayPickupAnimation();
}

// A feedback on the hidden pickup itself cannot play; one kept elsewhere
// (a shared burst) does.
void BasePickup::PlayPickupAnimation() {
  engine::FeedbackPlayer* feedback = animationPickup.Get();
  if (feedback && feedback->isActiveAndEnabled()) feedback->PlayFeedbacks();
}

void BasePickup::ResetFromPool() {
  if (engine::FeedbackPlayer* feedback = animationPickup.Get()) {
    feedback->StopFeedbacks();
    feedback->ResetFeedbacks();
  }
}

}  // namespace flipride
