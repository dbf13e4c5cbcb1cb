/*
 * Updates a run's difficulty records when the bike enters another chunk. The values stored from
 * the previous chunk count as succeeded, the new chunk's as attained, so the old ones must be read
 * before they are overwritten.
 */
#include "gameplay/run/FlowDirectorStats.h"

#include <algorithm>

namespace flipride {

namespace {

// The spike whose steps cover chunk `index` of the sequence; past the end
// the first spike, and an empty one when nothing was generated.
DifficultySpike SpikeAt(std::int32_t index, std::span<const DifficultySpike> spikes) {
  // With spikes of 3 and 2 steps, index 2 gives the first spike (3 > 2), index 3 the second (5 >
  // 3), and index 5 falls back to the first.
  std::int64_t total = 0;
  for (const DifficultySpike& spike : spikes) {
    total += static_cast<std::int64_t>(spike.deltaDifficultyDifferencesInOrder.size());
    if (total > index) return spike;
  }
  return spikes.empty() ? DifficultySpike{} : spikes.front();
}

}  // namespace

void FlowDirectorStats::HandleChunkIndexUpdated(std::int32_t newIndex, const FlowDirector& flowDirector) {
  HandleChunkIndexUpdated(newIndex, flowDirector.GeneratedDifficultySequence(),
                          flowDirector.GeneratedDifficultySpikes());
}

void FlowDirectorStats::HandleChunkIndexUpdated(std::int32_t newIndex, std::span<const std::int32_t> sequence,
                                                std::span<const DifficultySpike> spikes) {
  currentChunkIndex = newIndex;
  const std::int32_t index = CurrentDifficultyIndex();

  highestSucceededDifficulty = std::max(highestSucceededDifficulty, currentDifficulty);
  // Outside the sequence the difficulty is -1, which cannot raise the maximum below because that
  // starts at 0.
  currentDifficulty =
      index >= 0 && static_cast<std::size_t>(index) < sequence.size() ? sequence[static_cast<std::size_t>(index)] : -1;
  highestAttainedDifficulty = std::max(highestAttainedDifficulty, currentDifficulty);

  DifficultySpike current = SpikeAt(index, spikes);
  const std::int32_t storedRating = currentDifficultySpike.DifficultyRating();
  const std::int32_t currentRating = current.DifficultyRating();
  // Neighbouring spikes with equal ratings count as no change, so the records wait until the
  // rating differs.
  if (currentRating != storedRating) {
    highestSucceededCR = std::max(highestSucceededCR, storedRating);
    highestAttainedCR = std::max(highestAttainedCR, currentRating);
  }
  currentDifficultySpike = std::move(current);
}

}  // namespace flipride
