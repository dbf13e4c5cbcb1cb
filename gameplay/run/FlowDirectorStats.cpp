#include "gameplay/run/FlowDirectorStats.h"

#include <algorithm>

namespace flipride {

std::int32_t FlowDirectorStats::DifficultyRating(std::span<const std::int32_t> spike) {
  if (spike.empty()) return 0;
  return *std::max_element(spike.begin(), spike.end());
}

void FlowDirectorStats::HandleChunkIndexUpdated(std::int32_t newIndex, std::span<const std::int32_t> sequence,
                                                std::span<const std::vector<std::int32_t>> spikes) {
  currentChunkIndex = newIndex;
  const std::int32_t index = currentChunkIndex - 1;

  highestSucceededDifficulty = std::max(highestSucceededDifficulty, currentDifficulty);
  currentDifficulty =
      index >= 0 && static_cast<std::size_t>(index) < sequence.size() ? sequence[static_cast<std::size_t>(index)] : -1;
  highestAttainedDifficulty = std::max(highestAttainedDifficulty, currentDifficulty);

  std::vector<std::int32_t> current;
  bool found = false;
  std::int64_t total = 0;
  for (const auto& spike : spikes) {
    total += static_cast<std::int64_t>(spike.size());
    if (total > index) {
      current = spike;
      found = true;
      break;
    }
  }
  if (!found && !spikes.empty()) current = spikes.front();

  const std::int32_t storedRating = DifficultyRating(currentDifficultySpike);
  const std::int32_t currentRating = DifficultyRating(current);
  if (currentRating != storedRating) {
    highestSucceededCR = std::max(highestSucceededCR, storedRating);
    highestAttainedCR = std::max(highestAttainedCR, currentRating);
  }
  currentDifficultySpike = std::move(current);
}

}  // namespace flipride
