#pragma once

#include <cstdint>

#include "core/save/MarmoSaveData.h"
#include "core/save/SerializableDictionary.h"
#include "economy/cards/CardID.h"

namespace flipride {

// The card that the random-card reward of a rank gave, by rank index.
class RankCardMap : public ZK::Serialization::SerializableDictionary<std::uint32_t, ZK::CardSystem::CardID> {};

// The player's rank, saved under "PlayerRank".
class PlayerRankSaveState : public ZK::SaveSystem::MarmoSaveData {
 public:
  static constexpr const char* XmlName = "PlayerRankSaveState";

  std::uint32_t currentRank = 0;
  std::uint32_t lastPresentedRank = 0;
  std::uint32_t currentRankStars = 0;
  std::uint32_t totalRankStars = 0;
  std::uint32_t lastPresentedRankInRewardTrack = 0;
  bool hasSeenRewardTrack = false;
  std::uint32_t prestigeRank = 0;
  // Prestige ranks converted from an old save whose rewards are still due.
  std::int32_t unclaimedPrestigeRewards = 0;
  RankCardMap rankCardMap;

  template <class V>
  void Fields(V& v) {
    MarmoSaveData::Fields(v);
    v("currentRank", currentRank);
    v("lastPresentedRank", lastPresentedRank);
    v("currentRankStars", currentRankStars);
    v("totalRankStars", totalRankStars);
    v("lastPresentedRankInRewardTrack", lastPresentedRankInRewardTrack);
    v("hasSeenRewardTrack", hasSeenRewardTrack);
    v("prestigeRank", prestigeRank);
    v("unclaimedPrestigeRewards", unclaimedPrestigeRewards);
    v("rankCardMap", rankCardMap);
  }
};

}  // namespace flipride
