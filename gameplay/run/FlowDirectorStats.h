#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace flipride {

// Which difficulty the road of a run has reached; kept for inspection.
struct FlowDirectorStats {
  std::int32_t currentChunkIndex = 0;
  std::int32_t currentDifficulty = 0;
  std::int32_t highestAttainedDifficulty = 0;
  std::int32_t highestSucceededDifficulty = 0;
  // Steps of the current difficulty spike; empty at first.
  std::vector<std::int32_t> currentDifficultySpike;
  std::int32_t highestAttainedCR = 0;
  std::int32_t highestSucceededCR = 0;

  std::int32_t CurrentDifficultyIndex() const { return currentChunkIndex - 1; }

  // The largest step of a spike; 0 for an empty one.
  static std::int32_t DifficultyRating(std::span<const std::int32_t> spike);

  // `sequence` is the director's generated difficulty sequence, `spikes` the
  // steps of its generated spikes in order.
  void HandleChunkIndexUpdated(std::int32_t newIndex, std::span<const std::int32_t> sequence,
                               std::span<const std::vector<std::int32_t>> spikes);
};

}  // namespace flipride
