#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "core/collections/UniqueID.h"
#include "economy/rewards/RewardDefinition.h"
#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"

namespace flipride {

// The ranks: how many there are, the stars that fill each, and the ranks
// from which features open. Ranks are 0-based; the last index is
// maxRank - 1.
class PlayerRankSettings : public engine::Asset {
 public:
  std::int32_t bonusUnlockRank = 2;
  // Kept for the configuration; nothing reads it.
  std::int32_t openChallengePopUpAutoUntilRank = 1;
  std::int32_t worldNavigationUnlockRank = 1;
  std::uint32_t maxRank = 1;
  // stars[r] leaves rank r; ranks past the end use the last entry.
  std::vector<std::uint32_t> stars;
  // The reward id of the rank-track steps that unlock a world.
  ZK::RewardID rankUnlockId;

  template <class V>
  void Fields(V& v) {
    v("bonusUnlockRank", bonusUnlockRank);
    v("openChallengePopUpAutoUntilRank", openChallengePopUpAutoUntilRank);
    v("worldNavigationUnlockRank", worldNavigationUnlockRank);
    v("maxRank", maxRank, engine::FieldFlags::Positive);
    v("stars", stars, engine::FieldFlags::Positive | engine::FieldFlags::Required);
    v("rankUnlockId", rankUnlockId.id);
  }

  // The largest count at maxRank itself (no rank beyond it); with no entries
  // configured, likewise, so that stars never raise a rank that has no
  // requirement.
  std::uint32_t StarsRequired(std::uint32_t rank) const {
    if (rank == maxRank || stars.empty()) return std::numeric_limits<std::uint32_t>::max();
    return rank < stars.size() ? stars[rank] : stars.back();
  }
  // The sum of the requirements of the ranks below `rank`.
  std::uint64_t TotalStarsRequired(std::uint32_t rank) const {
    std::uint64_t total = 0;
    for (std::uint32_t i = 0; i < rank; ++i) total += StarsRequired(i);
    return total;
  }
};

// The ranks past the last regular one: each costs prestigeStarRequirement
// stars and pays the next reward of the rotating list.
class PrestigeSettings : public engine::Asset {
 public:
  std::int32_t prestigeStarRequirement = 18;
  // Seconds the presentation waits before showing a prestige reward.
  float rewardDelay = 0.0f;
  std::vector<RewardDefinition> possibleRewards;

  template <class V>
  void Fields(V& v) {
    v("prestigeStarRequirement", prestigeStarRequirement, engine::FieldFlags::Positive);
    v("rewardDelay", rewardDelay, engine::FieldFlags::NonNegative);
    v("possibleRewards", possibleRewards, engine::FieldFlags::Required);
  }

  std::int32_t RewardLength() const { return static_cast<std::int32_t>(possibleRewards.size()); }
  // Entry 0 for an index at or past the end (and for a negative one); an
  // empty list gives an invalid definition, which grants nothing.
  RewardDefinition GetRewardDefinition(std::int32_t index) const {
    if (possibleRewards.empty()) return {};
    if (index >= 0 && static_cast<std::size_t>(index) < possibleRewards.size()) {
      return possibleRewards[static_cast<std::size_t>(index)];
    }
    return possibleRewards[0];
  }
  // At least 1, whatever the configuration says.
  std::uint32_t StarRequirement() const {
    return prestigeStarRequirement < 1 ? 1u : static_cast<std::uint32_t>(prestigeStarRequirement);
  }
};

// The payload of a prestige rank-up.
struct PrestigeRankUpData {
  RewardDefinition rewardDefinition;
  std::uint32_t rank = 0;
  float rewardDelay = 0.0f;
};

}  // namespace flipride
