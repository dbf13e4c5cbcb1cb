#pragma once

#include <cstdint>
#include <vector>

#include "engine/asset/Asset.h"
#include "engine/math/Random.h"
#include "engine/object/Ref.h"
#include "gameplay/track/Chunk.h"

namespace flipride {

// The chunk templates of one world, one level or the bonus ride. Every query
// walks Chunks() in list order; the uniform picks draw one index from the
// engine's shared source or from the generator given.
class ChunkCollection : public engine::Asset {
 public:
  std::vector<engine::Ref<Chunk>> chunks;

  template <class V>
  void Fields(V& v) {
    v("chunks", chunks);
  }

  // Lays out the templates written in the compact chunk form, so that the
  // templates answer for their markers and gem places before any spawn.
  void OnLoaded() override;

  virtual const std::vector<engine::Ref<Chunk>>& Chunks() { return chunks; }

  std::vector<Chunk*> GetAllChunks();
  std::vector<Chunk*> GetAllChunksOfType(ChunkType type);
  std::vector<Chunk*> GetAllChunksOfTypeAndDiff(ChunkType type, std::int32_t difficulty);
  // Empty collection: none, without a draw.
  Chunk* GetRandomChunk();
  Chunk* GetRandomChunk(engine::SeededRandom& generator);
  // One pass over that type; none when the type has no chunk.
  Chunk* GetRandomChunk(ChunkType type);
  // The type must hold at least one chunk (std::out_of_range otherwise).
  Chunk* GetRandomChunk(ChunkType type, engine::SeededRandom& generator);
  // None when no chunk of the type has currency spawners.
  Chunk* GetRandomChunkWithSpawners(ChunkType type, engine::SeededRandom& generator);
  // A copy of the sequence replaces the list (a level fills its own).
  void SetChunks(const std::vector<Chunk*>& sequence);
};

}  // namespace flipride
