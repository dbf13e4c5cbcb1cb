#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"

namespace ZK::LootBoxing {

// Groups boxes for the claim counters and the analytics.
enum class LootboxType : std::int32_t {
  Reward = 0,
  Shop_RV = 100,
  Shop_Ruby = 101,
  Shop_Gem = 102,
  ProgressionReward = 200,
  DailyLootbox1 = 300,
  DailyLootbox2 = 301,
  DailyLootbox3 = 302,
  DailyLootbox4 = 303,
  DailyLootbox5 = 304,
};
ENGINE_ENUM_NAMES(LootboxType, Reward, Shop_RV, Shop_Ruby, Shop_Gem, ProgressionReward, DailyLootbox1, DailyLootbox2,
                  DailyLootbox3, DailyLootbox4, DailyLootbox5)

// Which parts of an opened box are rolled or claimed: the regular slots, the
// premium slots and the slots of the rewarded-video extra.
enum class ClaimSelection : std::int32_t {
  Nothing = 0,
  Normal = 2,
  Premium = 128,
  Ads = 8192,
  ALL = 8322,
};
ENGINE_ENUM_NAMES(ClaimSelection, Nothing, Normal, Premium, Ads, ALL)

constexpr ClaimSelection operator|(ClaimSelection a, ClaimSelection b) {
  return static_cast<ClaimSelection>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
// Whether `selection` holds every bit of `flag`.
constexpr bool HasSelection(ClaimSelection selection, ClaimSelection flag) {
  return (static_cast<std::int32_t>(selection) & static_cast<std::int32_t>(flag)) == static_cast<std::int32_t>(flag);
}
// Bits beyond Normal, Premium and Ads.
constexpr bool HasUnknownSelection(ClaimSelection selection) {
  return (static_cast<std::int32_t>(selection) & ~static_cast<std::int32_t>(ClaimSelection::ALL)) > 0;
}

}  // namespace ZK::LootBoxing
