#pragma once

#include <cstdint>

namespace flipride {

// The endless high score of a world, as the world progress reads it.
class IWorldHighScores {
 public:
  virtual ~IWorldHighScores() = default;
  virtual std::int32_t WorldHighScore(std::int32_t worldID) const = 0;
};

}  // namespace flipride
