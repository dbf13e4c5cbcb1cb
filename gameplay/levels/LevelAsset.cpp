/*
 * Checks a level's road, prepares its chunk layouts and answers for its name, id and time limits.
 */
#include "gameplay/levels/LevelAsset.h"

#include "engine/asset/JsonFieldReader.h"
#include "gameplay/track/ChunkLayout.h"
#include "gameplay/track/TrovikChunk.h"

namespace flipride {

void LevelAsset::CheckValues(engine::JsonReadContext& ctx) const {
  if (chunks.empty()) ctx.Error("chunks", "a level needs at least one chunk");
  for (std::size_t i = 0; i < chunks.size(); ++i) {
    // An empty reference is passed over here; only a resolved chunk is tested for its layout.
    const TrovikChunk* chunk = chunks[i].Get();
    if (chunk && !chunk->gameObject()->GetComponent<ChunkLayout>()) {
      ctx.Error(engine::jsonread::Index("chunks", i), "chunk \"" + chunk->gameObject()->name() + "\" has no ChunkLayout, so no road");
    }
  }
}

void LevelAsset::OnLoaded() {
  for (const engine::Ref<TrovikChunk>& chunk : chunks) {
    if (chunk) ChunkLayout::BuildOn(*chunk->gameObject());
  }
}

std::string LevelAsset::UniqueName() const { return std::to_string(world) + "-" + std::to_string(index); }

ZK::LevelID LevelAsset::UniqueID() const {
  // The id is fixed at the first read, so world and index must be final by then; later changes
  // would alter UniqueName but not this id.
  if (!uniqueID_) uniqueID_ = ZK::LevelID(UniqueName());
  return *uniqueID_;
}

std::optional<float> LevelAsset::TimeFor(LevelDifficulty difficulty) const {
  float seconds = 0.0f;
  // An absent entry gives no value rather than 0 seconds, so callers can tell the two apart.
  if (!timedDifficulty.TryGetValue(difficulty, seconds)) return std::nullopt;
  return seconds;
}

}  // namespace flipride
