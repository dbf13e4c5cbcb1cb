#pragma once

#include <cstdint>
#include <vector>

#include "core/events/EventAction.h"
#include "economy/rewards/RewardTrack.h"

namespace flipride {

// The game's layer over reward tracks: listeners learn the progress and
// whether a step waits to be claimed after every change, and a full track
// takes no more progress.
class GameRewardTrack : public RewardTrack {
 public:
  ZK::EventActionOf<std::uint32_t> OnProgressChanged;
  ZK::EventAction OnStepUnlocked;

  template <class V>
  void Fields(V& v) {
    RewardTrack::Fields(v);
  }

  // The definitions of the reached, unclaimed steps, in step order.
  const std::vector<RewardDefinition>& UnclaimedRewards();
  void InformListeners();

  bool HandleProgress(std::uint32_t value) override;
  void OnStateChange() override;
  void Initialize(RewardTracks& handler) override;

 private:
  std::vector<RewardDefinition> unclaimedCache_;
};

}  // namespace flipride
