#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/collections/AssetCollection.h"
#include "gameplay/levels/LevelAsset.h"
#include "gameplay/levels/LevelDifficulty.h"

namespace flipride {

// The levels by id, with three lookups built beside the id lookup: by world
// index, by default difficulty, and by every difficulty a level has a time
// for. Lists keep the collection's order.
class LevelCollection final : public ZK::AssetCollection<ZK::LevelID, LevelAsset, LevelCollection> {
 public:
  using LevelList = std::vector<engine::Ref<LevelAsset>>;

  std::map<std::int32_t, LevelList> lookupByWorld;
  std::map<LevelDifficulty, LevelList> lookupByDefaultDifficulty;
  std::map<LevelDifficulty, LevelList> lookupByTimedDifficulty;

  template <class V>
  void Fields(V& v) {
    AssetCollection::Fields(v);
  }

  // Clears the three lookups, then rebuilds the id lookup, which adds every
  // level in the collection's order.
  void RebuildLookups() override;
  // The id lookup first, then the level's world, default difficulty and
  // timed difficulties (in the dictionary's order).
  void AddLookup(LevelAsset* level) override;

  // Empty when nothing is listed there.
  const LevelList& LevelsOfWorld(std::int32_t worldIndex) const;
  const LevelList& LevelsOfDefaultDifficulty(LevelDifficulty difficulty) const;
  const LevelList& LevelsOfTimedDifficulty(LevelDifficulty difficulty) const;
};

}  // namespace flipride
