#pragma once

#include <cstdint>
#include <span>

#include "gameplay/track/FlowDirector.h"

namespace flipride {

// Which difficulty the road of a run has reached; kept for inspection.
struct FlowDirectorStats {
  std::int32_t currentChunkIndex = 0;
  std::int32_t currentDifficulty = 0;
  std::int32_t highestAttainedDifficulty = 0;
  std::int32_t highestSucceededDifficulty = 0;
  // Empty at first.
  DifficultySpike currentDifficultySpike;
  std::int32_t highestAttainedCR = 0;
  std::int32_t highestSucceededCR = 0;

  std::int32_t CurrentDifficultyIndex() const { return currentChunkIndex - 1; }

  // The bike entered road chunk `newIndex` of the road that `flowDirector` planned.
  void HandleChunkIndexUpdated(std::int32_t newIndex, const FlowDirector& flowDirector);
  // The same from what a director generated: its difficulty sequence and its
  // spikes in order.
  void HandleChunkIndexUpdated(std::int32_t newIndex, std::span<const std::int32_t> sequence,
                               std::span<const DifficultySpike> spikes);
};

}  // namespace flipride
