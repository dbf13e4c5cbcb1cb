/*
 * Listens for a collider entering the trigger and, if its layer passes the mask, turns one list of
 * colliders off and another on.
 */
#include "gameplay/track/ColliderSwitchTrigger.h"

#include "core/util/UtilityExtensions.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/physics/Collider2D.h"

namespace flipride {

void ColliderSwitchTrigger::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void ColliderSwitchTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!ZK::UtilityExtensions::Includes(triggerMask, other.layer())) return;
  for (const auto& c : disable) {
    if (c) c->SetEnabled(false);
  }
  // Runs second, so a collider named in both lists ends up enabled.
  for (const auto& c : enable) {
    if (c) c->SetEnabled(true);
  }
}

}  // namespace flipride
