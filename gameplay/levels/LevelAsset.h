#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/BaseUniqueAsset.h"
#include "core/collections/UniqueID.h"
#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "gameplay/levels/LevelDifficulty.h"

namespace flipride {

class TrovikChunk;

// A timed level: its world and number (both counted from 1), the difficulty
// it is offered at, its time limit per difficulty and its road, laid out
// whole in list order.
class LevelAsset : public ZK::BaseUniqueAsset<ZK::LevelID> {
 public:
  // Localised term of the level's name.
  std::string displayName;
  std::int32_t world = 1;
  std::int32_t index = 1;
  LevelDifficulty defaultDifficulty = LevelDifficulty::Easy;
  LevelDifficultyTime timedDifficulty;
  std::vector<engine::Ref<TrovikChunk>> chunks;

  template <class V>
  void Fields(V& v) {
    v("displayName", displayName);
    v("world", world, engine::FieldFlags::Positive);
    v("index", index, engine::FieldFlags::Positive);
    v("defaultDifficulty", defaultDifficulty);
    v("timedDifficulty", timedDifficulty, engine::FieldFlags::Positive);
    v("chunks", chunks);
  }

  // Lays out the chunk templates written in the compact chunk form, so they
  // answer for their markers before any spawn.
  void OnLoaded() override;
  // A level has road: at least one chunk, each with its layout.
  void CheckValues(engine::JsonReadContext& ctx) const override;

  // The world and the number, "2-5" for level 5 of world 2.
  std::string UniqueName() const;
  // Built from UniqueName on first read and kept for the asset's life.
  ZK::LevelID UniqueID() const override;
  // The world index (world - 1) and the index within the world (index - 1).
  std::int32_t WorldID() const { return world - 1; }
  std::int32_t IndexID() const { return index - 1; }
  LevelDifficulty DefaultDifficulty() const { return defaultDifficulty; }
  const LevelDifficultyTime& TimedDifficulty() const { return timedDifficulty; }
  const std::vector<engine::Ref<TrovikChunk>>& Chunks() const { return chunks; }
  const std::string& DisplayName() const { return displayName; }
  // The time limit in seconds for a difficulty; none when the level has no
  // time for it.
  std::optional<float> TimeFor(LevelDifficulty difficulty) const;

 private:
  mutable std::optional<ZK::LevelID> uniqueID_;
};

}  // namespace flipride
