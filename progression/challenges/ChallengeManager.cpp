/*
 * Moves challenges through the slots: an Inactive one is activated into a free slot, completed,
 * claimed, turned Done, and then cleared to make room for the next. UpdateChallengeSlots is the
 * hub, reached from start-up, claims, skips, world changes and cooldown resets. Slotted challenges
 * report back through the events that HookChallenge connects, so hooking and slot assignment must
 * stay in step. Counts and times live in the saved data behind `state`, shared with the
 * challenges' own progress. Many methods dereference `state` and settings_ unchecked and rely on
 * Initialize having succeeded.
 */
#include "progression/challenges/ChallengeManager.h"

#include <algorithm>
#include <limits>

#include "core/lifecycle/Core.h"
#include "core/time/DateTime.h"
#include "core/time/DeviceClock.h"
#include "economy/currency/CurrencyService.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/worlds/WorldManager.h"
#include "progression/challenges/BaseChallenge.h"
#include "progression/challenges/ChallengePorts.h"
#include "progression/challenges/ChallengesCollection.h"
#include "progression/challenges/GameChallenge.h"

namespace flipride {

namespace {

// Includes Done so that a challenge still counts as finished after its lockout has ended.
bool IsCompletedClaimedOrDone(const BaseChallenge& c) { return c.IsCompletedOrClaimed() || c.IsDone(); }

}  // namespace

// The steps build on each other: the saved data gets its settings first, challenges take their
// save states from it, and only then are slots filled. The ports go in last, so a run that asks
// through them finds the slots already filled.
void ChallengeManager::Initialize() {
  if (!ClaimInstanceOrDestroy(this)) return;
  settings_ = settingsOverride ? settingsOverride.Get() : ChallengeManagerSettings::FromSettingsContainer();
  if (!settings_ || !state) {
    ZK::DevLog::LogError(LOG_CATEGORY, "The challenge manager has no settings or no saved data; challenges are off.");
    return;
  }
  state->settings = settings_.Get();
  // From here on Update does its work, and OnDestroy knows there are listeners to remove.
  running_ = true;
  InstallListeners();
  InitializeChallenges();
  CheckChallengeCooldownTimers();
  UpdateChallengeSlots();
  // Slots that kept their challenge from a manager before this one report
  // to this one.
  for (BaseChallenge* challenge : GetSlottedChallenges()) HookChallenge(*challenge);
  Port<IChallengeStats>::Install(&ports_);
  Port<IChallengeSlots>::Install(&ports_);
}

void ChallengeManager::OnDestroy() {
  // A manager that is not the instance must leave the live one's listeners, ports and instance
  // entry alone.
  if (Instance() != this) return;
  if (running_) {
    RemoveListeners();
    // Challenges are assets that outlive this manager; a listener left on one would later call a
    // destroyed object.
    for (BaseChallenge* challenge : GetSlottedChallenges()) UnhookChallenge(*challenge);
  }
  Port<IChallengeStats>::Uninstall(&ports_);
  Port<IChallengeSlots>::Uninstall(&ports_);
  running_ = false;
  ReleaseInstance(this);
}

void ChallengeManager::InstallListeners() {
  if (runState) runState->runFinished.AddListener({this, &ChallengeManager::UpdatePlayerAverageActions});
  // The world manager is remembered so that RemoveListeners unsubscribes from the same object,
  // even if another one is Instance by then.
  worlds_ = WorldManager::Instance();
  if (WorldManager* worlds = worlds_.Get()) {
    worlds->CurrentWorldChanged.AddListener(ZK::Callback<std::int32_t>{this, &ChallengeManager::OnWorldChanged});
  }
  // Every world manager's unlocks, also those of a scene's manager that
  // takes over from the one this manager found.
  WorldManager::AnyWorldUnlocked.AddListener(ZK::Callback<std::int32_t>{this, &ChallengeManager::OnWorldUnlocked});
}

void ChallengeManager::RemoveListeners() {
  if (runState) runState->runFinished.RemoveListener({this, &ChallengeManager::UpdatePlayerAverageActions});
  if (WorldManager* worlds = worlds_.Get()) {
    worlds->CurrentWorldChanged.RemoveListener(ZK::Callback<std::int32_t>{this, &ChallengeManager::OnWorldChanged});
  }
  WorldManager::AnyWorldUnlocked.RemoveListener(ZK::Callback<std::int32_t>{this, &ChallengeManager::OnWorldUnlocked});
}

// Challenges keep their first initialisation for the life of the app.
void ChallengeManager::InitializeChallenges() {
  for (BaseChallenge* challenge : GetAllChallenges()) {
    if (!challenge || challenge->IsInitialized()) break;
    challenge->Initialize(*this, runState.Get(), state->GetState(*challenge));
  }
}

void ChallengeManager::Update() {
  // With an interval of 30 the check runs on frames 0, 30, 60 and so on, about twice a second at
  // 60 frames per second.
  if (!running_ || engine::Time::frameCount() % CHECK_FRAME_INTERVAL != 0) return;
  PeriodicCheck();
}

void ChallengeManager::PeriodicCheck() {
  // Compares calendar dates in the device's local time. Because the test is for inequality, a
  // clock set back to an earlier day also triggers the reset.
  if (state->LastTimedDifficultyReset() != ChallengesSavedData::LocalDeviceNow().Date())
    state->ResetDailyPlayerStatistics();
  const IChallengeMenu* menu = Port<IChallengeMenu>::Current();
  const bool inRun = runState && runState->IsInRun();
  // Lockouts end here only while the main menu is present and no run is going, so this check does
  // not swap a slot's challenge in the middle of a run. The cooldown check below has no such
  // condition.
  if (!inRun && menu && menu->IsMainMenuPresent()) {
    for (BaseChallenge* challenge : GetSlottedChallenges()) CheckChallengeTimeoutCompletion(challenge, false);
  }
  CheckChallengeCooldownTimers();
}

ChallengePlacement* ChallengeManager::GetChallengePlacement() const {
  return settings_ ? settings_->challengePlacement.Get() : nullptr;
}

ChallengesCollection* ChallengeManager::Challenges() const {
  return settings_ ? settings_->challengesCollection.Get() : nullptr;
}

std::int32_t ChallengeManager::TotalChallengesClaimed() const { return state->TotalChallengesClaimed(); }

// With an interval of 4 hours and a last reset at 10:00, the ad is refused at 13:59 and allowed
// from 14:00 on. Both times are local device time.
bool ChallengeManager::CanUseAdForReroll() const {
  return ChallengesSavedData::LocalDeviceNow() >=
         state->LastAdChallengeResetTime() + settings_->refreshRVInterval.Span();
}

// Falls to zero at the moment CanUseAdForReroll turns true and is negative afterwards, so a
// display has to handle values below zero.
ZK::TimeSpan ChallengeManager::nextAdReRollTimer() const {
  return (state->LastAdChallengeResetTime() + settings_->refreshRVInterval.Span()) -
         ChallengesSavedData::LocalDeviceNow();
}

std::vector<BaseChallenge*> ChallengeManager::GetAllChallenges() const {
  ChallengesCollection* collection = Challenges();
  return collection ? collection->GetOrderedChallenges() : std::vector<BaseChallenge*>{};
}

// Empty slot references are skipped, so callers can dereference every entry. Without settings the
// list is empty.
std::vector<ChallengeSlot*> ChallengeManager::Slots() const {
  std::vector<ChallengeSlot*> slots;
  if (!settings_) return slots;
  for (const auto& slot : settings_->challengeSlots) {
    if (slot) slots.push_back(slot.Get());
  }
  return slots;
}

// Returns a fresh list, so callers can loop over it while CheckChallengeTimeoutCompletion clears
// and refills the slots themselves.
std::vector<BaseChallenge*> ChallengeManager::GetSlottedChallenges() const {
  std::vector<BaseChallenge*> slotted;
  for (ChallengeSlot* slot : Slots()) {
    if (slot->HasAssignedChallenge()) slotted.push_back(slot->AssignedChallenge());
  }
  return slotted;
}

// A completed challenge waiting for its claim still occupies a slot but is not counted here.
std::int32_t ChallengeManager::GetActiveRunningChallengesCount() const {
  const auto slotted = GetSlottedChallenges();
  return static_cast<std::int32_t>(
      std::count_if(slotted.begin(), slotted.end(), [](const BaseChallenge* c) { return !c->IsCompletedOrClaimed(); }));
}

std::vector<BaseChallenge*> ChallengeManager::GetActiveClaimableChallenges() const {
  std::vector<BaseChallenge*> claimable;
  for (BaseChallenge* challenge : GetSlottedChallenges()) {
    if (challenge->IsCompleted()) claimable.push_back(challenge);
  }
  return claimable;
}

bool ChallengeManager::HasChallengesToClaim() const { return !GetActiveClaimableChallenges().empty(); }

std::int32_t ChallengeManager::GetDoneClaimedOrCompletedChallengesCount() const {
  const auto all = GetAllChallenges();
  return static_cast<std::int32_t>(
      std::count_if(all.begin(), all.end(), [](const BaseChallenge* c) { return IsCompletedClaimedOrDone(*c); }));
}

std::pair<std::int32_t, std::int32_t> ChallengeManager::GetWorldChallengesStats(std::int32_t) const {
  return {GetDoneClaimedOrCompletedChallengesCount(), static_cast<std::int32_t>(GetAllChallenges().size())};
}

// Returns the longest remaining lockout, or TimeSpan::MinValue when nothing is locked out; callers
// need to tell that value from a real time.
ZK::TimeSpan ChallengeManager::GetLastExpiringChallengeTime() const {
  ZK::TimeSpan latest = ZK::TimeSpan::MinValue;
  for (const BaseChallenge* challenge : GetAllChallenges()) {
    if (challenge->IsLockedOut()) latest = std::max(latest, challenge->lockoutTimeRemaining());
  }
  return latest;
}

std::int32_t ChallengeManager::GetChallengesCompletedToday() const { return state->ChallengesCompletedToday(); }

// Slots unlock in order of id: with a maximum of 1, ids 0 and 1 are open and id 2 is closed.
// Without saved data no slot is open.
bool ChallengeManager::IsChallengeSlotUnlocked(const ChallengeSlot& slot) const {
  return state && state->MaxSlotUnlocked() >= slot.id;
}

ChallengeSlot* ChallengeManager::GetChallengeSlot(const BaseChallenge* challenge) const {
  for (ChallengeSlot* slot : Slots()) {
    // The null test keeps a null challenge from matching a slot that has nothing assigned.
    if (challenge && slot->AssignedChallenge() == challenge) return slot;
  }
  return nullptr;
}

// A lockout that has run its whole length (a zero one at once) is over;
// requiring time past it would keep a skipped challenge claimed whenever the
// clock has not ticked since its claim.
bool ChallengeManager::IsChallengeExpired(const BaseChallenge& challenge) const {
  // With a 2 hour lockout and completion at 09:00, the elapsed 1:59 at 10:59 is too short, and
  // 2:00 at 11:00 is enough. If the clock is set back, the elapsed time shrinks and the lockout
  // lasts longer.
  return challenge.IsClaimed() && challenge.lockoutTime() <= ZK::DeviceClock::UtcNow() - challenge.CompleteTime();
}

// True when no further challenge is left to start, so waiting out a lockout serves no purpose.
// Slotted claimed ones are left out of `running` because the claimed total already holds them.
// With 10 challenges, 8 claimed and 2 active give 10 and true; 7 claimed and 2 active give 9 and
// false.
bool ChallengeManager::CompletedAllChallenges() const {
  const auto slotted = GetSlottedChallenges();
  const auto running = std::count_if(slotted.begin(), slotted.end(),
                                     [](const BaseChallenge* c) { return c->IsActive() || c->IsCompleted(); });
  return running + state->TotalChallengesClaimed() >= static_cast<std::int64_t>(GetAllChallenges().size());
}

std::vector<SlottedChallenge> ChallengeManager::GetSlottedChallengeViews() const {
  std::vector<SlottedChallenge> views;
  for (BaseChallenge* challenge : GetSlottedChallenges()) {
    SlottedChallenge view;
    view.slot = challenge->AssignedSlot();
    view.className = challenge->KindName();
    // For other kinds the cast gives null and the three game flags keep their defaults.
    if (const auto* game = dynamic_cast<const GameChallenge*>(challenge)) {
      view.isGameChallenge = true;
      view.isTrackedRunMode = game->IsTrackedRunMode();
      view.canTriggerRevive = game->CanTriggerRevive();
    }
    view.isCompleted = challenge->IsCompleted();
    view.isClaimed = challenge->IsClaimed();
    // Without objective data the setup would be a default value that says nothing about the
    // challenge, so the step fields stay at their defaults.
    if (challenge->HasObjectiveData()) {
      view.useSteps = challenge->UseSteps();
      // The cast carries over the bare number, so both enums must keep the same numbering.
      view.setup = static_cast<SlottedChallenge::SetupType>(challenge->Setup());
      view.objectiveZ = challenge->ObjectiveData().z;
      view.inARow = challenge->ObjectiveData().inARow;
      view.stepProgress = challenge->StepProgress();
    }
    view.currentValue = challenge->CurrentValue();
    views.push_back(std::move(view));
  }
  return views;
}

// ---- daily reset and Done ----

void ChallengeManager::CheckChallengeCooldownTimers() {
  if (state->NeedToRefreshChallengeCooldownTimer()) ForceResetChallengesAndCooldownTimers();
}

// Forcing ends the lockout of claimed challenges whatever time is left; active and completed ones
// are untouched. The final update runs even if none was claimed, so empty unlocked slots still get
// filled.
void ChallengeManager::ForceResetChallengesAndCooldownTimers() {
  state->RefreshChallengeCooldownTimer();
  for (BaseChallenge* challenge : GetSlottedChallenges()) CheckChallengeTimeoutCompletion(challenge, true);
  UpdateChallengeSlots();
}

void ChallengeManager::CheckChallengeTimeoutCompletion(BaseChallenge* challenge, bool force) {
  if (!challenge || !challenge->IsClaimed()) return;
  // Without force, a claimed challenge moves on when its lockout has run out or when no challenge
  // is left to start.
  if (!force && !CompletedAllChallenges() && !IsChallengeExpired(*challenge)) return;
  engine::Debug::Log("Challenge Transitioned to Done, challengeCompletedTime: " + challenge->CompleteTime().ToString() +
                     ", LockoutTime: " + challenge->lockoutTime().ToString() + ", Time lapsed since challenge " +
                     "completion: " + (ZK::DeviceClock::UtcNow() - challenge->CompleteTime()).ToString());
  // Done must be set before the next two calls: SetState is to record the new state, and
  // UpdateChallengeSlots clears only slots whose challenge is Done.
  challenge->SetChallengeState(ChallengeState::Done);
  state->SetState(*challenge);
  UpdateChallengeSlots();
  // Raised after the slots were updated, so listeners may find the slot already holding its next
  // challenge.
  OnChallengeDone.Raise(challenge);
}

// ---- slots ----

void ChallengeManager::UpdateChallengeSlots() {
  // All Done challenges are cleared before any slot is filled, so a slot freed late in the list is
  // also open for the second pass.
  for (ChallengeSlot* slot : Slots()) {
    if (slot->HasAssignedChallenge() && slot->AssignedChallenge()->IsDone()) ClearSlot(*slot);
  }
  for (ChallengeSlot* slot : Slots()) AssignChallengeToSlot(*slot);
  OnChallengeUpdate.Raise();
}

// The slot must hold a challenge, since the pointer is used unchecked. Unhooking comes first, so
// events raised while the challenge stops or resets no longer reach this manager.
void ChallengeManager::ClearSlot(ChallengeSlot& slot) {
  BaseChallenge* challenge = slot.AssignedChallenge();
  UnhookChallenge(*challenge);
  challenge->StopChallenge();
  challenge->TryResetChallenge();
  slot.UnAssignChallenge();
}

// A saved challenge that belongs to this slot takes precedence over a new one, so progress is
// picked up again after a restart. If neither is found the slot stays empty until a later update.
void ChallengeManager::AssignChallengeToSlot(ChallengeSlot& slot) {
  if (!IsChallengeSlotUnlocked(slot) || slot.HasAssignedChallenge()) return;
  if (BaseChallenge* resumed = FindResumable(slot)) {
    resumed->ReactivateChallenge();
    AssignChallengeToSlot(slot, resumed);
    return;
  }
  if (BaseChallenge* fresh = FindStartable()) {
    state->SetChallengesStarted(state->ChallengesStarted() + 1);
    // The world is passed as -1, the same value WorldIndex() gives when there is no state. The
    // start time has to be UTC.
    fresh->ActivateChallenge(slot.id, -1, ZK::DeviceClock::UtcNow());
    AssignChallengeToSlot(slot, fresh);
  }
}

// Completed and Claimed challenges also resume, so a waiting reward or lockout keeps its slot.
// Inactive and Done ones are excluded even if they still carry this slot's id. If several match,
// the first in collection order wins.
BaseChallenge* ChallengeManager::FindResumable(const ChallengeSlot& slot) const {
  for (BaseChallenge* challenge : GetAllChallenges()) {
    if (challenge->IsInitialized() && challenge->AssignedSlot() == slot.id && !challenge->IsDone() &&
        challenge->ChallengeState() != ChallengeState::Inactive) {
      return challenge;
    }
  }
  return nullptr;
}

// A challenge without objective settings cannot run and is passed over.
BaseChallenge* ChallengeManager::FindStartable() const {
  // Takes the first match in collection order and passes over Timed challenges. Activation has to
  // move the pick out of Inactive, or the next free slot would find the same one.
  for (BaseChallenge* challenge : GetAllChallenges()) {
    if (challenge->ChallengeState() == ChallengeState::Inactive &&
        challenge->GetChallengeType() == ChallengeType::World && challenge->objective) {
      return challenge;
    }
  }
  return nullptr;
}

void ChallengeManager::AssignChallengeToSlot(ChallengeSlot& slot, BaseChallenge* challenge) {
  if (!challenge || slot.HasAssignedChallenge()) return;
  const ChallengeState current = challenge->ChallengeState();
  // Only a challenge that has been activated or resumed may enter a slot.
  if (current == ChallengeState::Uninitialized || current == ChallengeState::Inactive) return;
  slot.AssignChallenge(challenge);
  // Reads the slot back, because hooking and announcing a challenge it does not hold would let
  // that challenge's events reach this manager without a slot.
  if (slot.AssignedChallenge() != challenge) return;
  HookChallenge(*challenge);
  state->SetState(*challenge);
  state->SetDirty();
  OnChallengeStart.Raise(challenge);
}

// Each listener added here needs its counterpart in UnhookChallenge with the same object and
// method, or it stays behind when the slot is cleared.
void ChallengeManager::HookChallenge(BaseChallenge& challenge) {
  challenge.OnComplete.AddListener(ZK::Callback<BaseChallenge*>{this, &ChallengeManager::CompleteChallenge});
  challenge.OnClaim.AddListener(ZK::Callback<BaseChallenge*>{this, &ChallengeManager::ClaimChallengeReward});
  challenge.OnProgressChanged.AddListener(ZK::Callback<BaseChallenge*>{this, &ChallengeManager::ForwardProgress});
}

void ChallengeManager::UnhookChallenge(BaseChallenge& challenge) {
  challenge.OnComplete.RemoveListener(ZK::Callback<BaseChallenge*>{this, &ChallengeManager::CompleteChallenge});
  challenge.OnClaim.RemoveListener(ZK::Callback<BaseChallenge*>{this, &ChallengeManager::ClaimChallengeReward});
  challenge.OnProgressChanged.RemoveListener(ZK::Callback<BaseChallenge*>{this, &ChallengeManager::ForwardProgress});
}

// Progress lives in the shared saved state: marking the handler dirty is what
// makes the next save write it.
void ChallengeManager::ForwardProgress(BaseChallenge* challenge) {
  state->SetDirty();
  OnActiveChallengeChanged.Raise(challenge);
}

// ---- completion and claims ----

void ChallengeManager::CompleteChallenge(BaseChallenge* challenge) {
  // Completions from a challenge that holds no slot change neither the day's count nor the
  // analytics.
  if (!GetChallengeSlot(challenge)) return;
  state->SetChallengesCompletedToday(state->ChallengesCompletedToday() + 1);
  OnChallengeComplete.Raise(challenge);
  if (IProgressionAnalytics* analytics = Port<IProgressionAnalytics>::Current()) {
    analytics->SendChallengeComplete(challenge->SaveName(), MinutesPlayed());
    analytics->SendChallengeCompleteInWorld(CurrentWorld(), challenge->KindName());
  }
}

void ChallengeManager::ClaimChallengeReward(BaseChallenge* challenge) {
  if (!GetChallengeSlot(challenge)) return;
  // Read before the claim is counted, so that OnSlotUnlocked is raised only if the new total
  // raised the limit.
  const std::int32_t slotsBefore = state->MaxSlotUnlocked();
  state->SetTotalChallengesClaimed(state->TotalChallengesClaimed() + 1);
  if (state->MaxSlotUnlocked() != slotsBefore) OnSlotUnlocked.Raise();
  OnChallengeClaimed.Raise(challenge);
  // A claim can pass straight to Done, when its lockout is zero or no challenge is left to start.
  // Otherwise it keeps its slot until a later check.
  CheckChallengeTimeoutCompletion(challenge, false);
  // Needed even if the challenge stayed Claimed, because the claim may have unlocked a slot that
  // is still empty.
  UpdateChallengeSlots();
  const auto& rows = settings_->GetChallengeTimeouts();
  // With a first row of 5, the fourth claim reports no refresh offer and the fifth does. An empty
  // table gives 0, so the total holds nothing back.
  const std::int64_t firstUntil = rows.empty() ? 0 : rows.front().untilChallenge;
  if (!challenge->IsDone() && state->TotalChallengesClaimed() >= firstUntil) {
    if (IProgressionAnalytics* analytics = Port<IProgressionAnalytics>::Current()) {
      analytics->SendChallengeRefreshOffered(challenge->SaveName());
    }
  }
}

// ---- skips ----

void ChallengeManager::RVChallengeReset(BaseChallenge* challenge, const std::string&) {
  if (!challenge || !(challenge->IsActive() || challenge->IsClaimed()) || !CanUseAdForReroll()) return;
  IChallengeRewardedVideo* video = Port<IChallengeRewardedVideo>::Current();
  if (!video) return;
  // The video can end after this manager is gone; the callback asks the reference again and does
  // nothing if it yields null. The challenge is captured as a plain pointer because it is an asset
  // that lives as long as the app.
  engine::Ref<ChallengeManager> self(this);
  video->ShowRewardedVideo(SERVICE_KEY, [self, challenge](bool rewarded) {
    if (ChallengeManager* manager = self.Get()) manager->OnRewardedVideo(challenge, rewarded);
  });
}

void ChallengeManager::OnRewardedVideo(BaseChallenge* challenge, bool rewarded) {
  if (!rewarded) return;
  // Reported before the reset, because ResetChallenge changes the state that decides between a
  // skip and a refresh.
  if (IProgressionAnalytics* analytics = Port<IProgressionAnalytics>::Current()) {
    if (challenge->IsActive()) {
      analytics->SendChallengeSkip(challenge->SaveName(), ChallengeSkipPayment::RewardedVideo);
    } else if (challenge->IsClaimed()) {
      analytics->SendChallengeRefreshRewarded();
    }
  }
  // The waiting interval starts only after a rewarded video; one broken off returns above and
  // leaves the ad available.
  state->SetAdResetTime();
  ResetChallenge(challenge);
}

void ChallengeManager::BuyChallengeReset(BaseChallenge* challenge, std::int32_t cost, const std::string& sink) {
  if (!challenge || !(challenge->IsActive() || challenge->IsClaimed())) return;
  ICurrencyIO* hard = CurrencyService::GetCurrency(CurrencyType::Hard);
  // Spending is the last condition, so an ineligible challenge costs nothing and a failed payment
  // resets nothing.
  if (!hard || !hard->Spend(cost, sink)) return;
  ResetChallenge(challenge);
  if (IProgressionAnalytics* analytics = Port<IProgressionAnalytics>::Current()) {
    analytics->SendChallengeSkip(challenge->SaveName(), ChallengeSkipPayment::Currency);
  }
}

// An active challenge completes as skipped (its claim has no lockout); a
// claimed one loses its lockout, so the next check moves it to Done.
void ChallengeManager::ResetChallenge(BaseChallenge* challenge) {
  if (challenge->IsActive()) {
    challenge->ForceComplete();
  } else if (challenge->IsClaimed()) {
    // Writes directly into the shared save state, so the saved data has to be marked dirty by
    // hand.
    challenge->State()->lockoutTime = ZK::TimeSpanSerializable(ZK::TimeSpan());
    state->SetDirty();
  }
  // This clears only Done challenges, so a claimed one whose lockout was just removed keeps its
  // slot until CheckChallengeTimeoutCompletion runs.
  UpdateChallengeSlots();
}

// ---- run and world listeners ----

void ChallengeManager::UpdatePlayerAverageActions() {
  const auto mode = runState ? runState->Mode() : nullptr;
  if (!mode || !runState->StatTracker()) return;
  const RunMode kind = mode->GetRunMode();
  // Only the two endless modes feed the player's averages; runs in other modes leave them
  // unchanged.
  if (kind != RunMode::Endless && kind != RunMode::SeededEndless) return;
  state->UpdatePlayerPerformance(*runState->StatTracker());
}

void ChallengeManager::OnWorldChanged(std::int32_t) { UpdateChallengeSlots(); }

// Goes further than a world change: claimed challenges become Done at once and the cooldown timer
// is renewed, where OnWorldChanged only updates the slots.
void ChallengeManager::OnWorldUnlocked(std::int32_t) { ForceResetChallengesAndCooldownTimers(); }

// Gives 0 when there is no run state or tracker, so the completion event is still sent.
std::int32_t ChallengeManager::MinutesPlayed() const {
  RunsTracker* tracker = runState ? runState->AnalyticsRunsTracker() : nullptr;
  return tracker ? tracker->MinutesPlayed() : 0;
}

std::int32_t ChallengeManager::CurrentWorld() const {
  // Asks for the current instance instead of worlds_, so a world manager that took over later is
  // the one that answers. Without one the index is 0.
  const WorldManager* worlds = WorldManager::Instance();
  return worlds ? worlds->CurrentWorldIndex() : 0;
}

}  // namespace flipride
