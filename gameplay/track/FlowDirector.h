#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/values/MinMaxInt.h"
#include "engine/asset/Asset.h"
#include "engine/math/Random.h"

namespace flipride {

// A short pattern of difficulty steps, one step per spawned road chunk.
struct DifficultySpike {
  std::vector<std::int32_t> deltaDifficultyDifferencesInOrder;

  // The largest step; 0 for a spike without steps.
  std::int32_t DifficultyRating() const;
  // "Difficulty Spike: 0, 1, 3 (CR:3)".
  std::string ToString() const;

  template <class V>
  void Fields(V& v) {
    v("deltaDifficultyDifferencesInOrder", deltaDifficultyDifferencesInOrder);
  }
};

// How hard a world's road gets and how it breathes: a catalogue of spikes and
// the walk of the dynamic difficulty rating over them.
class FlowDirectorConfig : public engine::Asset {
 public:
  std::string id = "ENTER ID";
  std::int32_t baselineDifficulty = 0;
  std::vector<DifficultySpike> difficultySpikes;
  ZK::MinMaxInt stepsBetweenDDRFluctuation;
  ZK::MinMaxInt DDRStepsUpRangeBeforeComingDown;
  ZK::MinMaxInt DDRStepsDownRangeBeforeGoingUp;
  ZK::MinMaxInt stepsBetweenReliefDRIncrements;
  std::int32_t maxReliefDR = 2;

  const std::string& ID() const { return id; }

  // A director needs at least one spike, every spike at least one step, a
  // spike rated above 0 (the walk's range) and ranges whose min is not above
  // their max. A configuration that fails is reported when it is loaded and
  // must not be given to a director: runs then go on without one.
  bool IsValid() const { return FirstProblem().empty(); }
  // "field.path: message" of the first fault; empty for a valid configuration.
  std::string FirstProblem() const;

  void OnLoaded() override;

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("baselineDifficulty", baselineDifficulty);
    v("difficultySpikes", difficultySpikes);
    v("stepsBetweenDDRFluctuation", stepsBetweenDDRFluctuation);
    v("DDRStepsUpRangeBeforeComingDown", DDRStepsUpRangeBeforeComingDown);
    v("DDRStepsDownRangeBeforeGoingUp", DDRStepsDownRangeBeforeGoingUp);
    v("stepsBetweenReliefDRIncrements", stepsBetweenReliefDRIncrements);
    v("maxReliefDR", maxReliefDR);
  }
};

// The difficulty sequence of one run. Every draw comes from the generator it
// is given (the road chunk manager's), so equal seeds give equal roads. The
// generator must outlive the director.
class FlowDirector {
 public:
  // Throws std::invalid_argument for a configuration that is not IsValid().
  FlowDirector(const FlowDirectorConfig& config, engine::SeededRandom& random);

  // Chooses the next spike and appends its steps (plus the baseline) to the
  // sequence; `forceRelief` for the first chunk of a run.
  void LoadNextDifficultySpike(bool forceRelief);
  bool ShouldNextDifficultySpikeBeRelief() const;

  const std::vector<DifficultySpike>& AvailableDifficultySpikes() const;
  const std::vector<std::int32_t>& GeneratedDifficultySequence() const { return generatedDifficultySequence; }
  const std::vector<DifficultySpike>& GeneratedDifficultySpikes() const { return generatedDifficultySpikes; }
  const std::string& ConfigID() const;

  // A spike of exactly `rating`, else of the closer of the first spikes (in
  // catalogue order) rated above and below it, an equal distance going above;
  // else, with a warning, any spike. Exactly one draw in every case.
  const DifficultySpike& TryGetDifficultySpikeWithDifficultyRating(std::int32_t rating);

 private:
  const DifficultySpike& GetNextDifficultySpike(bool forceRelief);
  // One step of the walk: -1, 0 or +1.
  std::int32_t GetNextDDRFluctuationDirection();
  const DifficultySpike& GenerateReliefMoment();
  std::int32_t LastGeneratedRating() const;
  std::int32_t Draw(const ZK::MinMaxInt& range);
  // One draw among the catalogue's spikes rated exactly `rating`; null when none is.
  const DifficultySpike* PickRated(std::int32_t rating);

  std::vector<DifficultySpike> generatedDifficultySpikes;
  std::vector<std::int32_t> generatedDifficultySequence;
  engine::SeededRandom* random_;
  const FlowDirectorConfig* config_;

  // Lowest and highest rating among the spikes rated above 0.
  ZK::MinMaxInt difficultyRange_;
  std::int32_t lastDDR_ = 0;
  std::int32_t currentStepsAtSameDR_ = 0;
  std::int32_t requiredStepsAtSameDR_ = 0;
  std::int32_t currentReliefDR_ = -1;
  std::int32_t currentStepsAtSameReliefDR_ = 0;
  std::int32_t requiredStepsAtSameReliefDR_ = 0;
  std::int32_t lastDDRFluctuationDirection_ = 0;
  std::int32_t currentStepsInSameFluctuationDirection_ = 0;
  std::int32_t requiredStepsInSameFluctuationDirection_ = 0;
};

}  // namespace flipride
