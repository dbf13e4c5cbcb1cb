#include "progression/rank/PlayerRankSavedData.h"

#include "core/save/SavedValueCheck.h"

namespace flipride {

PlayerRankSaveState& PlayerRankSavedData::Data() {
  if (!State()) CreateNewSaveData();
  return *State();
}

// Version 1 had no prestige: at the last rank the stars kept piling up. They
// become the prestige ranks they would have bought, with their rewards due,
// and the rest stays as progress. Without the settings the state loads as
// it was stored.
std::unique_ptr<PlayerRankSaveState> PlayerRankSavedData::HandleUpgrade(const ZK::SaveSystem::SaveDataWrapper& loaded) {
  std::unique_ptr<PlayerRankSaveState> upgraded = AssetSaveHandler<PlayerRankSaveState>::HandleUpgrade(loaded);
  if (!upgraded || loaded.version != 1 || !playerRankSettings || !prestigeSettings) return upgraded;
  const std::uint32_t maxRank = playerRankSettings->maxRank;
  if (maxRank == 0 || upgraded->currentRank < maxRank - 1) return upgraded;
  const std::uint32_t requirement = prestigeSettings->StarRequirement();
  const std::uint32_t prestige = upgraded->currentRankStars / requirement;
  upgraded->prestigeRank = prestige;
  upgraded->unclaimedPrestigeRewards = static_cast<std::int32_t>(std::min<std::uint32_t>(prestige, INT32_MAX));
  upgraded->currentRankStars %= requirement;
  return upgraded;
}

void PlayerRankSavedData::LoadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) {
  AssetSaveHandler<PlayerRankSaveState>::LoadSaveDataWrapper(loaded);
  PlayerRankSaveState* state = State();
  if (!state || !playerRankSettings || playerRankSettings->maxRank == 0) return;
  using ZK::SaveSystem::SavedValueCheck;
  if (SavedValueCheck::Clamp(KEY, "currentRank", state->currentRank, 0u, playerRankSettings->maxRank - 1))
    SetDirty();
}

bool PlayerRankSavedData::TryGetCardIDForRank(std::uint32_t rank, ZK::CardSystem::CardID& card) {
  return Data().rankCardMap.TryGetValue(rank, card);
}

void PlayerRankSavedData::TrySetCardIDForRank(std::uint32_t rank, ZK::CardSystem::CardID card) {
  Data().rankCardMap.Set(rank, card);
  SetDirty();
}

void PlayerRankSavedData::RemoveCardIDForRank(std::uint32_t rank) {
  if (Data().rankCardMap.Remove(rank)) SetDirty();
}

}  // namespace flipride
