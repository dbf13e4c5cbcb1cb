/*
 * Groups levels by world and difficulty next to the inherited id lookup. RebuildLookups empties
 * the groups and AddLookup fills them, one level at a time.
 */
#include "gameplay/levels/LevelCollection.h"

namespace flipride {

namespace {

template <class Key>
const LevelCollection::LevelList& ListOf(const std::map<Key, LevelCollection::LevelList>& lookup, Key key) {
  // One shared empty list lets a miss return a reference without adding a key to the map.
  static const LevelCollection::LevelList none;
  auto it = lookup.find(key);
  return it == lookup.end() ? none : it->second;
}

}  // namespace

void LevelCollection::RebuildLookups() {
  lookupByWorld.clear();
  lookupByDefaultDifficulty.clear();
  lookupByTimedDifficulty.clear();
  // Must come after the clears, because the base rebuild refills these maps through AddLookup.
  AssetCollection::RebuildLookups();
}

void LevelCollection::AddLookup(LevelAsset* level) {
  if (level == nullptr || !level->UniqueID().IsValid()) return;
  AssetCollection::AddLookup(level);
  // Keyed by the zero-based index, so level "2-5" is listed under 1.
  lookupByWorld[level->WorldID()].emplace_back(level);
  lookupByDefaultDifficulty[level->DefaultDifficulty()].emplace_back(level);
  for ([[maybe_unused]] const auto& [difficulty, seconds] : level->TimedDifficulty()) {
    // A level with times for Easy and Hard is put in both lists.
    lookupByTimedDifficulty[difficulty].emplace_back(level);
  }
}

const LevelCollection::LevelList& LevelCollection::LevelsOfWorld(std::int32_t worldIndex) const {
  return ListOf(lookupByWorld, worldIndex);
}

const LevelCollection::LevelList& LevelCollection::LevelsOfDefaultDifficulty(LevelDifficulty difficulty) const {
  return ListOf(lookupByDefaultDifficulty, difficulty);
}

const LevelCollection::LevelList& LevelCollection::LevelsOfTimedDifficulty(LevelDifficulty difficulty) const {
  return ListOf(lookupByTimedDifficulty, difficulty);
}

}  // namespace flipride
