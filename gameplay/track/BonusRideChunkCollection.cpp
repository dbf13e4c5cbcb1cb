/*
 * Assembles the bonus ride's chunk list from the collection's own chunks and random picks from the
 * unlocked worlds. The first read subscribes to the run's end and does the draw; later reads
 * return the same list until OnRunFinished empties it.
 */
#include "gameplay/track/BonusRideChunkCollection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Random.h"
#include "gameplay/run/RunState.h"
#include "gameplay/track/ChunkLayout.h"
#include "gameplay/worlds/WorldManager.h"

namespace flipride {

namespace {

bool TakesPart(const BonusRideChunkCollectionWorld& world, std::int32_t highestUnlocked) {
  // worldId counts from 1 and the unlocked index from 0: with highestUnlocked 2, world 3 takes
  // part and world 4 does not.
  return world.collection && world.worldId - 1 <= highestUnlocked;
}

std::int32_t HighestUnlockedWorld() {
  const WorldManager* worlds = WorldManager::Instance();
  return worlds ? worlds->HighestUnlockedWorld() : 0;
}

}  // namespace

BonusRideChunkCollection::~BonusRideChunkCollection() {
  // The listener holds a pointer to this object, so it must be removed before the object goes.
  if (didSubscribeToRunEnd && runState)
    runState->runFinished.RemoveListener({this, &BonusRideChunkCollection::OnRunFinished});
}

void BonusRideChunkCollection::OnLoaded() {
  ChunkCollection::OnLoaded();
  for (const BonusRideChunkCollectionWorld& world : worldUnlockableChunks) {
    if (world.collection) world.collection->OnLoaded();
  }
}

const std::vector<engine::Ref<Chunk>>& BonusRideChunkCollection::GetBonusRideChunks() {
  if (!didSubscribeToRunEnd && runState) {
    runState->runFinished.AddListener({this, &BonusRideChunkCollection::OnRunFinished});
    didSubscribeToRunEnd = true;
  }
  // An empty list doubles as the sign that no draw was made for this run.
  if (!currentUnlockedChunks.empty()) return currentUnlockedChunks;

  const std::int32_t highest = HighestUnlockedWorld();
  std::int32_t largestWeight = 0;
  std::int32_t smallestCount = std::numeric_limits<std::int32_t>::max();
  for (const BonusRideChunkCollectionWorld& world : worldUnlockableChunks) {
    if (!TakesPart(world, highest)) continue;
    largestWeight = std::max(largestWeight, world.weightRatio);
    smallestCount = std::min(smallestCount, static_cast<std::int32_t>(world.collection->chunks.size()));
  }
  currentUnlockedChunks = chunks;
  for (const BonusRideChunkCollectionWorld& world : worldUnlockableChunks) {
    if (TakesPart(world, highest)) DrawWorldShare(world, static_cast<float>(largestWeight), smallestCount);
  }
  return currentUnlockedChunks;
}

// The heaviest world draws smallestCount chunks and the others in proportion, so no share exceeds
// the smallest collection. Weight 1 against a largest weight of 2, with smallestCount 5, gives
// 2.5, which rounds to 2.
void BonusRideChunkCollection::DrawWorldShare(const BonusRideChunkCollectionWorld& world, float largestWeight,
                                              std::int32_t smallestCount) {
  // Weights that are all 0 would divide by 0: they count as equal shares.
  const bool noWeights = largestWeight <= 0.0f;
  const float weight = noWeights ? 1.0f : static_cast<float>(world.weightRatio);
  const float largest = noWeights ? 1.0f : largestWeight;
  // Single precision, halves to the even neighbour (the default rounding mode).
  int picks = static_cast<int>(std::nearbyint(weight / largest * static_cast<float>(smallestCount)));
  // A light world still contributes: weight 1 of 10 with smallestCount 4 gives 0.4, rounds to 0
  // and is raised to 1.
  if (picks == 0) picks = 1;
  // Picks are erased from a copy, so no entry is drawn twice and the world's own collection keeps
  // its chunks.
  std::vector<engine::Ref<Chunk>> working = world.collection->chunks;
  for (int i = 0; i < picks && !working.empty(); ++i) {
    const int index = engine::Random::Range(0, static_cast<int>(working.size()));
    currentUnlockedChunks.push_back(working[index]);
    working.erase(working.begin() + index);
  }
}

// GetBonusRideChunks returns this vector by reference, so a caller that kept the reference sees it
// become empty.
void BonusRideChunkCollection::OnRunFinished() { currentUnlockedChunks.clear(); }

}  // namespace flipride
