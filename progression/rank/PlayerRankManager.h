#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/events/EventAction.h"
#include "core/util/SingletonInstance.h"
#include "economy/rewards/RewardDefinition.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "gameplay/boot/OrderedBehaviour.h"
#include "gameplay/run/ports/ProgressionPorts.h"
#include "progression/rank/PlayerRankSavedData.h"
#include "progression/rank/PlayerRankSettings.h"

namespace flipride {

class RankTrack;
class RunState;
class ICurrencyIO;

// Turns every gain of the Star currency into rank progress: stars fill the
// current rank, a full rank moves to the next, and past the last rank every
// prestigeStarRequirement stars make a prestige rank that grants the next
// reward of the rotating list at once. Keeps which ranks were presented and
// the rank-to-rewards map of the rank track. One live manager: a second one
// removes its own object. It is the IPlayerRank of the levels below while it
// lives.
class PlayerRankManager : public OrderedBehaviour, public ZK::SingletonInstance<PlayerRankManager>, public IPlayerRank {
 public:
  static constexpr const char* PRESTIGE_SOURCE = "Prestige";
  static constexpr const char* CURRENCY_PREFIX = "Currency_";

  static inline ZK::EventAction Initialized;
  ZK::EventActionOf<std::uint32_t> RankUp;
  ZK::EventActionOf<PrestigeRankUpData> PrestigeUp;
  ZK::EventAction PresentedAllRanksInRankUp;
  ZK::EventAction ProgressChanged;

  engine::Ref<RunState> runState;
  engine::Ref<PlayerRankSavedData> state;
  engine::Ref<RankTrack> rankTrack;
  // Used when the scene's settings container names none (tests, tools).
  engine::Ref<PlayerRankSettings> fallbackSettings;
  engine::Ref<PrestigeSettings> fallbackPrestigeSettings;

  template <class V>
  void Fields(V& v) {
    v("runState", runState);
    v("state", state);
    v("rankTrack", rankTrack);
    v("fallbackSettings", fallbackSettings);
    v("fallbackPrestigeSettings", fallbackPrestigeSettings);
  }

  void Initialize() override;
  void OnDestroy() override;

  // ---- IPlayerRank ----
  std::int32_t CurrentRank() const override;
  std::int32_t HighestRankIndex() const override { return static_cast<std::int32_t>(MaxRank()); }
  std::int32_t BonusUnlockRank() const override;

  std::uint32_t Rank() const;
  std::uint32_t PrestigeRank() const;
  std::uint32_t LastPresentedRank() const;
  std::uint32_t LastPresentedRankInRewardTrack() const;
  void SetLastPresentedRankInRewardTrack(std::uint32_t rank);
  std::uint32_t NextRank() const;
  bool IsMaxRank() const { return NextRank() == 0; }
  std::uint32_t MaxRank() const;
  bool HasRanksLeftToShow() const;
  bool HasUnclaimedReward() const { return LastPresentedRank() < Rank(); }
  std::uint32_t CurrentStarsRequired() const;
  std::uint32_t CurrentStarsLeft() const;
  float CurrentRankProgress() const;
  PlayerRankSavedData* State() const { return state.Get(); }
  bool IsWorldNavigationUnlocked() const;
  const PlayerRankSettings* Settings() const { return settings_; }
  const PrestigeSettings* Prestige() const { return prestigeSettings_; }

  void AddStars(std::uint32_t starsGained);
  RewardDefinition GetCurrentRewardDefinition() const;
  std::int32_t GetRewardIndex(std::int32_t rank) const;
  void GivePrestigeReward(const RewardDefinition& reward, std::uint32_t rank);
  bool NeedToShowPrestigeRank() const { return PrestigeRank() > 0 || NextRank() == 0; }
  std::int32_t GetWorldIndexForRequired(std::uint32_t rank) const;
  void UpPresentedRank();

  // The rewards of each rank as the rank-up pop-up lists them.
  const std::map<std::uint32_t, std::vector<DirectedRewardDefinition>>& RankRewardDictionary() const {
    return rankRewardDictionary_;
  }
  // Grants the prestige rewards an old save left due; run once the menu is
  // up (the routine waits for it).
  void GiveUnclaimedPrestigeRewards();

 private:
  void TakeSettings();
  void BindStarCurrency();
  void ReleaseStarCurrency();
  void OnStarCountChanged();
  void OnCurrenciesReloaded();
  void GetAllRewards();
  std::int32_t MinutesPlayed() const;
  engine::Routine WaitForMenuThenGiveUnclaimed();

  const PlayerRankSettings* settings_ = nullptr;
  const PrestigeSettings* prestigeSettings_ = nullptr;
  ICurrencyIO* starCurrency_ = nullptr;
  std::int32_t lastKnownStarCurrency_ = 0;
  std::map<std::uint32_t, std::vector<DirectedRewardDefinition>> rankRewardDictionary_;
  bool initialized_ = false;
};

}  // namespace flipride
