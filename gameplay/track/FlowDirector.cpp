#include "gameplay/track/FlowDirector.h"

#include <algorithm>
#include <stdexcept>

#include "core/log/DevLog.h"
#include "core/util/RandomExtensions.h"
#include "engine/platform/Log.h"

namespace flipride {

namespace {

constexpr const char* kCategory = "Flow Director";

std::string RangeProblem(const char* field, const ZK::MinMaxInt& range) {
  if (range.min <= range.max) return {};
  return std::string(field) + ": min " + std::to_string(range.min) + " is above max " + std::to_string(range.max);
}

// The rating of the first spike in catalogue order on each side of `rating`
// (not the nearest one), 0 for a side without one; the closer of the two,
// an equal distance going above. With nothing above, the side below: a
// request past the top of the catalogue (a relief maximum above every
// rating) gets the spike below it rather than falling back to rating 0.
std::int32_t ClosestRating(const std::vector<DifficultySpike>& spikes, std::int32_t rating) {
  std::int32_t above = 0, below = 0;
  bool haveAbove = false, haveBelow = false;
  for (const DifficultySpike& spike : spikes) {
    const std::int32_t r = spike.DifficultyRating();
    if (!haveAbove && r > rating) {
      above = r;
      haveAbove = true;
    }
    if (!haveBelow && r < rating) {
      below = r;
      haveBelow = true;
    }
  }
  if (!haveAbove && haveBelow) return below;
  // Widened: ratings are editor data and may lie far apart.
  const std::int64_t toBelow = static_cast<std::int64_t>(rating) - below;
  const std::int64_t toAbove = static_cast<std::int64_t>(above) - rating;
  return toBelow < toAbove ? below : above;
}

}  // namespace

// ---- DifficultySpike ----

std::int32_t DifficultySpike::DifficultyRating() const {
  const auto& steps = deltaDifficultyDifferencesInOrder;
  if (steps.empty()) return 0;
  return *std::max_element(steps.begin(), steps.end());
}

std::string DifficultySpike::ToString() const {
  std::string steps;
  for (std::int32_t step : deltaDifficultyDifferencesInOrder) {
    if (!steps.empty()) steps += ", ";
    steps += std::to_string(step);
  }
  return "Difficulty Spike: " + steps + " (CR:" + std::to_string(DifficultyRating()) + ")";
}

// ---- FlowDirectorConfig ----

std::string FlowDirectorConfig::FirstProblem() const {
  if (difficultySpikes.empty()) return "difficultySpikes: the catalogue holds no difficulty spike";
  bool anyPositive = false;
  for (std::size_t i = 0; i < difficultySpikes.size(); ++i) {
    const DifficultySpike& spike = difficultySpikes[i];
    if (spike.deltaDifficultyDifferencesInOrder.empty())
      return "difficultySpikes[" + std::to_string(i) +
             "].deltaDifficultyDifferencesInOrder: a spike needs at least one step";
    anyPositive = anyPositive || spike.DifficultyRating() > 0;
  }
  if (!anyPositive) return "difficultySpikes: no spike is rated above 0, so the difficulty walk has no range";
  for (const std::string& problem : {RangeProblem("stepsBetweenDDRFluctuation", stepsBetweenDDRFluctuation),
                                     RangeProblem("DDRStepsUpRangeBeforeComingDown", DDRStepsUpRangeBeforeComingDown),
                                     RangeProblem("DDRStepsDownRangeBeforeGoingUp", DDRStepsDownRangeBeforeGoingUp),
                                     RangeProblem("stepsBetweenReliefDRIncrements", stepsBetweenReliefDRIncrements)}) {
    if (!problem.empty()) return problem;
  }
  return {};
}

void FlowDirectorConfig::OnLoaded() {
  const std::string problem = FirstProblem();
  if (problem.empty()) return;
  engine::Debug::LogError(sourcePath() + ": " + problem + " (runs with this configuration go without a flow director)",
                          this);
}

// ---- FlowDirector ----

FlowDirector::FlowDirector(const FlowDirectorConfig& config, engine::SeededRandom& random)
    : random_(&random), config_(&config) {
  const std::string problem = config.FirstProblem();
  if (!problem.empty()) throw std::invalid_argument("config: " + problem);

  bool first = true;
  for (const DifficultySpike& spike : config.difficultySpikes) {
    const std::int32_t rating = spike.DifficultyRating();
    if (rating <= 0) continue;
    difficultyRange_.min = first ? rating : std::min(difficultyRange_.min, rating);
    difficultyRange_.max = first ? rating : std::max(difficultyRange_.max, rating);
    first = false;
  }
  lastDDR_ = difficultyRange_.min - 1;
}

const std::vector<DifficultySpike>& FlowDirector::AvailableDifficultySpikes() const {
  return config_->difficultySpikes;
}

const std::string& FlowDirector::ConfigID() const { return config_->ID(); }

bool FlowDirector::ShouldNextDifficultySpikeBeRelief() const { return currentReliefDR_ < LastGeneratedRating(); }

void FlowDirector::LoadNextDifficultySpike(bool forceRelief) {
  const DifficultySpike& spike = GetNextDifficultySpike(forceRelief);
  generatedDifficultySpikes.push_back(spike);
  for (std::int32_t step : spike.deltaDifficultyDifferencesInOrder)
    generatedDifficultySequence.push_back(step + config_->baselineDifficulty);
}

std::int32_t FlowDirector::LastGeneratedRating() const {
  return generatedDifficultySpikes.empty() ? 0 : generatedDifficultySpikes.back().DifficultyRating();
}

const DifficultySpike& FlowDirector::GetNextDifficultySpike(bool forceRelief) {
  if (forceRelief || ShouldNextDifficultySpikeBeRelief()) return GenerateReliefMoment();
  const std::int32_t direction = GetNextDDRFluctuationDirection();
  lastDDR_ = difficultyRange_.Clamp(lastDDR_ + direction);
  return TryGetDifficultySpikeWithDifficultyRating(lastDDR_);
}

std::int32_t FlowDirector::GetNextDDRFluctuationDirection() {
  if (currentStepsAtSameDR_ < requiredStepsAtSameDR_) {
    ++currentStepsAtSameDR_;
    return 0;
  }
  requiredStepsAtSameDR_ = Draw(config_->stepsBetweenDDRFluctuation);
  currentStepsAtSameDR_ = 0;

  std::int32_t direction = lastDDRFluctuationDirection_;
  if (lastDDRFluctuationDirection_ == 0) {
    direction = 1;
    currentStepsInSameFluctuationDirection_ = 1;
    requiredStepsInSameFluctuationDirection_ = Draw(config_->DDRStepsUpRangeBeforeComingDown);
  } else if (currentStepsInSameFluctuationDirection_ < requiredStepsInSameFluctuationDirection_) {
    ++currentStepsInSameFluctuationDirection_;
  } else {
    direction = -lastDDRFluctuationDirection_;
    currentStepsInSameFluctuationDirection_ = 1;
    requiredStepsInSameFluctuationDirection_ =
        Draw(direction > 0 ? config_->DDRStepsUpRangeBeforeComingDown : config_->DDRStepsDownRangeBeforeGoingUp);
  }
  lastDDRFluctuationDirection_ = direction;
  return direction;
}

const DifficultySpike& FlowDirector::GenerateReliefMoment() {
  if (currentStepsAtSameReliefDR_ < requiredStepsAtSameReliefDR_) {
    ++currentStepsAtSameReliefDR_;
  } else {
    currentStepsAtSameReliefDR_ = 1;
    if (currentReliefDR_ < config_->maxReliefDR) {
      ++currentReliefDR_;
      requiredStepsAtSameReliefDR_ = Draw(config_->stepsBetweenReliefDRIncrements);
    }
  }
  return TryGetDifficultySpikeWithDifficultyRating(currentReliefDR_);
}

const DifficultySpike& FlowDirector::TryGetDifficultySpikeWithDifficultyRating(std::int32_t rating) {
  if (const DifficultySpike* exact = PickRated(rating)) return *exact;

  const std::int32_t closest = ClosestRating(config_->difficultySpikes, rating);
  if (const DifficultySpike* near = PickRated(closest)) return *near;

  // Straight to the platform log with the tagged logger's tag: the tagged
  // logger drops warnings, and a catalogue with a gap must be seen.
  engine::Debug::Log(engine::LogType::Warning,
                     ZK::DevLog::BuildTag(kCategory) + " Could not find an appropriate difficulty spike with rating " +
                         std::to_string(rating) + ". You might need to double check your config.",
                     config_);
  return ZK::RandomExtensions::GetRandom(config_->difficultySpikes, *random_);
}

const DifficultySpike* FlowDirector::PickRated(std::int32_t rating) {
  std::vector<const DifficultySpike*> rated;
  for (const DifficultySpike& spike : config_->difficultySpikes) {
    if (spike.DifficultyRating() == rating) rated.push_back(&spike);
  }
  if (rated.empty()) return nullptr;
  return ZK::RandomExtensions::GetRandom(rated, *random_);
}

std::int32_t FlowDirector::Draw(const ZK::MinMaxInt& range) { return range.GetRandomInclusive(*random_); }

}  // namespace flipride
