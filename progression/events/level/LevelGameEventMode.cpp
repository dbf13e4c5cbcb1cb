/*
 * Plays one stage of a level event as a run with hearts and, where one is set, a time limit.
 * Initialize loads the hearts, Begin takes the first and starts the time check, and a death passes
 * through ResumeWithRevive into ReviveSequence, which respawns the bike, offers a paid refill or
 * ends the run. Road, background and name come from a wrapped LevelMode. The two routines share
 * isPlayerDead_, which silences the time check from a death until Respawn clears it. Finished
 * stops both and, on a victory, sets the rewards and records the time.
 */
#include "progression/events/level/LevelGameEventMode.h"

#include <cmath>

#include "core/log/DevLog.h"
#include "core/util/Port.h"
#include "economy/currency/GameCurrencyService.h"
#include "economy/rewards/RewardSet.h"
#include "gameplay/levels/LevelAsset.h"
#include "gameplay/levels/LevelCollection.h"
#include "gameplay/levels/LevelModeSettings.h"
#include "gameplay/levels/LevelService.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "gameplay/worlds/WorldManager.h"
#include "progression/events/GameEventManager.h"
#include "progression/events/GameEventPorts.h"
#include "progression/events/level/LevelGameEvent.h"

namespace flipride {

namespace {

TicketCurrency* Tickets() {
  GameCurrencyService* currencies = GameCurrencyService::Instance();
  return currencies ? currencies->Ticket() : nullptr;
}

}  // namespace

LevelGameEventMode::LevelGameEventMode(LevelGameEvent& gameEvent, const ZK::LevelID& level, float time,
                                       RewardDefinition reward)
    : gameEvent_(&gameEvent), levelID_(level), reward_(std::move(reward)) {
  const LevelCollection* levels = LevelCollection::Instance();
  LevelAsset* asset = levels ? levels->Find(level) : nullptr;
  // An unknown level leaves stage_ null and the world override untouched; the accessors then
  // return null or fall back to the level id.
  if (!asset) {
    ZK::DevLog::LogError(LOG_CATEGORY, "Level Collection could not find level with id {0}", level.UniqueName());
  } else {
    stage_ = std::make_unique<LevelMode>(*asset, asset->DefaultDifficulty());
    if (WorldManager* worlds = WorldManager::Instance()) worlds->SetCurrentWorldOverride(asset->WorldID());
  }
  // Zero means no limit, just like -1: targetTime_ stays empty and Begin starts no time check.
  if (time > 0.0f) targetTime_ = time;
}

LevelGameEventMode::~LevelGameEventMode() {
  // Both routines work on this object's members, so they must not outlive it.
  trackTimeRoutine_.Stop();
  delayedReviveRoutine_.Stop();
}

BaseGameEvent* LevelGameEventMode::GameEvent() const { return gameEvent_; }

bool LevelGameEventMode::IsTimed() const { return gameEvent_->IsTimed(); }

LevelAsset* LevelGameEventMode::Level() const { return stage_ ? stage_->Level() : nullptr; }

std::string LevelGameEventMode::UniqueName() const { return stage_ ? stage_->UniqueName() : levelID_.UniqueName(); }

ChunkCollection* LevelGameEventMode::RoadChunks() const { return stage_ ? stage_->RoadChunks() : nullptr; }

const ZK::Addressable<ChunkCollection>* LevelGameEventMode::BackgroundChunks() const {
  return stage_ ? stage_->BackgroundChunks() : nullptr;
}

const LevelModeSettings* LevelGameEventMode::ModeSettings() const {
  const LevelService* service = LevelService::Instance();
  return service ? service->Settings() : nullptr;
}

const IModeSettings* LevelGameEventMode::Settings() const { return ModeSettings(); }

void LevelGameEventMode::Initialize(RunState& runState) {
  runStateReference_ = &runState;
  // Has to happen before Begin, which spends a heart at once.
  allowedAttempts_ = gameEvent_->AllowedAttempts();
}

void LevelGameEventMode::Begin(RunState& runState) {
  BaseGameEventMode::Begin(runState);
  OnStartAttempt();
  if (targetTime_) trackTimeRoutine_.Start(TrackTime(&runState));
  if (RunsTracker* tracker = runState.AnalyticsRunsTracker()) tracker->AddTimedLevelRun();
}

// The heart goes when an attempt starts, not when the bike dies. With 3 allowed, the first attempt
// leaves 2, the deaths report 2, 1 and 0, and the third leads to the try-again branch.
// totalAttempts_ keeps counting across refills.
void LevelGameEventMode::OnStartAttempt() {
  --allowedAttempts_;
  ++totalAttempts_;
}

engine::Routine LevelGameEventMode::TrackTime(RunState* runState) {
  const float target = *targetTime_;
  while (true) {
    co_await engine::NextFrame{};
    const RunTimer* timer = runState->RunTimer();
    if (isPlayerDead_ || !runState->IsRunning() || !timer || !timer->DidTimerStart()) continue;
    // Finishing exactly on the target is still in time.
    if (timer->GetElapsedTime(true).TotalSeconds() <= target) continue;
    // Set before listeners run, so that the loop reports one timeout per attempt; Respawn arms it
    // again.
    isPlayerDead_ = true;
    ZK::DevLog::Log(LOG_CATEGORY, "Stage {0} is out of time", levelID_.UniqueName());
    onOutOfTime.Raise();
    // Without a bike to hear it, the run still dies.
    if (runState->IsRunning()) runState->Finish(DeathReason::OutOfTime, EndState::Defeat);
  }
}

bool LevelGameEventMode::ResumeWithRevive(RunState& runState, engine::Asset* /*paymentHandler*/,
                                          std::function<void()> die, std::function<void()> revive) {
  isPlayerDead_ = true;
  const RunEndState* end = runState.RunEndState();
  // A cancelled run is not revived and costs no heart; the callbacks are dropped unused.
  if (end && end->deathReason == DeathReason::RunCancel) return false;
  delayedReviveRoutine_.Start(ReviveSequence(&runState, std::move(die), std::move(revive)));
  return true;
}

engine::Routine LevelGameEventMode::ReviveSequence(RunState* runState, std::function<void()> die,
                                                   std::function<void()> revive) {
  onLoseAttempt.Raise(allowedAttempts_);
  // Cleared for each death, or an earlier refill would bring another ad and another
  // onResetAttempts.
  triedAgain_ = false;
  const LevelModeSettings* settings = ModeSettings();
  const float respawnDelay = settings ? settings->ReviveRespawnDelay() : 0.0f;
  if (allowedAttempts_ <= 0) {
    const TicketCurrency* tickets = Tickets();
    IGameEventScreens* screens = Port<IGameEventScreens>::Current();
    if (!screens || !tickets || !tickets->CanAfford(gameEvent_->TicketCost())) {
      die();
      co_return;
    }
    const float popUpDelay = settings ? settings->DelayShowTryAgainPopUp() : 0.0f;
    if (popUpDelay > 0.0f) co_await engine::WaitForSeconds{popUpDelay};
    // Shared with the callback, which may outlive this coroutine's frame if the routine is stopped
    // while the pop-up is open.
    auto gone = std::make_shared<bool>(false);
    screens->ShowTryAgainPopUp(
        gameEvent_->AllowedAttempts(), die, [this] { TryAgain(); }, [gone] { *gone = true; });
    engine::WaitUntil popUpGone{[gone] { return *gone; }};
    co_await popUpGone;
    // Closed without a refill: there is nothing to respawn, and ending the run is left to the die
    // callback given to the pop-up.
    if (!triedAgain_) co_return;
  }
  if (respawnDelay > 0.0f) co_await engine::WaitForSeconds{respawnDelay};
  // The waits above span frames, in which the run may have lost its mode.
  if (runState->Mode() == nullptr) co_return;
  if (triedAgain_) {
    if (IInterstitials* ads = Port<IInterstitials>::Current()) {
      auto shown = std::make_shared<bool>(false);
      // The callback's result is ignored, so the respawn goes ahead whatever it reports.
      ads->Show("", [shown](bool) { *shown = true; });
      engine::WaitUntil adClosed{[shown] { return *shown; }};
      co_await adClosed;
    }
  }
  Respawn(*runState, revive);
}

// The try-again spend was checked for affordability before the pop-up.
void LevelGameEventMode::TryAgain() {
  if (TicketCurrency* tickets = Tickets()) tickets->Spend(gameEvent_->TicketCost(), GameEventManager::PLACEMENT);
  // Respawn takes one of these straight away, so a refill to 3 shows as 2 when onResetAttempts is
  // raised.
  allowedAttempts_ = gameEvent_->AllowedAttempts();
  triedAgain_ = true;
}

void LevelGameEventMode::Respawn(RunState& runState, const std::function<void()>& revive) {
  OnStartAttempt();
  revive();
  // Cleared in the same step as the timer restart below; a frame between them would let TrackTime
  // see the old elapsed time and kill the bike again.
  isPlayerDead_ = false;
  // Each attempt runs against the whole target time.
  if (RunTimer* timer = runState.RunTimer()) timer->StartTimer();
  if (triedAgain_) onResetAttempts.Raise();
}

void LevelGameEventMode::Finished(RunState& runState) {
  if (WorldManager* worlds = WorldManager::Instance()) worlds->SetCurrentWorldOverride(std::nullopt);
  delayedReviveRoutine_.Stop();
  trackTimeRoutine_.Stop();
  const RunEndState* end = runState.RunEndState();
  if (end && end->IsVictorious()) {
    runState.SetRewards(*this);
    RecordBestTime(runState);
  }
  BaseGameEventMode::Finished(runState);
}

void LevelGameEventMode::RecordBestTime(const RunState& runState) const {
  LevelService* service = LevelService::Instance();
  const RunTimer* timer = runState.RunTimer();
  if (!service || !timer) return;
  // Uses the same reduced time that TrackTime compares, cut to whole milliseconds: 12345.9 is
  // recorded as 12345.
  const auto milliseconds = static_cast<std::int32_t>(std::trunc(timer->GetElapsedTime(true).TotalMilliseconds()));
  service->HandleBestTime(levelID_, milliseconds);
}

std::shared_ptr<RewardSet> LevelGameEventMode::GetRewards(RunState& /*runState*/) {
  if (!reward_.IsValid()) return nullptr;
  auto rewards = std::make_shared<RewardSet>();
  // The list is optional and starts out empty, so it must be created before the push.
  rewards->rewards.emplace();
  rewards->rewards->push_back(DirectedRewardDefinition::ConvertReward(reward_, UI_RewardType::GameEvent));
  return rewards;
}

}  // namespace flipride
