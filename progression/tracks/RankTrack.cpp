/*
 * Feeds the player's rank into a reward track and pays the steps it reaches. Initialize publishes
 * the track as the shared instance, fills the dropper's list of promised cards and hooks onto the
 * rank manager; attaching first catches the track up with the rank and then listens for rank-ups.
 * A rank-up moves the progress, claims the waiting steps and hands the menu the list collected
 * before those claims. Each claim first asks the save upgrade whether it pays a fallback.
 */
#include "progression/tracks/RankTrack.h"

#include "core/log/DevLog.h"
#include "core/util/Port.h"
#include "economy/rewards/RewardExtraData.h"
#include "economy/rewards/RewardTracks.h"
#include "progression/rank/PlayerRankManager.h"
#include "progression/upgrade/RankRewardKinds.h"
#include "progression/upgrade/SaveUpgradeManager.h"

namespace flipride {

namespace {

constexpr const char* kCategory = "RankTrack";

}  // namespace

std::int32_t RankTrackWorldVisualsUtility::GetWorldIndexForRequired(std::uint32_t required) const {
  if (worldIndexForRank.empty()) return 0;
  // With entries {0, 0, 1}, rank number 3 reads entry 2 and gives 1; rank number 9 is past the end
  // and gives the last entry, also 1.
  const std::size_t index = required == 0 ? 0 : required - 1;
  return index < worldIndexForRank.size() ? worldIndexForRank[index] : worldIndexForRank.back();
}

RankTrack::~RankTrack() {
  PlayerRankManager::Initialized.RemoveListener({this, &RankTrack::AttachToRankManager});
  // The manager remembered in attached_ may already be gone, so the pointer is only compared with
  // the current instance and never followed.
  if (PlayerRankManager* manager = PlayerRankManager::Instance(); manager && manager == attached_) {
    manager->RankUp.RemoveListener(ZK::Callback<std::uint32_t>{this, &RankTrack::OnRankChanged});
  }
  if (instance_ == this) instance_ = nullptr;
}

ZK::RewardTrackID RankTrack::UniqueID() const { return id.IsValid() ? id : ZK::RewardTrackID(DEFAULT_ID); }

bool RankTrack::HandleProgress(std::uint32_t value) {
  if (CurrentProgress() < MaxProgression()) return GameRewardTrack::HandleProgress(value);
  if (!State() || value > UINT32_MAX - CurrentProgress()) return false;
  AllTracks()->GetRewardTrackState(*this).progression += value;
  OnStateChange();
  return false;
}

// Every new rank manager (a scene loaded again) is attached as it
// initialises, so the listener on Initialized stays.
void RankTrack::Initialize(RewardTracks& handler) {
  // The base class raises the track's events while it initialises, so the instance is set first
  // for listeners that look it up.
  instance_ = this;
  GameRewardTrack::Initialize(handler);
  RebuildCardsToBeUnlocked();
  PlayerRankManager::Initialized.AddListener({this, &RankTrack::AttachToRankManager});
  // A manager that is already there may have raised Initialized before this listener was added, so
  // it is attached at once.
  if (PlayerRankManager::Instance()) AttachToRankManager();
}

void RankTrack::RebuildCardsToBeUnlocked() {
  std::vector<ZK::CardSystem::CardID>& cards = ZK::LootBoxing::RandomCardDropper::CardsToBeUnlocked();
  // The list is static and outlives this track, so it is emptied first; otherwise a second
  // Initialize would enter each card twice.
  cards.clear();
  for (const Step& step : steps) {
    const std::string reward = step.ID();
    if (reward != RankRewardNames::UNLOCK_CARD && reward != RankRewardNames::CARD) continue;
    ZK::CardSystem::CardID card = ZK::CardSystem::CardID::Invalid;
    if (CardIDRewardData::TryParse(step.extraData, card)) cards.push_back(card);
  }
}

void RankTrack::AttachToRankManager() {
  PlayerRankManager* manager = PlayerRankManager::Instance();
  if (!manager) return;
  attached_ = manager;
  CatchUpWithRank(manager->Rank());
  manager->RankUp.AddListener(ZK::Callback<std::uint32_t>{this, &RankTrack::OnRankChanged});
}

// Where the progress is the rank, the two are saved together, so a track
// behind the rank is one whose record was lost: the steps up to the rank were
// paid when they were reached and count as claimed, not to be paid again.
void RankTrack::CatchUpWithRank(std::uint32_t rank) {
  if (progressionType != ProgressionType::HighScore || !State() || CurrentProgress() >= rank) return;
  RewardTrackState& state = AllTracks()->GetRewardTrackState(*this);
  state.progression = rank;
  // With rank 7 and progress 0, the steps requiring up to 7 are marked as claimed and the next
  // rank-up pays only the step for 8. Listeners are told after the loop, so they do not see these
  // steps as waiting.
  for (const Step& step : steps) {
    if (step.required <= rank && !state.HasClaimed(step.id)) state.idsClaimed.push_back(step.id);
  }
  ZK::DevLog::LogWarning(kCategory, "The track was behind rank {0}; its steps up to that rank count as claimed", rank);
  OnStateChange();
}

void RankTrack::OnRankChanged(std::uint32_t rank) {
  (void)rank;
  PlayerRankManager* manager = RankManager();
  if (!manager) return;
  HandleProgress(manager->Rank());
  // Collected before the claims below, because a claimed step is no longer among the unclaimed
  // ones and the menu would get an empty list.
  const DirectedRewards rewards = GetUnclaimedRewards();
  for (const Step* step : UnclaimedSteps()) ClaimReward(*step);
  IRankMenu* menu = Port<IRankMenu>::Current();
  if (menu && menu->MenuExists()) menu->SpawnReward(rewards);
}

bool RankTrack::ClaimReward(const Step& step) {
  if (!State() || CurrentProgress() < step.required || State()->HasClaimed(step.id)) return false;
  // The claim is recorded before anything is paid, so a second claim of the same step made while
  // its reward is being given is refused above.
  AllTracks()->GetRewardTrackState(*this).idsClaimed.push_back(step.id);
  const RankManagerSaveUpgrade* upgrade = SaveUpgradeManager::RankManagerSaveUpgrade();
  // A fallback replaces the step's own reward entirely, so no random card is recorded for that
  // rank.
  if (!upgrade || !upgrade->TryGiveFallbackReward(step, PLACEMENT)) {
    step.GetRewards(PLACEMENT);
    HandleUnlockRandomCardRewardAsset(step.required, step.rewardID);
  }
  OnStateChange();
  return true;
}

void RankTrack::HandleUnlockRandomCardRewardAsset(std::uint32_t rank, const ZK::RewardID& rewardID) {
  const RewardAsset* asset = FindRewardAsset(rewardID);
  if (!asset || KindOfReward(rewardID) != RankRewardKind::UnlockRandomCard) return;
  const IUnlockRandomCardResult* result = Port<IUnlockRandomCardResult>::Current();
  PlayerRankManager* manager = RankManager();
  // Without the result port or the rank's save data no card is recorded, and the rest of the type
  // is not unlocked either.
  if (!result || !manager || !manager->State()) return;
  manager->State()->TrySetCardIDForRank(rank, result->LastUnlockedCard(*asset));
  if (const RankManagerSaveUpgrade* upgrade = SaveUpgradeManager::RankManagerSaveUpgrade()) {
    upgrade->TryUnlockAllCardsForType(rank);
  }
}

std::uint32_t RankTrack::GetRankForWorldUnlock(std::int32_t worldID) const {
  const PlayerRankSettings* settings = Settings();
  if (!settings) return 0;
  for (const Step& step : steps) {
    if (!(step.rewardID.UniqueName() == settings->rankUnlockId.UniqueName()) ||
        KindOfReward(step.rewardID) != RankRewardKind::Unlock) {
      continue;
    }
    // Steps hold the rank index and the caller gets the rank number: a step requiring 4 returns 5,
    // which leaves 0 free to mean that no step unlocks the world.
    if (UnlockRewardAsset::GetExtraData(step.extraData).worldID == worldID) return step.required + 1;
  }
  return 0;
}

DirectedRewards RankTrack::GetUnclaimedRewards() const {
  DirectedRewards rewards;
  for (const Step* step : UnclaimedSteps()) {
    ZK::DevLog::Log(kCategory, "Unclaimed reward {0}, required: {1}", step->ID(), step->required);
    rewards.push_back(DirectedRewardDefinition::ConvertReward(*step, UI_RewardType::PlayerRank));
  }
  return rewards;
}

PlayerRankManager* RankTrack::RankManager() const { return PlayerRankManager::Instance(); }

const PlayerRankSettings* RankTrack::Settings() const {
  const PlayerRankManager* manager = RankManager();
  return manager ? manager->Settings() : nullptr;
}

}  // namespace flipride
