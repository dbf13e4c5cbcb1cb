/*
 * Converts rises of the Star balance into saved rank and prestige progress. A balance change is
 * compared with the last known value, the gain goes through AddStars, and that loop spends stars
 * on ranks until the last one and on prestige ranks after it, raising events as it goes.
 * Initialize takes the settings before it starts listening, because the requirements depend on
 * them, and OnDestroy undoes only what a successful Initialize set up. Most getters fall back to 0
 * when the saved state or the settings are absent.
 */
#include "progression/rank/PlayerRankManager.h"

#include "core/collections/SettingsContainer.h"
#include "core/util/Port.h"
#include "economy/currency/CurrencyService.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/RunsTracker.h"
#include "progression/events/GameEventPorts.h"
#include "progression/rank/RankPorts.h"
#include "progression/tracks/RankTrack.h"

namespace flipride {

namespace {

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

void PlayerRankManager::Initialize() {
  // A rejected second manager leaves here with initialized_ still false, so its OnDestroy does not
  // touch the port or the listeners of the live one.
  if (!ClaimInstanceOrDestroy(this)) return;
  TakeSettings();
  initialized_ = true;
  Port<IPlayerRank>::Install(this);
  // Listeners run with the settings and the port in place, but before the star balance is bound
  // and the reward map is filled.
  Initialized.Raise();
  GameEventRankSignals::initialized.Raise();
  BindStarCurrency();
  if (auto* currencies = CurrencyService::Instance()) {
    currencies->OnReloadState().AddListener({this, &PlayerRankManager::OnCurrenciesReloaded});
  }
  GetAllRewards();
  if (state && state->UnclaimedPrestigeRewards() > 0) StartRoutine(WaitForMenuThenGiveUnclaimed());
}

void PlayerRankManager::OnDestroy() {
  if (!initialized_) return;
  ReleaseStarCurrency();
  if (auto* currencies = CurrencyService::Instance()) {
    currencies->OnReloadState().RemoveListener({this, &PlayerRankManager::OnCurrenciesReloaded});
  }
  Port<IPlayerRank>::Uninstall(this);
  ReleaseInstance(this);
}

void PlayerRankManager::TakeSettings() {
  const ZK::SettingsContainer* container = ZK::SettingsContainer::Instance();
  settings_ = container ? ZK::SettingsContainer::Get<PlayerRankSettings>(container->playerRankSettings) : nullptr;
  prestigeSettings_ = container ? ZK::SettingsContainer::Get<PrestigeSettings>(container->prestigeSettings) : nullptr;
  if (!settings_) settings_ = fallbackSettings.Get();
  if (!prestigeSettings_) prestigeSettings_ = fallbackPrestigeSettings.Get();
}

void PlayerRankManager::BindStarCurrency() {
  const CurrencyService* currencies = CurrencyService::Instance();
  StarCurrency* star = currencies ? currencies->Star() : nullptr;
  starCurrency_ = star;
  // The present balance is the starting reference, so stars already owned are not counted again as
  // a gain.
  lastKnownStarCurrency_ = star ? star->CurrentValue() : 0;
  if (star) star->OnChangeCallback().AddListener({this, &PlayerRankManager::OnStarCountChanged});
}

// The currencies may be gone already (the core shut down first, or a reload
// replaced them): only the live Star currency is still listened to.
void PlayerRankManager::ReleaseStarCurrency() {
  const CurrencyService* currencies = CurrencyService::Instance();
  StarCurrency* live = currencies ? currencies->Star() : nullptr;
  // The stored pointer is only compared here, not dereferenced, since its object may no longer
  // exist.
  if (live && live == starCurrency_)
    live->OnChangeCallback().RemoveListener({this, &PlayerRankManager::OnStarCountChanged});
  starCurrency_ = nullptr;
}

// A reloaded save brings new currency objects; the balance they hold is the
// new reference, not a gain.
void PlayerRankManager::OnCurrenciesReloaded() {
  starCurrency_ = nullptr;
  BindStarCurrency();
}

// A falling balance (a spend, a reloaded save) is no progress: the unsigned
// counters would otherwise take it as a gain of nearly four billion stars.
void PlayerRankManager::OnStarCountChanged() {
  const auto* star = dynamic_cast<const StarCurrency*>(starCurrency_);
  if (!star) return;
  // Widened to 64 bits so that a fall gives a negative number. From 50 to 20 the delta is -30 and
  // nothing is added; the reference becomes 20, so a later rise to 25 counts as 5.
  const std::int64_t delta = static_cast<std::int64_t>(star->CurrentValue()) - lastKnownStarCurrency_;
  lastKnownStarCurrency_ = star->CurrentValue();
  AddStars(delta > 0 ? static_cast<std::uint32_t>(delta) : 0u);
}

std::int32_t PlayerRankManager::CurrentRank() const { return static_cast<std::int32_t>(Rank()); }

std::int32_t PlayerRankManager::BonusUnlockRank() const { return settings_ ? settings_->bonusUnlockRank : 0; }

std::uint32_t PlayerRankManager::Rank() const { return state ? state->CurrentRank() : 0; }
std::uint32_t PlayerRankManager::PrestigeRank() const { return state ? state->PrestigeRank() : 0; }
std::uint32_t PlayerRankManager::LastPresentedRank() const { return state ? state->LastPresentedRank() : 0; }
std::uint32_t PlayerRankManager::LastPresentedRankInRewardTrack() const {
  return state ? state->LastPresentedRankInRewardTrack() : 0;
}
void PlayerRankManager::SetLastPresentedRankInRewardTrack(std::uint32_t rank) {
  if (state) state->SetLastPresentedRankInRewardTrack(rank);
}

// maxRank is a count and ranks start at 0, so a maxRank of 10 gives 9 here.
std::uint32_t PlayerRankManager::MaxRank() const { return settings_ ? settings_->maxRank - 1 : 0; }

std::uint32_t PlayerRankManager::NextRank() const {
  const std::uint32_t rank = Rank();
  // 0 doubles as "no next rank", which is unambiguous because a real next rank is at least 1.
  // IsMaxRank, CurrentStarsRequired and AddStars rely on this, and it is also the answer without
  // settings.
  return settings_ && rank < settings_->maxRank - 1 ? rank + 1 : 0;
}

bool PlayerRankManager::HasRanksLeftToShow() const {
  // The rank-up presentation and the reward track keep separate counters, so this stays true until
  // both have caught up with the rank.
  return LastPresentedRank() < Rank() || LastPresentedRankInRewardTrack() < Rank();
}

std::uint32_t PlayerRankManager::CurrentStarsRequired() const {
  // Missing settings also make NextRank 0, so this branch is what keeps the settings_ access below
  // from meeting null. Without prestige settings, a default-built object supplies the requirement.
  if (NextRank() == 0)
    return prestigeSettings_ ? prestigeSettings_->StarRequirement() : PrestigeSettings().StarRequirement();
  return settings_->StarsRequired(Rank());
}

std::uint32_t PlayerRankManager::CurrentStarsLeft() const {
  const std::uint32_t required = CurrentStarsRequired();
  const std::uint32_t have = state ? state->CurrentRankStars() : 0;
  // The comparison comes first because the unsigned subtraction would wrap to a huge number when
  // the player holds more than is required.
  return have >= required ? 0 : required - have;
}

float PlayerRankManager::CurrentRankProgress() const {
  const double required = CurrentStarsRequired();
  // With 18 stars required and 5 held, 13 are left and the result is (18 - 13) / 18, about 0.28.
  // Since the stars left stop at 0, the value does not go above 1.
  return static_cast<float>((required - CurrentStarsLeft()) / required);
}

bool PlayerRankManager::IsWorldNavigationUnlocked() const {
  // Both sides are widened to a signed type, because comparing the unsigned rank directly with a
  // negative setting would turn the setting into a huge number.
  return static_cast<std::int64_t>(Rank()) >=
         static_cast<std::int64_t>(settings_ ? settings_->worldNavigationUnlockRank : 0);
}

void PlayerRankManager::AddStars(std::uint32_t starsGained) {
  if (!state || !settings_) return;
  PlayerRankSavedData& saved = *state;
  // The counters stop at their largest value rather than wrapping round.
  const auto add = [](std::uint32_t a, std::uint32_t b) { return b > UINT32_MAX - a ? UINT32_MAX : a + b; };
  saved.SetTotalRankStars(add(saved.TotalRankStars(), starsGained));
  saved.SetCurrentRankStars(add(saved.CurrentRankStars(), starsGained));
  // One gain can pass several ranks. With requirements 5 and 10, maxRank 3 and 3 stars held at
  // rank 0, a gain of 14 makes 17: 5 go for rank 1, 10 for rank 2, and the remaining 2 count
  // towards the first prestige rank.
  while (saved.CurrentRankStars() >= CurrentStarsRequired()) {
    // The stars are taken before the rank rises, since CurrentStarsRequired follows the current
    // rank and would otherwise charge the price of the next one.
    saved.SetCurrentRankStars(saved.CurrentRankStars() - CurrentStarsRequired());
    if (NextRank() != 0) {
      saved.SetCurrentRank(saved.CurrentRank() + 1);
      RankUp.Raise(saved.CurrentRank());
      GameEventRankSignals::rankUp.Raise(static_cast<std::int32_t>(saved.CurrentRank()));
      if (auto* analytics = Port<IRankAnalytics>::Current())
        analytics->SendPlayerRank(saved.CurrentRank(), MinutesPlayed());
    } else {
      saved.SetPrestigeRank(saved.PrestigeRank() + 1);
      // Prestige ranks start at 1 and reward entries at 0, hence the minus one: the first prestige
      // rank pays entry 0.
      const RewardDefinition reward = prestigeSettings_ ? prestigeSettings_->GetRewardDefinition(GetRewardIndex(
                                                              static_cast<std::int32_t>(saved.PrestigeRank()) - 1))
                                                        : RewardDefinition();
      GivePrestigeReward(reward, saved.PrestigeRank());
    }
  }
  ProgressChanged.Raise();
}

RewardDefinition PlayerRankManager::GetCurrentRewardDefinition() const {
  if (!prestigeSettings_) return {};
  // No minus one here, so this is the reward the next prestige rank will pay. At prestige rank 4
  // with three rewards it gives entry 1, the same entry AddStars picks on reaching rank 5.
  return prestigeSettings_->GetRewardDefinition(GetRewardIndex(static_cast<std::int32_t>(PrestigeRank())));
}

std::int32_t PlayerRankManager::GetRewardIndex(std::int32_t rank) const {
  const std::int32_t length = prestigeSettings_ ? prestigeSettings_->RewardLength() : 0;
  // An empty list is caught first because a remainder by zero is undefined.
  return length == 0 ? 0 : rank % length;
}

void PlayerRankManager::GivePrestigeReward(const RewardDefinition& reward, std::uint32_t rank) {
  // Listeners hear of the prestige rank before its reward is granted, and they are told even when
  // the reward is invalid and nothing is paid.
  PrestigeUp.Raise({reward, rank, prestigeSettings_ ? prestigeSettings_->rewardDelay : 0.0f});
  if (reward.IsValid()) reward.GetRewards(PRESTIGE_SOURCE);
  if (auto* analytics = Port<IRankAnalytics>::Current()) analytics->SendPlayerPrestige(rank, MinutesPlayed());
}

std::int32_t PlayerRankManager::GetWorldIndexForRequired(std::uint32_t rank) const {
  return rankTrack ? rankTrack->worldVisualsUtility.GetWorldIndexForRequired(rank) : 0;
}

void PlayerRankManager::UpPresentedRank() {
  if (!state) return;
  state->SetLastPresentedRank(state->LastPresentedRank() + 1);
  if (state->LastPresentedRank() <= Rank()) PresentedAllRanksInRankUp.Raise();
}

// Per rank (the step's requirement), its rewards with the rank as display
// target: a reward after a currency reward goes in front of the list.
void PlayerRankManager::GetAllRewards() {
  rankRewardDictionary_.clear();
  if (!rankTrack) return;
  for (const RewardTrack::Step& step : rankTrack->steps) {
    // Steps with the same requirement share one list, which the first of them creates.
    std::vector<DirectedRewardDefinition>& list = rankRewardDictionary_[step.required];
    DirectedRewardDefinition reward;
    reward.rewardID = step.rewardID;
    reward.amount = step.amount;
    reward.extraData = step.extraData;
    reward.rewardType = UI_RewardType::PlayerRank;
    bool hasCurrency = false;
    for (const DirectedRewardDefinition& listed : list)
      hasCurrency = hasCurrency || StartsWith(listed.ID(), CURRENCY_PREFIX);
    // A currency step followed by steps A and B ends up as B, A, currency, because each later
    // reward is put in front once a currency is listed.
    if (hasCurrency) {
      list.insert(list.begin(), reward);
    } else {
      list.push_back(reward);
    }
  }
}

std::int32_t PlayerRankManager::MinutesPlayed() const {
  RunsTracker* tracker = runState ? runState->AnalyticsRunsTracker() : nullptr;
  return tracker ? tracker->MinutesPlayed() : 0;
}

void PlayerRankManager::GiveUnclaimedPrestigeRewards() {
  if (!state) return;
  const std::int32_t count = state->UnclaimedPrestigeRewards();
  for (std::int32_t i = 0; i < count; ++i) {
    // Counts down from the newest prestige rank: at prestige rank 5 with 3 unclaimed, ranks 5, 4
    // and 3 are paid.
    const std::int64_t rank = static_cast<std::int64_t>(state->PrestigeRank()) - i;
    // Stops when the saved count is larger than the number of prestige ranks, as rank 0 has no
    // reward.
    if (rank < 1) break;
    const RewardDefinition reward =
        prestigeSettings_ ? prestigeSettings_->GetRewardDefinition(GetRewardIndex(static_cast<std::int32_t>(rank) - 1))
                          : RewardDefinition();
    GivePrestigeReward(reward, static_cast<std::uint32_t>(rank));
  }
  // Cleared so that the next start does not pay the same rewards again.
  state->SetUnclaimedPrestigeRewards(0);
}

engine::Routine PlayerRankManager::WaitForMenuThenGiveUnclaimed() {
  while (true) {
    const IRankMenu* menu = Port<IRankMenu>::Current();
    // The check comes before the wait, so a menu that already exists costs no extra frame.
    if (menu && menu->MenuExists()) break;
    co_await engine::NextFrame{};
  }
  GiveUnclaimedPrestigeRewards();
}

}  // namespace flipride
