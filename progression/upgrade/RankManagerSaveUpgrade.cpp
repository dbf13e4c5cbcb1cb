/*
 * Brings a save in line with the configured rank rewards and decides which ranks pay a fallback.
 * HandleUpgrade makes three passes whose order matters: the first rebuilds the fallback ranks and
 * makes up for passed unlocks, the second leaves those ranks out while it finds the last
 * random-card rank of each type, and the third retries ranks that were saved without a card. The
 * lookups for the popup and the track, and the claims of the track, then read the lists these
 * passes left behind. The passes look only at the first reward of a rank.
 */
#include "progression/upgrade/RankManagerSaveUpgrade.h"

#include <algorithm>
#include <array>

#include "core/util/ArgumentException.h"
#include "economy/cards/ICardService.h"
#include "economy/cards/MetaCardCollection.h"
#include "economy/rewards/RewardExtraData.h"
#include "gameplay/worlds/WorldManager.h"
#include "progression/rank/PlayerRankManager.h"
#include "progression/tracks/RankTrack.h"
#include "progression/upgrade/RankRewardKinds.h"

namespace flipride {

namespace {

using ZK::CardSystem::CardID;
using ZK::CardSystem::ICard;
using ZK::CardSystem::ICardCollection;
using ZK::CardSystem::ICardService;

// The types that the random-card passes work with; their number also tells the second pass when it
// can stop.
constexpr std::array<ZK::CardSystem::CardType, 5> kCosmeticTypes{
    ZK::CardSystem::CardType::Vehicle, ZK::CardSystem::CardType::VehicleColor, ZK::CardSystem::CardType::VehicleDeath,
    ZK::CardSystem::CardType::VehicleTrail, ZK::CardSystem::CardType::VehicleLanding};

bool IsCosmetic(ZK::CardSystem::CardType type) {
  return std::find(kCosmeticTypes.begin(), kCosmeticTypes.end(), type) != kCosmeticTypes.end();
}

ICardCollection* CollectionOf(ZK::CardSystem::CardType type) {
  ICardService* service = ICardService::Instance();
  ZK::CardSystem::MetaCardCollection* meta = service ? service->MetaCollection() : nullptr;
  ICardCollection* collection = nullptr;
  // Null stands for a missing service, meta collection or type alike, and the callers then leave
  // that type alone.
  return meta && meta->TryGetValue(type, collection) ? collection : nullptr;
}

// The first reward of each rank, highest rank first.
std::vector<std::pair<std::uint32_t, const RewardDefinition*>> FirstRewardsFromTheTop(
    const PlayerRankManager& manager) {
  // The pointers lead into the manager's own dictionary, so the list must not be used after that
  // dictionary changes.
  std::vector<std::pair<std::uint32_t, const RewardDefinition*>> firsts;
  const auto& dictionary = manager.RankRewardDictionary();
  for (auto it = dictionary.rbegin(); it != dictionary.rend(); ++it) {
    if (!it->second.empty()) firsts.emplace_back(it->first, &it->second.front());
  }
  return firsts;
}

// The cosmetic type of an unlock-random-card reward; none for any other
// reward, unreadable extra data or a type outside the five.
std::optional<ZK::CardSystem::CardType> RandomCardTypeOf(const RewardDefinition& reward) {
  if (KindOfReward(reward.rewardID) != RankRewardKind::UnlockRandomCard) return std::nullopt;
  ZK::CardSystem::CardType type = ZK::CardSystem::CardType::Invalid;
  if (!UnlockRandomCardRewardData::TryParse(reward.extraData, type) || !IsCosmetic(type)) return std::nullopt;
  return type;
}

}  // namespace

void RankManagerSaveUpgrade::HandleUpgrade() {
  PlayerRankManager* manager = PlayerRankManager::Instance();
  if (!manager) return;
  HandleRankRewardDictionary(*manager);
  HandleUnlockRandomCardRewards(*manager);
  HandleRankManagerSaveData(*manager);
}

bool RankManagerSaveUpgrade::IsRewardCurrency(const RewardDefinition& reward) {
  // A search backwards from position 0 can match only at the very start, which makes this a prefix
  // test.
  return reward.ID().rfind(CURRENCY_PREFIX, 0) == 0;
}

bool RankManagerSaveUpgrade::IsFallbackRank(std::uint32_t rank) const {
  return std::find(fallbackRewardRanks_.begin(), fallbackRewardRanks_.end(), rank) != fallbackRewardRanks_.end();
}

RewardDefinition RankManagerSaveUpgrade::GetCorrectRewardForRankPopUp(std::uint32_t rank,
                                                                      const RewardDefinition& defaultReward) const {
  const PlayerRankManager* manager = PlayerRankManager::Instance();
  // The popup goes by the last rank presented, not the rank reached: with 4 presented, a fallback
  // rank 5 shows the fallback even when the player is already at 5. Currency rewards are never
  // replaced.
  const bool due = manager && manager->LastPresentedRank() < rank;
  return !IsRewardCurrency(defaultReward) && due && IsFallbackRank(rank) ? fallbackReward : defaultReward;
}

RewardDefinition RankManagerSaveUpgrade::GetCorrectRewardForRankInRankTrack(
    std::uint32_t rank, const RewardDefinition& defaultReward) const {
  const PlayerRankManager* manager = PlayerRankManager::Instance();
  // The track goes by the rank itself, so at rank 5 the step for 5 shows its default reward again
  // while a fallback rank 6 shows the fallback.
  const bool due = manager && manager->Rank() < rank;
  return !IsRewardCurrency(defaultReward) && due && IsFallbackRank(rank) ? fallbackReward : defaultReward;
}

bool RankManagerSaveUpgrade::TryGiveFallbackReward(const RewardTrack::Step& step, const std::string& placement) const {
  // Whether the rank still lies ahead is not asked here: RankTrack::ClaimReward calls this only
  // for a step that is reached and not yet claimed.
  if (IsRewardCurrency(step) || !IsFallbackRank(step.required)) return false;
  fallbackReward.GetRewards(placement);
  return true;
}

void RankManagerSaveUpgrade::TryUnlockAllCardsForType(std::uint32_t rank) const {
  // A rank has an entry only when it was found to be the last upcoming random-card rank of its
  // type; for other ranks nothing more is unlocked.
  const auto found = lastUnlockRandomRewards_.find(rank);
  if (found != lastUnlockRandomRewards_.end() && found->second != ZK::CardSystem::CardType::Invalid)
    UnlockAllCardsForType(found->second);
}

void RankManagerSaveUpgrade::UnlockAllCardsForType(ZK::CardSystem::CardType type) {
  ICardCollection* collection = CollectionOf(type);
  if (!collection) return;
  // Cards that have save data are filtered out, so what the player already holds is not touched.
  for (ICard* card : collection->SelectBaseCards([](const ICard& c) { return !c.HasSaveData(); })) {
    card->Add(0, Placement);
  }
}

void RankManagerSaveUpgrade::AddFallBackRewardRanks(std::uint32_t rank) {
  // The first and the third pass can both name a rank, so a rank already listed is not entered
  // twice.
  if (!IsFallbackRank(rank)) fallbackRewardRanks_.push_back(rank);
}

void RankManagerSaveUpgrade::HandleRankRewardDictionary(PlayerRankManager& manager) {
  fallbackRewardRanks_.clear();
  std::map<ZK::CardSystem::CardType, std::int32_t> left;
  for (ZK::CardSystem::CardType type : kCosmeticTypes) left[type] = 0;
  // Counts the upcoming random-card ranks of each type. The count must be complete before the walk
  // below, which compares it with the cards still available.
  for (const auto& [rank, rewards] : manager.RankRewardDictionary()) {
    if (manager.Rank() >= rank || rewards.empty()) continue;
    if (const std::optional<ZK::CardSystem::CardType> type = RandomCardTypeOf(rewards.front())) ++left[*type];
  }
  for (const auto& [rank, reward] : FirstRewardsFromTheTop(manager)) {
    const bool upcoming = manager.Rank() < rank;
    switch (KindOfReward(reward->rewardID)) {
      case RankRewardKind::Unlock:
        if (!upcoming) HandlePassedUnlock(*reward);
        break;
      case RankRewardKind::UnlockCard:
        HandleUnlockCard(rank, upcoming, *reward);
        break;
      case RankRewardKind::UnlockRandomCard:
        if (upcoming) HandleUpcomingRandomCard(rank, *reward, left);
        break;
      case RankRewardKind::Missing:
      case RankRewardKind::Other:
        break;
    }
  }
}

void RankManagerSaveUpgrade::HandlePassedUnlock(const RewardDefinition& reward) const {
  const UnlockRewardDataType data = UnlockRewardAsset::GetExtraData(reward.extraData);
  if (data.unlockType != UnlockTypeEnum::World) {
    // The exception also leaves HandleUpgrade, so the remaining ranks and the later passes are not
    // handled.
    throw ZK::ArgumentOutOfRangeException("unlockType", std::to_string(static_cast<int>(data.unlockType)),
                                          "A rank's unlock reward must unlock a world.");
  }
  const WorldManager* worlds = WorldManager::Instance();
  // Only a world that is still locked is announced, so a save in which the unlock already took
  // effect raises nothing.
  if (worlds && !worlds->IsWorldUnlocked(data.worldID)) UnlockRewardAsset::UnlockRewardGiven.Raise(data);
}

void RankManagerSaveUpgrade::HandleUnlockCard(std::uint32_t rank, bool upcoming, const RewardDefinition& reward) {
  CardID id = CardID::Invalid;
  ICardService* service = ICardService::Instance();
  if (!CardIDRewardData::TryParse(reward.extraData, id) || !service) return;
  ICard* card = nullptr;
  try {
    card = &service->GetCard(id);
  } catch (const std::exception&) {
    return;  // a card the collections do not hold is skipped like a missing reward
  }
  // An upcoming rank whose card already has save data pays the fallback, while a passed rank whose
  // card has none gets that card added now. In the other two cases save and rewards agree.
  if (upcoming && card->HasSaveData()) AddFallBackRewardRanks(rank);
  if (!upcoming && !card->HasSaveData()) card->Add(0, Placement);
}

// Walking from the highest rank down, the latest random-card ranks of a type
// become fallback ranks first, one for every card that is missing.
void RankManagerSaveUpgrade::HandleUpcomingRandomCard(std::uint32_t rank, const RewardDefinition& reward,
                                                      std::map<ZK::CardSystem::CardType, std::int32_t>& left) {
  const std::optional<ZK::CardSystem::CardType> type = RandomCardTypeOf(reward);
  ICardCollection* collection = type ? CollectionOf(*type) : nullptr;
  if (!collection) return;
  // Cards promised by fixed card steps are not free for random draws. RankTrack fills this list in
  // its Initialize, so that has to run before the upgrade for the count to be right.
  const std::vector<CardID>& promised = RankTrack::CardsToBeUnlocked();
  const auto eligible = collection->SelectBaseCards([&promised](const ICard& c) {
    return !c.IsLimited() && !c.HasSaveData() && std::find(promised.begin(), promised.end(), c.ID()) == promised.end();
  });
  // With three ranks left and one eligible card, the highest rank sees 1 < 3 and the next 1 < 2,
  // so both become fallback ranks; the lowest sees 1 < 1 fail and keeps its random card.
  if (static_cast<std::int32_t>(eligible.size()) < left[*type]) {
    --left[*type];
    AddFallBackRewardRanks(rank);
  }
}

void RankManagerSaveUpgrade::HandleUnlockRandomCardRewards(PlayerRankManager& manager) {
  lastUnlockRandomRewards_.clear();
  std::map<ZK::CardSystem::CardType, bool> seen;
  std::size_t handled = 0;
  for (const auto& [rank, reward] : FirstRewardsFromTheTop(manager)) {
    // A fallback rank gives no random card, so it cannot be the last one of its type.
    if (IsFallbackRank(rank)) continue;
    const std::optional<ZK::CardSystem::CardType> type = RandomCardTypeOf(*reward);
    if (!type || seen[*type]) continue;
    // The first rank met for a type is its highest. If it lies ahead, it is remembered and the
    // rest of the type is unlocked when it is claimed; if it has been passed, no random-card rank
    // of the type remains and the rest is unlocked now.
    if (manager.Rank() < rank) {
      lastUnlockRandomRewards_[rank] = *type;
    } else {
      UnlockAllCardsForType(*type);
    }
    seen[*type] = true;
    if (++handled == kCosmeticTypes.size()) break;
  }
}

void RankManagerSaveUpgrade::HandleRankManagerSaveData(PlayerRankManager& manager) {
  PlayerRankSavedData* saved = manager.State();
  RankTrack* track = RankTrack::Instance();
  if (!saved) return;
  // The loop works on a copy because its body sets and removes entries in the saved map, which
  // would disturb a direct iteration.
  const RankCardMap snapshot = saved->GetRankCardMap();
  for (const auto& [rank, card] : snapshot) {
    if (card != CardID::Invalid) continue;
    const auto found = manager.RankRewardDictionary().find(rank);
    if (found == manager.RankRewardDictionary().end() || found->second.empty()) continue;
    const RewardDefinition& first = found->second.front();
    // An invalid card means the rank was recorded without one, so its reward is given once more
    // and the outcome recorded through the track.
    first.GetRewards(Placement);
    if (track) track->HandleUnlockRandomCardRewardAsset(rank, first.rewardID);
    CardID now = CardID::Invalid;
    // If the retry brought no card either, the entry is dropped so that the next upgrade does not
    // try it again, and the rank joins the fallback ranks.
    if (saved->TryGetCardIDForRank(rank, now) && now == CardID::Invalid) {
      saved->RemoveCardIDForRank(rank);
      AddFallBackRewardRanks(rank);
    }
  }
}

}  // namespace flipride
