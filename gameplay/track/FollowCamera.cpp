/*
 * Moves its object in LateUpdate to the player's position plus an offset, keeping its own depth;
 * without a player it stays put.
 */
#include "gameplay/track/FollowCamera.h"

#include "engine/object/Transform.h"
#include "gameplay/player/BikeParts.h"

namespace flipride {

void FollowCamera::LateUpdate() {
  const PlayerState* state = playerState.Get();
  if (!state || !state->HasPlayer()) return;
  const engine::Vector3 target = state->Position();
  const float z = transform()->position().z;
  transform()->SetPosition({target.x + offset.x, target.y + offset.y, z});
}

}  // namespace flipride
