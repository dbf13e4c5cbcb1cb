#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "economy/cards/CardType.h"
#include "economy/rewards/RewardDefinition.h"
#include "economy/rewards/RewardTrack.h"

namespace flipride {

class PlayerRankManager;

// A reconciliation of saved state with the current content.
class BaseSaveUpgrade {
 public:
  virtual ~BaseSaveUpgrade() = default;
  virtual void HandleUpgrade() = 0;
};

// Reconciles the rank track's promises with what the player owns: unlocks
// the worlds and cards of passed ranks the player lacks, marks future ranks
// whose card can no longer be given as fallback ranks (they pay
// fallbackReward instead), remembers per cosmetic card type the last rank
// whose random-card reward unlocks all the rest of that type, and repairs
// ranks whose random-card reward found no card. Nothing of it is saved; it is
// worked out again on every HandleUpgrade from the rank state, the rank track
// and the cards.
class RankManagerSaveUpgrade : public BaseSaveUpgrade {
 public:
  static constexpr const char* Placement = "Rank";
  static constexpr const char* CURRENCY_PREFIX = "Currency_";

  RewardDefinition fallbackReward;

  template <class V>
  void Fields(V& v) {
    v("fallbackReward", fallbackReward);
  }

  void HandleUpgrade() override;

  static bool IsRewardCurrency(const RewardDefinition& reward);
  RewardDefinition GetCorrectRewardForRankPopUp(std::uint32_t rank, const RewardDefinition& defaultReward) const;
  RewardDefinition GetCorrectRewardForRankInRankTrack(std::uint32_t rank, const RewardDefinition& defaultReward) const;
  // Grants fallbackReward instead of a non-currency step of a fallback rank.
  bool TryGiveFallbackReward(const RewardTrack::Step& step, const std::string& placement) const;
  void TryUnlockAllCardsForType(std::uint32_t rank) const;
  // Every card of the type not owned yet is unlocked with zero copies.
  static void UnlockAllCardsForType(ZK::CardSystem::CardType type);
  void AddFallBackRewardRanks(std::uint32_t rank);

  const std::vector<std::uint32_t>& FallbackRewardRanks() const { return fallbackRewardRanks_; }
  const std::map<std::uint32_t, ZK::CardSystem::CardType>& LastUnlockRandomRewards() const {
    return lastUnlockRandomRewards_;
  }
  bool IsFallbackRank(std::uint32_t rank) const;

 private:
  void HandleRankRewardDictionary(PlayerRankManager& manager);
  void HandleUnlockRandomCardRewards(PlayerRankManager& manager);
  void HandleRankManagerSaveData(PlayerRankManager& manager);
  void HandlePassedUnlock(const RewardDefinition& reward) const;
  void HandleUnlockCard(std::uint32_t rank, bool upcoming, const RewardDefinition& reward);
  void HandleUpcomingRandomCard(std::uint32_t rank, const RewardDefinition& reward,
                                std::map<ZK::CardSystem::CardType, std::int32_t>& left);

  std::map<std::uint32_t, ZK::CardSystem::CardType> lastUnlockRandomRewards_;
  std::vector<std::uint32_t> fallbackRewardRanks_;
};

}  // namespace flipride
