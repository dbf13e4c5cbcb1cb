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
  FlowDirector(const FlowDirectorConfig& config, engine::SeededRandom& random);

  // Chooses the next spike and appends its steps (plus the baseline) to the
  // sequence; `forceRelief` for the first chunk of a run.
  void LoadNextDifficultySpike(bool forceRelief);
  bool ShouldNextDifficultySpikeBeRelief() const;

  const std::vector<DifficultySpike>& AvailableDifficultySpikes() const;
  const std::vector<std::int32_t>& GeneratedDifficultySequence() const { return generatedDifficultySequence; }
  const std::vector<DifficultySpike>& GeneratedDifficultySpikes() const { return generatedDifficultySpikes; }
  const std::string& ConfigID() const;

 private:
  // The implementation keeps the walk's counters here.
  std::vector<DifficultySpike> generatedDifficultySpikes;
  std::vector<std::int32_t> generatedDifficultySequence;
  engine::SeededRandom* random_;
  const FlowDirectorConfig* config_;
};

}  // namespace flipride
