#pragma once

#include "gameplay/track/BaseChunkProcess.h"

namespace flipride {

// Gems on every spawn point of Normal and Special chunks (double ones with
// the doubler on); Start and Finish chunks get nothing. For modes whose
// configuration names it.
class SoftCurrencyChunkProcess : public BaseChunkProcess {
 public:
  void ProcessSpawnedChunk(TrovikChunk& chunk) override;
};

// A single gem on every spawn point of every chunk, whatever its type; the
// doubler does not apply.
class BonusModeChunkProcess : public BaseChunkProcess {
 public:
  void ProcessSpawnedChunk(TrovikChunk& chunk) override;
};

}  // namespace flipride
