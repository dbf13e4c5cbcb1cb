#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/collections/BaseUniqueAsset.h"
#include "core/collections/UniqueID.h"
#include "economy/rewards/RewardDefinition.h"
#include "economy/rewards/RewardTrackState.h"
#include "engine/asset/Fields.h"

namespace flipride {

class RewardTracks;

// How a track's progression grows: by addition, or as a best value.
enum class ProgressionType : std::int32_t { Incremental = 0, HighScore = 1 };
ENGINE_ENUM_NAMES(ProgressionType, Incremental, HighScore)

// A configured ladder of steps, each a reward that can be claimed once when
// the track's progression reaches the step's `required`. Steps are expected
// in ascending order of `required`, with unique ids. The progression and
// the claims live in a RewardTrackState held by the owning RewardTracks,
// which sets the track up once the save is loaded; before that the track has
// no state, and progress, claims and resets are refused.
class RewardTrack : public ZK::BaseUniqueAsset<ZK::RewardTrackID> {
 public:
  static constexpr std::uint32_t NO_NEXT_STEP = std::numeric_limits<std::uint32_t>::max();

  // The identity under which a claim is recorded.
  class RewardStepID {
   public:
    RewardStepID() = default;
    RewardStepID(std::uint32_t id) : value(id) {}  // NOLINT: a step id is its number
    operator std::uint32_t() const { return value; }
    std::uint32_t value = 0;
  };

  struct Step : RewardDefinition {
    // The step's number as configured; the track does not read it.
    std::uint32_t index = 0;
    std::uint32_t required = 10;
    RewardStepID id;

    template <class V>
    void Fields(V& v) {
      RewardDefinition::Fields(v);
      v("index", index);
      v("required", required);
      v("id", id.value);
    }
  };

  ProgressionType progressionType = ProgressionType::Incremental;
  std::string placementOverride;
  std::vector<Step> steps;

  template <class V>
  void Fields(V& v) {
    BaseUniqueAsset::Fields(v);
    v("progressionType", progressionType);
    v("placementOverride", placementOverride);
    v("steps", steps);
  }

  // The asset's name as a RewardTrackID.
  ZK::RewardTrackID UniqueID() const override { return ZK::RewardTrackID(name()); }
  virtual const Step& Item(std::size_t index) const { return steps.at(index); }
  const Step& operator[](std::size_t index) const { return Item(index); }
  virtual std::size_t Count() const { return steps.size(); }
  std::vector<Step>::const_iterator begin() const { return steps.begin(); }
  std::vector<Step>::const_iterator end() const { return steps.end(); }
  // The asset's name made readable.
  virtual std::string Title() const;
  // The source tag of claims: placementOverride, else the id's text.
  virtual std::string Placement() const;

  // Applies a progress value; false (nothing changes) when the track is
  // fully unlocked already, or on a HighScore track when the value does not
  // beat the progression.
  virtual bool HandleProgress(std::uint32_t value);
  // Marks the owning collection dirty.
  virtual void OnStateChange();
  virtual void SetNextStep(std::int32_t index, const Step& step);
  virtual void SetFullyUnlocked();
  virtual void Initialize(RewardTracks& handler);
  // Finds (or makes and appends) this track's state and works out the next
  // step, the maximum and whether the track is fully unlocked.
  virtual void StateSetup();
  // The position of that step object; -1 when it is not one of this track's.
  virtual std::int32_t GetStepIndex(const Step& step) const;
  // Claims a reached, unclaimed step: records its id, grants its reward with
  // Placement() as source. False when refused.
  virtual bool ClaimReward(const Step& step);
  // Starts over with a fresh state; with checkUnclaimed, refused while a
  // reached step is unclaimed.
  virtual bool ResetTrack(bool checkUnclaimed);

  // ---- state ----
  const RewardTrackState* State() const { return state_; }
  RewardTracks* AllTracks() const { return allTracks_; }
  std::uint32_t NextStepUnlocksAt() const { return nextStepUnlocksAt_; }
  std::int32_t NextStepIndex() const { return nextStepIndex_; }
  std::uint32_t MaxProgression() const { return maxProgression_; }
  bool IsFullyUnlocked() const { return isFullyUnlocked_; }
  bool NoPlacementSet() const { return placementOverride.empty(); }
  std::size_t NumberOfSteps() const { return Count(); }
  std::uint32_t CurrentProgress() const { return state_ ? state_->progression : 0; }
  std::int32_t PreviousStepIndex() const;
  std::uint32_t PreviousStepUnlockedAt() const;
  float CurrentProgressLerp() const;
  float CurrentStepLerp() const;

  // ---- queries ----
  // Not claimed yet (reached or not).
  bool IsUnclaimed(const Step& step) const;
  // Reached and not claimed, in step order.
  std::vector<const Step*> UnclaimedSteps() const;
  std::vector<std::uint32_t> UnclaimedIDs() const;
  const Step* GetStep(std::size_t index) const { return index < steps.size() ? &steps[index] : nullptr; }
  // The first step with that id; null when there is none.
  const Step* GetReward(std::uint32_t id) const;
  // The position of the last step of the leading run of steps reached at
  // `progress`; 0 when there are none.
  std::int32_t GetLastUnlockedIndexForProgress(std::uint32_t progress) const;

 private:
  bool HasReachedUnclaimedStep() const;

  RewardTrackState* state_ = nullptr;
  RewardTracks* allTracks_ = nullptr;
  std::uint32_t nextStepUnlocksAt_ = 0;
  std::int32_t nextStepIndex_ = 0;
  std::uint32_t maxProgression_ = 0;
  bool isFullyUnlocked_ = false;
};

}  // namespace flipride
