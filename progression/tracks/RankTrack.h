#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/collections/UniqueID.h"
#include "economy/cards/CardID.h"
#include "economy/drops/RandomCardDropper.h"
#include "progression/rank/RankPorts.h"
#include "progression/tracks/GameRewardTrack.h"

namespace flipride {

class PlayerRankManager;
class PlayerRankSettings;

// In which world's look each rank is shown: entry i for rank number i + 1.
struct RankTrackWorldVisualsUtility {
  std::vector<std::int32_t> worldIndexForRank;

  template <class V>
  void Fields(V& v) {
    v("worldIndexForRank", worldIndexForRank);
  }

  const std::vector<std::int32_t>& WorldIndexForRank() const { return worldIndexForRank; }
  // The entry of rank number `required` (0 counts as 1); past the list, the
  // last entry; 0 for an empty list.
  std::int32_t GetWorldIndexForRequired(std::uint32_t required) const;
};

// The rewards of the player rank: the progress is the rank index, and every
// step a rank-up reaches is claimed at once with the source "Rank" (shown in
// the menu when it is up). A future step whose reward can no longer be given
// pays the save upgrade's fallback instead.
class RankTrack : public GameRewardTrack {
 public:
  static constexpr const char* DEFAULT_ID = "PlayerStarCollection";
  static constexpr const char* PLACEMENT = "Rank";

  ZK::RewardTrackID id;
  float rvGemMultiplier = 2.0f;
  RankTrackWorldVisualsUtility worldVisualsUtility;

  template <class V>
  void Fields(V& v) {
    GameRewardTrack::Fields(v);
    v("id", id.id);
    v("rvGemMultiplier", rvGemMultiplier);
    v("worldVisualsUtility", worldVisualsUtility);
  }

  static RankTrack* Instance() { return instance_; }
  // The cards that the track's "Card" and "Unlock Card" steps will give;
  // random card draws leave them alone. It is the random-card dropper's own
  // list, so the economy's draws and the save upgrade read one list.
  static const std::vector<ZK::CardSystem::CardID>& CardsToBeUnlocked() {
    return ZK::LootBoxing::RandomCardDropper::CardsToBeUnlocked();
  }

  ~RankTrack() override;

  ZK::RewardTrackID UniqueID() const override;
  std::string Placement() const override { return PLACEMENT; }
  bool HandleProgress(std::uint32_t value) override;
  void Initialize(RewardTracks& handler) override;
  bool ClaimReward(const Step& step) override;

  // The rank number (index + 1) whose step unlocks the world; 0 when none.
  std::uint32_t GetRankForWorldUnlock(std::int32_t worldID) const;
  // Every reached, unclaimed step with the rank as display target, in step
  // order; each is logged first.
  DirectedRewards GetUnclaimedRewards() const;
  // Records the card that an unlock-random-card reward of `rank` gave, then
  // lets the save upgrade unlock the rest of that type when it was the last.
  void HandleUnlockRandomCardRewardAsset(std::uint32_t rank, const ZK::RewardID& rewardID);

  PlayerRankManager* RankManager() const;
  const PlayerRankSettings* Settings() const;

 private:
  void RebuildCardsToBeUnlocked();
  void AttachToRankManager();
  void CatchUpWithRank(std::uint32_t rank);
  void OnRankChanged(std::uint32_t rank);

  static inline RankTrack* instance_ = nullptr;
  PlayerRankManager* attached_ = nullptr;
};

}  // namespace flipride
