/*
 * Drives two vehicle animator poses from the player state once per frame. The air pose moves a
 * little each frame towards folded or unfolded, depending on a ground test; the speed pose is
 * recomputed from a short ring of recent speeds. Without a player the air pose keeps unfolding,
 * while the speed pose and its history stand still.
 */
#include "gameplay/player/VehicleAnimations.h"

#include <algorithm>

#include "engine/asset/TypeRegistry.h"
#include "engine/loop/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/player/Physics2DExtension.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerState.h"

namespace flipride {

void VehicleAirAnimations::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

bool VehicleAirAnimations::FoldIn() const {
  const PlayerState* s = state.Get();
  if (!s || !s->HasPlayer()) return false;
  if (s->IsGrounded()) return true;
  if (!raycastFoldOut) return false;
  const engine::Rigidbody2D* body = s->GetPlayer()->Rigidbody();
  if (!body) return false;
  const engine::Vector2 velocity = body->velocity();
  const float speed = velocity.magnitude();
  // A bike at rest has no direction to cast along, and the division below needs a speed above
  // zero.
  if (speed <= 0.0f) return false;
  // The ray grows with speed: at 10 units per second and a scale of 0.5 it reaches 5 units ahead.
  const engine::RaycastHit2D hit = Physics2DExtension::RaycastNoTriggers(body->position(), velocity * (1.0f / speed),
                                                                         speed * raycastDistanceScale, airRaycastMask);
  return static_cast<bool>(hit);
}

void VehicleAirAnimations::Step(float deltaTime) {
  if (FoldIn()) {
    currentPose -= deltaTime * foldInSpeed;
  } else {
    currentPose += deltaTime * foldOutSpeed;
  }
  // Clamping the stored value, not just the animator's, lets the pose turn round at once after a
  // long flight.
  currentPose = std::clamp(currentPose, 0.0f, 1.0f);
  if (engine::Animator* a = animator.Get()) a->SetFloat(poseAnimationHash, currentPose);
}

void VehicleAirAnimations::Update() { Step(engine::Time::deltaTime()); }

void VehicleSpeedAnimations::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

// The history starts as zeros, so the pose stays 0 until five samples are in. At a steady 15 with
// maxSpeed 15, the first four calls give 0 and the fifth gives 1.
float VehicleSpeedAnimations::Sample(float speed) {
  const size_t slot = static_cast<size_t>(velocityHistoryIndex) % velocityHistory.size();
  velocityHistory[slot] = speed;
  const float slowest = *std::min_element(velocityHistory.begin(), velocityHistory.end());
  velocityHistoryIndex = static_cast<std::int32_t>((slot + 1) % velocityHistory.size());
  const float pose = slowest / maxSpeed;
  if (engine::Animator* a = speedAnimator.Get()) a->SetFloat(poseHash, pose);
  return pose;
}

void VehicleSpeedAnimations::Update() {
  const PlayerState* s = state.Get();
  if (!s || !s->HasPlayer()) return;
  Sample(s->GetVelocity().magnitude());
}

}  // namespace flipride
