/*
 * Serves a track chunk through its life: waking colours its elements from the run's mode, the two
 * markers tell where it starts and ends, and destruction hands the borrowed pickups back.
 * AddPooledCurrency fills the list that OnDestroy empties, so a pickup not registered there is not
 * returned by this class. References to elements and pickups may be empty, and the loops skip
 * those.
 */
#include "gameplay/track/TrovikChunk.h"

#include "engine/asset/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/modes/IModeSettings.h"
#include "gameplay/run/RunState.h"
#include "gameplay/track/DynamicChunkElement.h"
#include "gameplay/track/IPooledPickup.h"

namespace flipride {

namespace {

// A missing marker gives the origin with no rotation, so both getters have an answer even for a
// chunk without markers.
ChunkAnchor MarkerAnchor(const engine::Ref<engine::Transform>& marker) {
  if (!marker) return {engine::Vector3::zero(), engine::Quaternion::identity()};
  return {marker->localPosition(), marker->rotation()};
}

}  // namespace

void TrovikChunk::Awake() { ApplyModeVisuals(); }

// Run state, mode and settings may each be null; the elements are still called then, with null
// visuals.
void TrovikChunk::ApplyModeVisuals() {
  RunState* state = RunStateOrShared(runState.Get());
  const std::shared_ptr<BaseMode> mode = state ? state->Mode() : nullptr;
  const IModeSettings* settings = mode ? mode->Settings() : nullptr;
  const ModeVisualSettings* visuals = settings ? settings->VisualSettings() : nullptr;
  for (const engine::Ref<DynamicChunkElement>& element : chunkElements) {
    if (element) element->SetVisuals(visuals);
  }
}

void TrovikChunk::OnDestroy() {
  for (const engine::Ref<engine::Component>& pickup : pooledCurrency) {
    if (!pickup) continue;
    // A pickup that is not an IPooledPickup has no pool to go back to here, so it is only switched
    // off.
    if (auto* pooled = dynamic_cast<IPooledPickup*>(pickup.Get())) {
      pooled->ReturnToPool();
    } else {
      pickup->gameObject()->SetActive(false);
    }
  }
  pooledCurrency.clear();
}

void TrovikChunk::RemapReferences(const engine::CloneContext& context) { engine::TypeRegistry::Remap(*this, context); }

std::string TrovikChunk::ID() const { return name() + "\t" + "D" + std::to_string(difficulty); }

ChunkAnchor TrovikChunk::GetChunkStart() const { return MarkerAnchor(chunkStart); }

ChunkAnchor TrovikChunk::GetChunkEnd() const { return MarkerAnchor(chunkEnd); }

bool TrovikChunk::IsHeightInvalid() const {
  if (!chunkStart || !chunkEnd) return true;
  return !engine::Mathf::Approximately(chunkStart->position().y, chunkEnd->position().y);
}

void TrovikChunk::AddPooledCurrency(engine::Component* pickup) { pooledCurrency.emplace_back(pickup); }

void TrovikChunk::ResetState() {
  for (const engine::Ref<DynamicChunkElement>& element : chunkElements) {
    if (element) element->ResetState();
  }
}

}  // namespace flipride
