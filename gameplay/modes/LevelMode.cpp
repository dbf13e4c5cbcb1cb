/*
 * Runs one timed level from building its road to reporting its winning time. The constructor
 * assembles the road once from the level's chunks, and Begin starts a routine that compares the
 * time left with zero frame by frame. ResumeWithRevive answers a crash with a second routine that
 * respawns the bike after a delay. Both routines hold a plain pointer to the run state, so
 * Finished and the destructor stop them. The level can vanish during the mode's life, so code that
 * reads it checks for null.
 */
#include "gameplay/modes/LevelMode.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/log/DevLog.h"
#include "gameplay/boot/SceneSwitcher.h"
#include "gameplay/levels/LevelAsset.h"
#include "gameplay/levels/LevelModeSettings.h"
#include "gameplay/levels/LevelService.h"
#include "gameplay/modes/ReviveQualification.h"
#include "gameplay/run/RunState.h"
#include "gameplay/track/ChunkCollection.h"
#include "gameplay/track/TrovikChunk.h"
#include "gameplay/worlds/WorldManager.h"
#include "gameplay/worlds/WorldSettings.h"

namespace flipride {

LevelMode::LevelMode(LevelAsset& level, LevelDifficulty difficulty)
    : level_(&level), uniqueName_(level.UniqueName()), difficulty_(difficulty) {
  // The mode owns this collection and RoadChunks only lends it out, so that pointer is valid no
  // longer than the mode.
  road_ = std::make_unique<ChunkCollection>();
  road_->SetName(uniqueName_ + " Road");
  std::vector<Chunk*> chunks;
  for (const engine::Ref<TrovikChunk>& chunk : level.Chunks()) chunks.push_back(chunk.Get());
  road_->SetChunks(chunks);
}

LevelMode::~LevelMode() {
  clock_.Stop();
  revive_.Stop();
}

LevelAsset* LevelMode::Level() const { return level_.Get(); }

std::string LevelMode::UniqueName() const { return uniqueName_; }

std::optional<float> LevelMode::TimeLimit() const {
  const LevelAsset* level = Level();
  return level ? level->TimeFor(difficulty_) : std::nullopt;
}

std::optional<float> LevelMode::RemainingTime(const RunState& runState) const {
  const std::optional<float> limit = TimeLimit();
  const RunTimer* timer = runState.RunTimer();
  if (!limit || !timer) return std::nullopt;
  // With a limit of 30 s and 12.5 s elapsed, 17.5 s remain; past the limit the result is negative.
  return *limit - static_cast<float>(timer->GetElapsedTime(true).TotalSeconds());
}

ChunkCollection* LevelMode::RoadChunks() const { return road_.get(); }

// Null when the world manager, the level or the world's settings are absent.
const ZK::Addressable<ChunkCollection>* LevelMode::BackgroundChunks() const {
  const WorldManager* worlds = WorldManager::Instance();
  const LevelAsset* level = Level();
  WorldSettings* world = worlds && level ? worlds->GetWorldSettings(level->WorldID()) : nullptr;
  return world ? &world->backgroundChunks : nullptr;
}

const LevelModeSettings* LevelMode::LevelSettings() const {
  const LevelService* service = LevelService::Instance();
  return service ? service->Settings() : nullptr;
}

const IModeSettings* LevelMode::Settings() const { return LevelSettings(); }

void LevelMode::Initialize(RunState& /*runState*/) {}

void LevelMode::Begin(RunState& runState) {
  if (RunsTracker* tracker = runState.AnalyticsRunsTracker()) tracker->AddTimedLevelRun();
  if (TimeLimit()) clock_.Start(WatchClock(&runState));
}

engine::Routine LevelMode::WatchClock(RunState* runState) {
  while (true) {
    // Waiting comes first so that the `continue` below gives up the frame instead of spinning.
    co_await engine::NextFrame{};
    if (!runState->IsInRun()) co_return;
    // A run that is in progress but not running keeps the routine alive, so the watch carries on
    // after a revive.
    if (!runState->IsRunning()) continue;
    const std::optional<float> remaining = RemainingTime(*runState);
    if (remaining && *remaining <= 0.0f) {
      RunOutOfTime(*runState);
      co_return;
    }
  }
}

void LevelMode::RunOutOfTime(RunState& runState) {
  ZK::DevLog::Log(CATEGORY, "Level {0} is out of time", uniqueName_);
  // Raised before the state check because a listener may already end the run; the check then
  // prevents a second Finish.
  onOutOfTime.Raise();
  // Without a bike to hear it, the run still ends.
  if (runState.IsRunning()) runState.Finish(DeathReason::OutOfTime, EndState::Defeat);
}

bool LevelMode::ResumeWithRevive(RunState& runState, engine::Asset* /*paymentHandler*/, std::function<void()> /*die*/,
                                 std::function<void()> revive) {
  const RunEndState* end = runState.RunEndState();
  const DeathReason reason = end ? end->deathReason : DeathReason::None;
  // Returning false calls neither callback and counts no revive.
  if (reason == DeathReason::RunCancel || reason == DeathReason::RunReset || reason == DeathReason::OutOfTime) {
    return false;
  }
  if (StatisticsTrackerState* stats = runState.StatTracker()) {
    stats->AddRevive(std::make_shared<ReviveQualificationData>(ReviveQualification::None, 0));
  }
  const LevelModeSettings* settings = LevelSettings();
  revive_.Start(ReviveAfterDelay(&runState, settings ? settings->ReviveRespawnDelay() : 0.0f, std::move(revive)));
  return true;
}

// The callback is taken by value so that it lives in the coroutine across the wait.
engine::Routine LevelMode::ReviveAfterDelay(RunState* runState, float delay, std::function<void()> revive) {
  if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
  revive();
  // Death stopped the clock; the level's time runs on with the new bike.
  if (flipride::RunTimer* timer = runState->RunTimer()) timer->ResumeIfStarted();
}

void LevelMode::Finished(RunState& runState) {
  // Both stop first, so a respawn still waiting out its delay cannot act on a finished run.
  clock_.Stop();
  revive_.Stop();
  const RunEndState* end = runState.RunEndState();
  if (end && end->IsVictorious()) RecordBestTime(runState);
  runState.SetRewards(*this);
}

void LevelMode::RecordBestTime(const RunState& runState) const {
  LevelService* service = LevelService::Instance();
  const RunTimer* timer = runState.RunTimer();
  const LevelAsset* level = Level();
  if (!service || !timer || !level) return;
  // Flips can take off more than was ridden; a time is never below zero.
  const double milliseconds = std::max(0.0, timer->GetElapsedTime(true).TotalMilliseconds());
  // For example, 12.3456 s is 12345.6 ms and is passed on as 12346.
  const auto time = static_cast<std::int32_t>(std::lround(milliseconds));
  ZK::DevLog::Log(CATEGORY, "Level {0} won in {1} ms", uniqueName_, time);
  service->HandleBestTime(level->UniqueID(), time);
}

void LevelMode::Play(SceneSwitcher& switcher, LevelAsset& level, LevelDifficulty difficulty) {
  switcher.StartMode(std::make_shared<LevelMode>(level, difficulty));
}

}  // namespace flipride
