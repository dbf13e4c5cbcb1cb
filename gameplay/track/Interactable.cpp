/*
 * Turns a trigger contact into one HandleInteraction call after a layer filter and a cooldown on
 * game time; the optional feedback is queued before the subclass reacts.
 */
#include "gameplay/track/Interactable.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/PresentationPorts.h"

namespace flipride {

void Interactable::OnTriggerEnter2D(engine::Collider2D& other) {
  const engine::GameObject* source = other.gameObject();
  if (source == nullptr || (triggerLayer & (1 << source->layer())) == 0) return;
  const float now = engine::Time::time();
  if (now <= canUseTime) return;
  // With a cooldown of 0.5, a contact at 10.0 blocks others up to and including 10.5.
  canUseTime = now + cooldown;
  if (triggerFeedback) {
    if (IFeedbackQueue* queue = Port<IFeedbackQueue>::Current()) queue->Add(triggerFeedback.Get());
  }
  HandleInteraction(other);
}

}  // namespace flipride
