#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "economy/rewards/RewardDefinition.h"

namespace flipride {

// The rank and reward-track analytics of the analytics facade, installed
// through Port<IRankAnalytics> by the game's wiring. Absent, nothing is
// reported.
class IRankAnalytics {
 public:
  virtual ~IRankAnalytics() = default;
  // The attribution event "af_rank_achieved", then "PlayerRank:<rank>".
  virtual void SendPlayerRank(std::uint32_t rank, std::int32_t minutesPlayed) = 0;
  // "PlayerPrestigePoints:<prestige>".
  virtual void SendPlayerPrestige(std::uint32_t prestige, std::int32_t minutesPlayed) = 0;
  // "RvRewardTrack:Unlocked:Tier<index>" and "RvRewardTrack:Claimed:Tier<index>".
  virtual void SendRvRewardTrackUnlocked(std::uint32_t index) = 0;
  virtual void SendRvRewardTrackClaimed(std::uint32_t index) = 0;
};

using DirectedRewards = std::vector<std::shared_ptr<DirectedRewardDefinition>>;

// The main menu as the rank reaches it, installed through Port<IRankMenu>.
// Absent means no menu is up: rewards are granted without being shown, and
// what waits for the menu keeps waiting.
class IRankMenu {
 public:
  virtual ~IRankMenu() = default;
  // The main menu is up.
  virtual bool MenuExists() const = 0;
  // Shows rewards that were already granted (flying to their counters);
  // grants nothing.
  virtual void SpawnReward(const DirectedRewards& rewards) = 0;
};

}  // namespace flipride
