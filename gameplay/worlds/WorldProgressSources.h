#pragma once

#include <cstdint>

namespace flipride {

// The endless high score of a world, as the world progress reads it.
class IWorldHighScores {
 public:
  virtual ~IWorldHighScores() = default;
  virtual std::int32_t WorldHighScore(std::int32_t worldID) const = 0;
};

// The endless progress of the current world, as the road reads it.
class IWorldChunkProgress {
 public:
  virtual ~IWorldChunkProgress() = default;
  // Chunks passed in the current world's best endless run; 0 without one.
  virtual std::int32_t ChunksPassedInWorld() const = 0;
};

}  // namespace flipride
