#pragma once

#include <cstdint>
#include <optional>

#include "core/events/EventAction.h"
#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "engine/object/Ref.h"
#include "progression/tracks/GameRewardTrack.h"
#include "progression/tracks/RVRewardTrackSaveHandler.h"

namespace flipride {

// A daily track: every rewarded video watched to the end moves it one step,
// the player claims the reached steps by hand, and on the next local day
// (while the trusted time is valid) it starts over.
class RVRewardTrack : public GameRewardTrack {
 public:
  engine::Ref<RVRewardTrackSaveHandler> saveHandler;
  ZK::EventAction onClaimedStep;

  template <class V>
  void Fields(V& v) {
    GameRewardTrack::Fields(v);
    v("saveHandler", saveHandler);
  }

  ~RVRewardTrack() override;

  void Initialize(RewardTracks& handler) override;
  bool ClaimReward(const Step& step) override;

  bool IsDayDifferent() const;
  ZK::TimeSpan TimeLeft() const;
  static ZK::DateTime Today();
  static ZK::DateTime Now();
  bool IsClaimed(const Step& step) const;
  // Starts the track over on today's date; only while the trusted time is
  // valid.
  void ResetTrackAndDay();
  // What every caller does: ResetTrackAndDay once the day has changed.
  void StartOverOnNewDay();

 private:
  void OnSuccessfullyWatchedRv();
  // The configured index of the last reached, unclaimed step.
  std::optional<std::uint32_t> LastUnclaimedIndex() const;
  ZK::DateTime LastDayShown() const;
};

}  // namespace flipride
