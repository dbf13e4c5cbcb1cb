#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/save/AssetSaveHandler.h"
#include "engine/object/Ref.h"
#include "progression/rank/PlayerRankSaveState.h"
#include "progression/rank/PlayerRankSettings.h"

namespace flipride {

// The save handler of the rank ("PlayerRank", version 2). Version 1 kept
// counting stars at the last rank without prestige; its upgrade turns those
// stars into prestige ranks whose rewards are still to be granted. Every
// setter writes only a changed value and then marks the handler dirty; reads
// before the save arrives see a fresh state.
class PlayerRankSavedData : public ZK::SaveSystem::AssetSaveHandler<PlayerRankSaveState> {
 public:
  static constexpr const char* KEY = "PlayerRank";
  static constexpr std::int32_t VERSION = 2;

  engine::Ref<PlayerRankSettings> playerRankSettings;
  engine::Ref<PrestigeSettings> prestigeSettings;

  template <class V>
  void Fields(V& v) {
    AssetSaveHandler<PlayerRankSaveState>::Fields(v);
    v("playerRankSettings", playerRankSettings);
    v("prestigeSettings", prestigeSettings);
  }

  std::string SaveDataKey() const override { return KEY; }
  std::int32_t SaveDataVersion() const override { return VERSION; }
  std::unique_ptr<PlayerRankSaveState> HandleUpgrade(const ZK::SaveSystem::SaveDataWrapper& loaded) override;
  // A stored rank beyond the rank table becomes its last rank.
  void LoadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) override;

  PlayerRankSaveState& Data();

  std::uint32_t CurrentRank() { return Data().currentRank; }
  void SetCurrentRank(std::uint32_t value) { Write(Data().currentRank, value); }
  std::uint32_t LastPresentedRank() { return Data().lastPresentedRank; }
  void SetLastPresentedRank(std::uint32_t value) { Write(Data().lastPresentedRank, value); }
  std::uint32_t LastPresentedRankInRewardTrack() { return Data().lastPresentedRankInRewardTrack; }
  void SetLastPresentedRankInRewardTrack(std::uint32_t value) { Write(Data().lastPresentedRankInRewardTrack, value); }
  std::uint32_t CurrentRankStars() { return Data().currentRankStars; }
  void SetCurrentRankStars(std::uint32_t value) { Write(Data().currentRankStars, value); }
  std::uint32_t TotalRankStars() { return Data().totalRankStars; }
  void SetTotalRankStars(std::uint32_t value) { Write(Data().totalRankStars, value); }
  bool HasSeenRewardTrack() { return Data().hasSeenRewardTrack; }
  void SetHasSeenRewardTrack(bool value) { Write(Data().hasSeenRewardTrack, value); }
  std::uint32_t PrestigeRank() { return Data().prestigeRank; }
  void SetPrestigeRank(std::uint32_t value) { Write(Data().prestigeRank, value); }
  std::int32_t UnclaimedPrestigeRewards() { return Data().unclaimedPrestigeRewards; }
  void SetUnclaimedPrestigeRewards(std::int32_t value) { Write(Data().unclaimedPrestigeRewards, value); }

  RankCardMap& GetRankCardMap() { return Data().rankCardMap; }
  bool TryGetCardIDForRank(std::uint32_t rank, ZK::CardSystem::CardID& card);
  // Adds or replaces the entry; marks the handler dirty either way.
  void TrySetCardIDForRank(std::uint32_t rank, ZK::CardSystem::CardID card);
  // Drops the entry of a rank (the upgrade's repair of a rank that found no
  // card).
  void RemoveCardIDForRank(std::uint32_t rank);

 private:
  template <class T>
  void Write(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }
};

}  // namespace flipride
