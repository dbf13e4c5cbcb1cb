#pragma once

#include "engine/asset/Asset.h"

namespace flipride {

class TrovikChunk;

// Decides what collectables a freshly spawned road chunk carries; the road
// chunk manager hands it every chunk it spawns (the mode's ChunkProcess).
class BaseChunkProcess : public engine::Asset {
 public:
  virtual void ProcessSpawnedChunk(TrovikChunk& chunk) = 0;

  template <class V>
  void Fields(V&) {}
};

}  // namespace flipride
