#pragma once

#include <cstdint>

#include "core/events/EventAction.h"

namespace flipride {

// The road whose current chunk index others follow (the road chunk manager):
// the event is raised with the new index after the bike passed into the next
// chunk.
class IChunkIndexSource {
 public:
  virtual ~IChunkIndexSource() = default;
  virtual ZK::EventActionOf<std::int32_t>& ChunkIndexChangedEvent() = 0;
};

}  // namespace flipride
