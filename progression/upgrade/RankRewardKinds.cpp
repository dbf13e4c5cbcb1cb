/*
 * Sorts a reward id into the kind that the rank bookkeeping needs, by looking up its asset in the
 * live collection and comparing the asset's unique name with fixed strings.
 */
#include "progression/upgrade/RankRewardKinds.h"

#include "economy/rewards/CardRewardAssets.h"
#include "economy/rewards/Rewards.h"

namespace flipride {

RewardAsset* FindRewardAsset(const ZK::RewardID& id) {
  Rewards* rewards = Rewards::Instance();
  return rewards ? rewards->Find(id) : nullptr;
}

RankRewardKind KindOfReward(const ZK::RewardID& id) {
  const RewardAsset* asset = FindRewardAsset(id);
  // A null here means either no live collection or no asset for the id.
  if (!asset) return RankRewardKind::Missing;
  const std::string name = asset->UniqueName();
  if (name == RankRewardNames::UNLOCK) return RankRewardKind::Unlock;
  if (name == RankRewardNames::UNLOCK_CARD) return RankRewardKind::UnlockCard;
  if (name == RankRewardNames::UNLOCK_RANDOM_CARD) return RankRewardKind::UnlockRandomCard;
  return RankRewardKind::Other;
}

ZK::CardSystem::CardID RewardAssetUnlockRandomCardResult::LastUnlockedCard(const RewardAsset& asset) const {
  const auto* unlock = dynamic_cast<const UnlockRandomCardRewardAsset*>(&asset);
  // The pointer form of dynamic_cast gives null for another asset class instead of throwing.
  return unlock ? unlock->LastUnlockedCard : ZK::CardSystem::CardID::Invalid;
}

}  // namespace flipride
