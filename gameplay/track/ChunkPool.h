#pragma once

#include "core/collections/TemplatePool.h"
#include "gameplay/track/Chunk.h"

namespace flipride {

// Instances of one background chunk template.
class ChunkPool : public ZK::TemplatePool<Chunk> {
 public:
  template <class V>
  void Fields(V& v) {
    ZK::TemplatePool<Chunk>::Fields(v);
  }
};

}  // namespace flipride
