#pragma once

#include <string>

namespace flipride {

class Chunk;
class IChunkTracker;

// Chunk ids for logs and analytics; "None" for a missing chunk.
class ChunkIDHelper {
 public:
  static std::string GetChunkIDorNone(const Chunk* chunk);
  static std::string CurrentIDDorNone(IChunkTracker* tracker);
  static std::string PreviousIDDorNone(IChunkTracker* tracker);
};

}  // namespace flipride
