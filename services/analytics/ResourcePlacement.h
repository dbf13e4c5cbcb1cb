#pragma once

#include <cstdint>
#include <string>

#include "engine/asset/Fields.h"

namespace flipride {

// Where currency comes from or goes to; a member's name is the source or
// sink tag of grants and spends.
enum class ResourcePlacement : std::int32_t {
  Unknown = 0,
  Cheat = 1,
  Gift = 2,
  IAP = 4,
  Bundle = 5,
  Ads = 6,
  Endless = 7,
  Bonus = 8,
  Rank = 9,
  Chests = 10,
  Challenges = 11,
  DailyDeals = 12,
  RVRewardTrack = 13,
  Events = 14,
  Shop = 15,
  Achievements = 16,
  Prestige = 17,
};
ENGINE_ENUM_NAMES(ResourcePlacement, Unknown, Cheat, Gift, IAP, Bundle, Ads, Endless, Bonus, Rank, Chests, Challenges,
                  DailyDeals, RVRewardTrack, Events, Shop, Achievements, Prestige)

inline std::string ToString(ResourcePlacement placement) { return engine::EnumNameOrNumber(placement); }

}  // namespace flipride
