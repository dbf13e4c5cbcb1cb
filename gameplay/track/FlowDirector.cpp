// A stand-in that lets the road link until the real director lands: every
// spike of the configuration in order, over and over.
#include "gameplay/track/FlowDirector.h"

#include <algorithm>

namespace flipride {

std::int32_t DifficultySpike::DifficultyRating() const {
  // max_element returns the end iterator for an empty range, which must not be dereferenced. Steps
  // that are all negative give a negative rating: -3, -1 rates -1.
  if (deltaDifficultyDifferencesInOrder.empty()) return 0;
  return *std::max_element(deltaDifficultyDifferencesInOrder.begin(), deltaDifficultyDifferencesInOrder.end());
}

std::string DifficultySpike::ToString() const {
  std::string text = "Difficulty Spike: ";
  for (std::size_t i = 0; i < deltaDifficultyDifferencesInOrder.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(deltaDifficultyDifferencesInOrder[i]);
  }
  return text + " (CR:" + std::to_string(DifficultyRating()) + ")";
}

// Only the addresses are kept, so the configuration must outlive the director just as the
// generator must.
FlowDirector::FlowDirector(const FlowDirectorConfig& config, engine::SeededRandom& random)
    : random_(&random), config_(&config) {}

void FlowDirector::LoadNextDifficultySpike(bool /*forceRelief*/) {
  const std::vector<DifficultySpike>& spikes = config_->difficultySpikes;
  if (spikes.empty()) return;
  // The number of spikes generated so far doubles as the cursor: with three in the catalogue,
  // successive calls pick 0, 1, 2 and then 0 again.
  const DifficultySpike& spike = spikes[generatedDifficultySpikes.size() % spikes.size()];
  generatedDifficultySpikes.push_back(spike);
  // Adds one entry per step: a baseline of 2 with steps 0, 1, 3 appends 2, 3, 5.
  for (std::int32_t step : spike.deltaDifficultyDifferencesInOrder) {
    generatedDifficultySequence.push_back(config_->baselineDifficulty + step);
  }
}

bool FlowDirector::ShouldNextDifficultySpikeBeRelief() const { return false; }

const std::vector<DifficultySpike>& FlowDirector::AvailableDifficultySpikes() const {
  return config_->difficultySpikes;
}

const std::string& FlowDirector::ConfigID() const { return config_->ID(); }

}  // namespace flipride
