#pragma once

#include "gameplay/track/BaseChunkProcess.h"

namespace flipride {

// Showdown runs place no gems and no bonus letters on their road.
class ScoreGameEventChunkProcess : public BaseChunkProcess {
 public:
  void ProcessSpawnedChunk(TrovikChunk& /*chunk*/) override {}

  template <class V>
  void Fields(V& v) {
    BaseChunkProcess::Fields(v);
  }
};

}  // namespace flipride
