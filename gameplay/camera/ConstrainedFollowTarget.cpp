/*
 * Maps the followed bike's position in one box to the matching point in another and moves a
 * transform there. Awake picks up a player that already exists and subscribes to later spawns,
 * which replace the followed transform. LateUpdate reads that transform each frame, and OnDestroy
 * drops the subscription.
 */
#include "gameplay/camera/ConstrainedFollowTarget.h"

#include "engine/asset/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/run/RunState.h"

namespace flipride {

namespace {

// Where v lies between min and min + size, clamped to [0, 1]; 0 for an
// empty span.
float Fraction(float v, float min, float size) { return size > 0.0f ? engine::Mathf::Clamp01((v - min) / size) : 0.0f; }

}  // namespace

void ConstrainedFollowTarget::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void ConstrainedFollowTarget::Awake() {
  RunState* run = runState.Get();
  if (!run) return;
  const PlayerState* state = run->PlayerState();
  if (const Player* player = state ? state->GetPlayer() : nullptr) followTarget = player->transform();
  run->playerSpawned.AddListener({this, &ConstrainedFollowTarget::OnPlayerSpawned});
  // Set only once the listener is added, so OnDestroy does nothing when Awake found no run state.
  subscribed_ = true;
}

void ConstrainedFollowTarget::OnDestroy() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (RunState* run = runState.Get())
    run->playerSpawned.RemoveListener({this, &ConstrainedFollowTarget::OnPlayerSpawned});
}

// A null player clears the target, and LateUpdate then leaves the moved transform where it was.
void ConstrainedFollowTarget::OnPlayerSpawned(Player* player) { followTarget = player ? player->transform() : nullptr; }

void ConstrainedFollowTarget::LateUpdate() {
  const engine::Transform* target = followTarget.Get();
  const engine::BoxCollider2D* from = followTargetConstraint.Get();
  const engine::BoxCollider2D* to = selfConstraint.Get();
  engine::Transform* moved = retarget.Get();
  if (!target || !from || !to || !moved) return;
  const engine::Rect a = from->bounds();
  const engine::Rect b = to->bounds();
  const engine::Vector3 p = target->position();
  // A bike at x 50 in a box from 0 to 200 gives 0.25, which lands at 11 in a box from 10 to 14.
  // Outside the first box the result stays on the second box's edge.
  const float u = Fraction(p.x, a.xMin(), a.width);
  const float v = Fraction(p.y, a.yMin(), a.height);
  moved->SetPosition({b.xMin() + u * b.width, b.yMin() + v * b.height, 0.0f});
}

}  // namespace flipride
