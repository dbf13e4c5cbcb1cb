#pragma once

#include <cstdint>
#include <string>

#include "core/collections/UniqueID.h"
#include "engine/asset/Fields.h"

namespace flipride {

// Where the menu flies a reward in.
enum class UI_RewardType : std::int32_t {
  Endless = 0,
  Challenge = 1,
  BonusRide = 2,
  Level = 3,
  PlayerRank = 4,
  CosmeticLevel = 5,
  Shop = 6,
  GameEvent = 7,
};

ENGINE_ENUM_NAMES(UI_RewardType, Endless, Challenge, BonusRide, Level, PlayerRank, CosmeticLevel, Shop, GameEvent)

// A reward to grant: which one, how much, and its extra data.
class RewardDefinition {
 public:
  RewardDefinition() = default;
  virtual ~RewardDefinition() = default;

  ZK::RewardID rewardID;
  std::int32_t amount = 0;
  std::string extraData;

  std::string ID() const { return rewardID.UniqueName(); }
  // Grants the reward tagged with `source`; false (with an error line) when
  // nothing can grant it.
  bool GetRewards(const std::string& source) const;
};

class DirectedRewardDefinition : public RewardDefinition {
 public:
  UI_RewardType rewardType = UI_RewardType::Endless;
};

}  // namespace flipride
