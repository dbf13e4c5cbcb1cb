#pragma once

namespace flipride {

class Chunk;

// Whatever follows the chunks of the road (the chunk managers).
class IChunkTracker {
 public:
  virtual ~IChunkTracker() = default;
  virtual Chunk* CurrentChunk() = 0;
  virtual Chunk* PreviousChunk() = 0;
  virtual Chunk* PeekNextChunk() = 0;
};

}  // namespace flipride
