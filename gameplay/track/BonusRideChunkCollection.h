#pragma once

#include <cstdint>
#include <vector>

#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "gameplay/track/ChunkCollection.h"

namespace flipride {

class RunState;

// One world's share of the bonus ride.
struct BonusRideChunkCollectionWorld {
  // The world, counted from 1 (world index + 1).
  std::int32_t worldId = 0;
  engine::Ref<ChunkCollection> collection;
  // Share of picks relative to the other unlocked worlds.
  std::int32_t weightRatio = 1;

  template <class V>
  void Fields(V& v) {
    v("worldId", worldId);
    v("collection", collection);
    v("weightRatio", weightRatio);
  }
};

// The bonus ride's road: its own chunks plus a weighted draw from the bonus
// chunks of every unlocked world, drawn on the first read of a run and kept
// until the run finishes.
class BonusRideChunkCollection : public ChunkCollection {
 public:
  engine::Ref<RunState> runState;
  std::vector<BonusRideChunkCollectionWorld> worldUnlockableChunks;
  std::vector<engine::Ref<Chunk>> currentUnlockedChunks;
  bool didSubscribeToRunEnd = false;

  template <class V>
  void Fields(V& v) {
    ChunkCollection::Fields(v);
    v("runState", runState);
    v("worldUnlockableChunks", worldUnlockableChunks);
    v("currentUnlockedChunks", currentUnlockedChunks, engine::FieldFlags::NoConfig);
    v("didSubscribeToRunEnd", didSubscribeToRunEnd, engine::FieldFlags::NoConfig);
  }

  ~BonusRideChunkCollection() override;

  void OnLoaded() override;
  const std::vector<engine::Ref<Chunk>>& Chunks() override { return GetBonusRideChunks(); }
  const std::vector<engine::Ref<Chunk>>& GetBonusRideChunks();
  void OnRunFinished();

 private:
  void DrawWorldShare(const BonusRideChunkCollectionWorld& world, float largestWeight, std::int32_t smallestCount);
};

}  // namespace flipride
