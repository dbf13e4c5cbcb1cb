#pragma once

#include "engine/object/Component.h"

namespace flipride {

// One piece of road, spawned whole; its transform is its origin. What chunks
// hold and do comes with the chunk managers; the bike only reads the origin.
class Chunk : public engine::Component {
 public:
  template <class V>
  void Fields(V&) {}
};

}  // namespace flipride
