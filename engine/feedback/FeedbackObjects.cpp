/*
 * Carries out two feedback steps: one spawns a prefab copy, the other switches an object's active
 * state. An empty reference makes either do nothing.
 */
#include "engine/feedback/FeedbackObjects.h"

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace engine {

void FeedbackParticlesInstantiation::CustomPlay(Vector3 position, float /*intensity*/) {
  const GameObject* prefab = particlesPrefab.Get();
  if (!prefab) return;
  // Without an owner the copy uses the play's position and an angle of 0; the offset is added
  // either way and is not turned.
  const Transform* at = owner() ? owner()->transform() : nullptr;
  const Vector3 where = (atPlayPosition || !at ? position : at->position()) + offset;
  lastInstance_ = Instantiate(*prefab, where, at ? at->angle() : 0.0f);
}

void FeedbackSetActive::CustomPlay(Vector3 /*position*/, float /*intensity*/) {
  if (GameObject* go = target.Get()) go->SetActive(activeState);
}

}  // namespace engine
