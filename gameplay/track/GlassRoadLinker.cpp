/*
 * Makes a group of glass road pieces break together. It subscribes to each piece's break event on
 * Awake, and a break of one calls GlassBreak on the others still whole.
 */
#include "gameplay/track/GlassRoadLinker.h"

#include "engine/asset/TypeRegistry.h"
#include "gameplay/track/RoadPiece.h"

namespace flipride {

void GlassRoadLinker::Awake() {
  for (const engine::Ref<RoadPiece>& piece : linkedGlassRoads) {
    if (piece) piece->OnGlassBreak.AddListener({this, &GlassRoadLinker::OnLinkedGlassBreak});
  }
}

void GlassRoadLinker::OnDestroy() {
  for (const engine::Ref<RoadPiece>& piece : linkedGlassRoads) {
    // Removal names the same object and method pair that Awake added, so a piece that outlives the
    // linker no longer calls it.
    if (piece) piece->OnGlassBreak.RemoveListener({this, &GlassRoadLinker::OnLinkedGlassBreak});
  }
}

void GlassRoadLinker::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void GlassRoadLinker::OnLinkedGlassBreak(RoadPiece* broken) {
  for (const engine::Ref<RoadPiece>& piece : linkedGlassRoads) {
    RoadPiece* other = piece.Get();
    // A piece that has shattered already keeps its one set of shards.
    if (other != nullptr && other != broken && !other->isGlassBroken()) other->GlassBreak();
  }
}

}  // namespace flipride
