/*
 * Turns a chunk, or a tracker's current or previous chunk, into its ID; a null tracker and a null
 * chunk both give "None".
 */
#include "gameplay/track/ChunkIDHelper.h"

#include "gameplay/track/Chunk.h"
#include "gameplay/track/IChunkTracker.h"

namespace flipride {

std::string ChunkIDHelper::GetChunkIDorNone(const Chunk* chunk) { return chunk ? chunk->ID() : "None"; }

std::string ChunkIDHelper::CurrentIDDorNone(IChunkTracker* tracker) {
  return GetChunkIDorNone(tracker ? tracker->CurrentChunk() : nullptr);
}

std::string ChunkIDHelper::PreviousIDDorNone(IChunkTracker* tracker) {
  return GetChunkIDorNone(tracker ? tracker->PreviousChunk() : nullptr);
}

}  // namespace flipride
