#pragma once

#include <cstdint>

namespace flipride {

// The timing of the bonus letters placed on an endless road, as the revive
// offer weighs it. Implemented by the endless chunk process (the settings
// root's `endlessChunkProcess`); without one no letter incentive is offered.
class IBonusLetterSchedule {
 public:
  virtual ~IBonusLetterSchedule() = default;
  // The bonus mode is unlocked (its saved state says so).
  virtual bool HasUnlockedBonusMode() const = 0;
  // The number of letters in a set.
  virtual std::int32_t MaxBonusLettersCount() const = 0;
  // A letter may be placed and is on the road now or due within
  // `chunkDistance` chunks.
  virtual bool IsLetterNearby(std::int32_t chunkDistance) const = 0;
};

}  // namespace flipride
