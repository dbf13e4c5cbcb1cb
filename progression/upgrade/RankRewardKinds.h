#pragma once

#include <optional>
#include <string>

#include "core/collections/UniqueID.h"
#include "economy/cards/CardID.h"
#include "economy/cards/CardType.h"
#include "economy/rewards/UnlockRewardAsset.h"

namespace flipride {

class RewardAsset;

// The reward kinds that the rank's bookkeeping treats apart, told by the
// kinds' fixed unique names.
enum class RankRewardKind { Missing, Unlock, UnlockCard, UnlockRandomCard, Other };

struct RankRewardNames {
  static constexpr const char* UNLOCK = "UnlockReward";
  static constexpr const char* UNLOCK_CARD = "Unlock Card";
  static constexpr const char* CARD = "Card";
  static constexpr const char* UNLOCK_RANDOM_CARD = "Unlock Random Card";
};

// The kind of the reward asset of `id` in the live reward collection;
// Missing when there is no such asset.
RankRewardKind KindOfReward(const ZK::RewardID& id);
RewardAsset* FindRewardAsset(const ZK::RewardID& id);

// The kinds' extra data is read by the economy's own parsers:
// CardIDRewardData, UnlockRandomCardRewardData and
// UnlockRewardAsset::GetExtraData (economy/rewards).

// The card that the latest grant of an unlock-random-card reward unlocked,
// installed through Port<IUnlockRandomCardResult> by the kind's owner.
// Absent, no rank records a card.
class IUnlockRandomCardResult {
 public:
  virtual ~IUnlockRandomCardResult() = default;
  // Invalid (0) when that grant found no card.
  virtual ZK::CardSystem::CardID LastUnlockedCard(const RewardAsset& asset) const = 0;
};

// The economy's own answer: the card that the unlock-random-card reward
// asset kept from its latest grant; Invalid for any other asset.
class RewardAssetUnlockRandomCardResult : public IUnlockRandomCardResult {
 public:
  ZK::CardSystem::CardID LastUnlockedCard(const RewardAsset& asset) const override;
};

}  // namespace flipride
