/*
 * Gives a chunk fixed, unrotated anchors: start at zero, end at (1, 1, 1).
 */
#include "gameplay/track/Chunk.h"

namespace flipride {

ChunkAnchor Chunk::GetChunkStart() const { return {engine::Vector3::zero(), engine::Quaternion::identity()}; }

ChunkAnchor Chunk::GetChunkEnd() const { return {engine::Vector3(1.0f, 1.0f, 1.0f), engine::Quaternion::identity()}; }

}  // namespace flipride
