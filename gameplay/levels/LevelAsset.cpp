#include "gameplay/levels/LevelAsset.h"

#include "gameplay/track/ChunkLayout.h"
#include "gameplay/track/TrovikChunk.h"

namespace flipride {

void LevelAsset::OnLoaded() {
  for (const engine::Ref<TrovikChunk>& chunk : chunks) {
    if (chunk) ChunkLayout::BuildOn(*chunk->gameObject());
  }
}

std::string LevelAsset::UniqueName() const { return std::to_string(world) + "-" + std::to_string(index); }

ZK::LevelID LevelAsset::UniqueID() const {
  if (!uniqueID_) uniqueID_ = ZK::LevelID(UniqueName());
  return *uniqueID_;
}

std::optional<float> LevelAsset::TimeFor(LevelDifficulty difficulty) const {
  float seconds = 0.0f;
  if (!timedDifficulty.TryGetValue(difficulty, seconds)) return std::nullopt;
  return seconds;
}

}  // namespace flipride
