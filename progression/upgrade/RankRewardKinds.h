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

// Extra data of the kinds: a decimal card id, a decimal card type, and an
// unlock's "unlockType;worldID;slotID" (zeros when the text is not three
// numbers).
std::optional<ZK::CardSystem::CardID> ParseCardID(const std::string& text);
std::optional<ZK::CardSystem::CardType> ParseCardType(const std::string& text);
UnlockRewardDataType ParseUnlockRewardData(const std::string& text);

// The card that the latest grant of an unlock-random-card reward unlocked,
// installed through Port<IUnlockRandomCardResult> by the kind's owner.
// Absent, no rank records a card.
class IUnlockRandomCardResult {
 public:
  virtual ~IUnlockRandomCardResult() = default;
  // Invalid (0) when that grant found no card.
  virtual ZK::CardSystem::CardID LastUnlockedCard(const RewardAsset& asset) const = 0;
};

}  // namespace flipride
