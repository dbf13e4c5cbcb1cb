#pragma once

#include <string>
#include <unordered_map>

#include "engine/object/Ref.h"
#include "gameplay/track/BaseChunkManager.h"
#include "gameplay/track/ChunkPool.h"

namespace flipride {

// Lays the world's scenery behind the road from pooled instances: one pool
// per template, each with one instance ready as soon as the collection is
// set. Chunks behind go back, hidden, to their pool; none is destroyed
// during a run.
class BackgroundChunkManager : public BaseChunkManager {
 public:
  // By chunk id (Chunk::ID); ids in a background collection are unique.
  std::unordered_map<std::string, engine::Ref<ChunkPool>> chunkPools;

  template <class V>
  void Fields(V& v) {
    BaseChunkManager::Fields(v);
  }

  void SetChunkCollection(ChunkCollection* collection) override;

 protected:
  Chunk* CreateChunkGO(Chunk& chunkTemplate) override;
  void DestroyOldChunk() override;

 private:
  ChunkPool* PoolFor(const Chunk& chunk) const;
};

}  // namespace flipride
