/*
 * Places a marker at a world x and then advances it every frame through waiting, height search and
 * removal. `didRaycast` and `didPosition` hold that progress: the first records a missed ray, the
 * second a final height. Nothing moves until SetPositionalMarker has supplied the player state and
 * the cached transform.
 */
#include "gameplay/scoring/PositionalMarker.h"

#include "engine/asset/TypeRegistry.h"
#include "engine/object/GameObject.h"
#include "gameplay/boot/ScreensPorts.h"
#include "gameplay/player/Physics2DExtension.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/RunState.h"
#include "gameplay/track/RoadChunkManager.h"

namespace flipride {

void PositionalMarker::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void PositionalMarker::SetPositionalMarker(PlayerState* state, float positionX, std::int32_t stepY,
                                           const std::string& term) {
  player = state;
  trans = transform();
  // With the default of 10, a marker at exactly 10 is hidden and one at 10.5 is shown.
  if (positionX <= minimalXPositionToShow) {
    gameObject()->SetActive(false);
    return;
  }
  const engine::Vector3 p = trans->position();
  trans->SetPosition(engine::Vector3(positionX, p.y, p.z));
  SetLabel(term);
  if (engine::Transform* box = container.Get()) {
    const engine::Vector3 local = box->localPosition();
    // Spreads the labels of markers that stand close together: `stepY` 2 with a spacing of 1 puts
    // the label at local y 2.
    box->SetLocalPosition(engine::Vector3(local.x, ySpacing * static_cast<float>(stepY), local.z));
  }
}

void PositionalMarker::SetLabel(const std::string& term) {
  if (auto* localized = dynamic_cast<ILocalizedText3D*>(localize.Get())) localized->SetContent(term);
}

RoadChunkManager* PositionalMarker::ChunkManager() const {
  const RunState* state = runState.Get();
  const auto* manager = state ? dynamic_cast<const GameManager*>(state->GameManager()) : nullptr;
  return manager ? manager->RoadChunkManager() : nullptr;
}

bool PositionalMarker::RoadReaches(float x) const {
  const RoadChunkManager* road = ChunkManager();
  return road != nullptr && road->SpawnProgressionX() >= x;
}

void PositionalMarker::Update() {
  const PlayerState* state = player.Get();
  if (!state || !state->HasPlayer() || !trans) return;
  const engine::Vector3 bike = state->Position();
  const float x = trans->position().x;
  // For a marker at x 100 and a distance of 20, the search starts at bike x 80 and the removal
  // comes past 120.
  if (bike.x < x - activeDistanceFromPlayer) return;
  if (!RoadReaches(x)) return;
  if (!didPosition) {
    SearchHeight(bike);
    return;
  }
  if (bike.x > x + activeDistanceFromPlayer) engine::Object::Destroy(gameObject());
}

// The road below or a little above the marker; over a gap the marker rides
// at the bike's height until the bike has passed it.
void PositionalMarker::SearchHeight(engine::Vector3 bike) {
  const engine::Vector3 p = trans->position();
  if (!didRaycast) {
    // The ray runs upward from below the marker: with the defaults, a marker at y 0 is tested from
    // -15 up to 35. It is cast once, since a hit and a miss each set a flag that prevents another.
    const engine::RaycastHit2D hit =
        Physics2DExtension::RaycastNoTriggers(engine::Vector2(p.x, p.y + raycastRelativeHeight),
                                              engine::Vector2(0.0f, 1.0f), raycastDistanceUpward, roadLayers);
    if (hit) {
      trans->SetPosition(engine::Vector3(p.x, hit.point.y, p.z));
      didPosition = true;
    } else {
      didRaycast = true;
    }
    return;
  }
  if (bike.x <= p.x) {
    trans->SetPosition(engine::Vector3(p.x, bike.y, p.z));
  } else {
    didPosition = true;
  }
}

}  // namespace flipride
