/*
 * Looks for ground below a newly spawned bike and moves the bike onto it. Awake starts a routine
 * that calls TrySnap until it succeeds, waiting a frame between tries, and logs the spawn state if
 * all of them fail.
 */
#include "gameplay/player/PlayerSnapToGroundOnSpawn.h"

#include "core/log/DevLog.h"
#include "core/util/Format.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics2D.h"
#include "gameplay/player/BikeParts.h"
#include "gameplay/player/IPlayerSpawnInfo.h"
#include "gameplay/player/Physics2DExtension.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/track/Chunk.h"
#include "gameplay/track/IChunkTracker.h"

namespace flipride {

void PlayerSnapToGroundOnSpawn::Awake() { StartRoutine(Snap()); }

void PlayerSnapToGroundOnSpawn::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

// Casts along the bike's own down direction, so a tilted spawn searches at a tilt. On a miss the
// position stays unchanged.
bool PlayerSnapToGroundOnSpawn::TrySnap() {
  ++tries_;
  const engine::Vector2 origin(transform()->position());
  const engine::Vector2 down = -engine::Vector2(transform()->up());
  const engine::RaycastHit2D hit =
      Physics2DExtension::RaycastNoTriggers(origin, down, groundCheckDistance + 1.0f, groundLayer);
  if (!hit) return false;
  // The offset is added in world axes, whatever the bike's rotation.
  const engine::Vector2 p = hit.point + groundSpawnOffset;
  transform()->SetPosition(engine::Vector3{p.x, p.y, 0.0f});
  // Bodies made later in this spawn (the wheels) and their joints must see
  // the frame where it now is, not where it was spawned.
  engine::Physics2D::SyncTransforms();
  snapped_ = true;
  return true;
}

engine::Routine PlayerSnapToGroundOnSpawn::Snap() {
  for (int i = 0; i < kTries; ++i) {
    if (TrySnap()) co_return;
    // No wait follows the last try, so ten tries span nine waits.
    if (i + 1 < kTries) co_await engine::NextFrame{};
  }
  ZK::DevLog::LogError(LOG_CATEGORY, "Could not find any ground to snap the player to after {0} tries.", kTries);
  ZK::DevLog::LogError(LOG_CATEGORY, SpawnDetails());
}

// "NullObj" marks a service or chunk that couldn't be reached, while "None" means the tutorial
// service exists but has no active tutorial.
std::string PlayerSnapToGroundOnSpawn::SpawnDetails() const {
  const IPlayerSpawnInfo* info = Port<IPlayerSpawnInfo>::Current();
  std::string tutorial = "NullObj";
  if (info && info->HasTutorialService()) tutorial = info->ActiveTutorialId().value_or("None");
  std::string chunk = "NullObj";
  IChunkTracker* tracker = runState ? runState->RunChunkTracker() : nullptr;
  if (Chunk* c = tracker ? tracker->CurrentChunk() : nullptr) chunk = c->gameObject()->name();
  return ZK::Format("No ground spawn details - R:{0}", info ? info->CurrentRank() : 0) + " Tut:" + tutorial +
         " Chunk:" + chunk;
}

}  // namespace flipride
