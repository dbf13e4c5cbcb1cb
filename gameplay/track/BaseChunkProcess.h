#pragma once

#include "engine/asset/Asset.h"
#include "engine/math/Vector3.h"

namespace flipride {

class CurrencyPickup;
class TrovikChunk;

// Decides what collectables a freshly spawned road chunk carries; the road
// chunk manager hands it every chunk it spawns (the mode's ChunkProcess).
// Gems come from the pool controller's pools and are registered with their
// chunk, which gives them back when it goes.
class BaseChunkProcess : public engine::Asset {
 public:
  virtual void ProcessSpawnedChunk(TrovikChunk& chunk) = 0;

  template <class V>
  void Fields(V&) {}

 protected:
  // A gem on every spawn point of the chunk, double ones while the run's
  // soft-gem doubler is on.
  void SpawnSoftCurrency(TrovikChunk& chunk);
  // One pooled gem at `point`, no rotation; null while there is no pool.
  CurrencyPickup* SpawnPooledSoftCurrency(TrovikChunk& chunk, engine::Vector3 point);
  CurrencyPickup* SpawnPooledSoftDoubleCurrency(TrovikChunk& chunk, engine::Vector3 point);
  // The doubler read once per chunk.
  static bool IsGemDoublerActive();
  // Single or double by `doubler`.
  CurrencyPickup* SpawnPooledGem(TrovikChunk& chunk, engine::Vector3 point, bool doubler);
};

}  // namespace flipride
