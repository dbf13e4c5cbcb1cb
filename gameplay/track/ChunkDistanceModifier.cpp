/*
 * Reads the chunk's world x once on waking and applies the object switches of each range that
 * holds it, in list order.
 */
#include "gameplay/track/ChunkDistanceModifier.h"

#include "engine/asset/TypeRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace flipride {

namespace {

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (const engine::Ref<engine::GameObject>& object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace

void ChunkDistanceModifier::Awake() {
  const float x = transform()->position().x;
  for (const DistanceModify& modify : modifiers) {
    if (!modify.Contains(x)) continue;
    // Switching off comes first, so an object in both lists ends active; where ranges overlap, the
    // later entry wins.
    SetAllActive(modify.disableObjects, false);
    SetAllActive(modify.enableObjects, true);
  }
}

void ChunkDistanceModifier::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

}  // namespace flipride
