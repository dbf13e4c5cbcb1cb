/*
 * Carries an endless run from its seed to its rewards. Begin starts a per-frame routine that
 * counts running time, and Finished hands the statistics to the save data handler, stops the
 * routine, has the run state set the rewards and reports to analytics. Road, flow configuration
 * and chunk process are looked up through the settings container on each call, and a missing
 * container gives null. The routine may run on an object that outlives the mode, so the two share
 * a flag that the destructor clears.
 */
#include "gameplay/modes/EndlessMode.h"

#include <vector>

#include "core/collections/SettingsContainer.h"
#include "core/lifecycle/CoreBehaviour.h"
#include "core/log/DevLog.h"
#include "engine/routine/RoutineHost.h"
#include "gameplay/modes/EndlessModeRevive.h"
#include "gameplay/modes/EndlessModeSaveDataHandler.h"
#include "gameplay/modes/EndlessModeSettings.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/EconomyPorts.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/TutorialsPorts.h"
#include "gameplay/track/BaseChunkProcess.h"
#include "gameplay/worlds/WorldSettings.h"

namespace flipride {

EndlessMode::EndlessMode(std::int32_t worldID, std::optional<std::int32_t> seed) : seed_(seed), worldID_(worldID) {}

// The routine owns a share of the flag and can read it after the mode is gone. Clearing it makes
// the loop end at its next check, even where the stop does not reach the routine.
EndlessMode::~EndlessMode() {
  *alive_ = false;
  StopRunTimeTracking();
}

std::string EndlessMode::UniqueName() const { return "Endless_World" + std::to_string(worldID_); }

flipride::EndlessModeSettings* EndlessMode::EndlessModeSettings() const {
  ZK::SettingsContainer* settings = ZK::SettingsContainer::Instance();
  return settings ? ZK::SettingsContainer::Get<flipride::EndlessModeSettings>(settings->endlessSettings) : nullptr;
}

ChunkCollection* EndlessMode::RoadChunks() const {
  const flipride::EndlessModeSettings* settings = EndlessModeSettings();
  return settings ? settings->RoadChunks() : nullptr;
}

const ZK::Addressable<ChunkCollection>* EndlessMode::BackgroundChunks() const {
  const flipride::EndlessModeSettings* settings = EndlessModeSettings();
  return settings ? settings->BackgroundChunks() : nullptr;
}

FlowDirectorConfig* EndlessMode::GetFlowDirectorConfig() const {
  const flipride::EndlessModeSettings* settings = EndlessModeSettings();
  return settings ? settings->FlowDirectorConfig() : nullptr;
}

const IModeSettings* EndlessMode::Settings() const { return EndlessModeSettings(); }

BaseChunkProcess* EndlessMode::ChunkProcess() const {
  ZK::SettingsContainer* settings = ZK::SettingsContainer::Instance();
  return settings ? ZK::SettingsContainer::Get<BaseChunkProcess>(settings->endlessChunkProcess) : nullptr;
}

void EndlessMode::Initialize(RunState& runState) {
  // A missing seed is written as 0, so the start state does not tell it from an explicit seed of
  // 0; Seed() still does.
  if (RunStartState* start = runState.RunStartState()) start->seed = seed_.value_or(0);
}

void EndlessMode::Begin(RunState& runState) {
  if (RunsTracker* tracker = runState.AnalyticsRunsTracker()) tracker->AddEndlessRun();
  // A second Begin without a Finished would otherwise leave two routines adding time in the same
  // frame.
  StopRunTimeTracking();
  // On the persistent core object: the routine outlives the menu's unload.
  ZK::CoreBehaviour* core = ZK::CoreBehaviour::Instance();
  if (core && core->isActiveAndEnabled()) {
    routineOwner_ = core;
    updateRunRoutine_ = core->StartRoutine(UpdateRun(&runState, alive_));
  } else {
    // A null owner marks a routine run by RoutineHost. StopRunTimeTracking reads routineOwner_ to
    // stop the routine where it was started, so the owner and the routine must be set together.
    routineOwner_ = nullptr;
    updateRunRoutine_ = engine::RoutineHost::Run(UpdateRun(&runState, alive_));
  }
  if (IGameplayAnalytics* analytics = Port<IGameplayAnalytics>::Current()) analytics->SendEndlessModeStart(*this);
}

// Static, with the flag passed by value, so the routine holds no pointer to the mode. The flag is
// tested before the run state is touched; while it is true, the run state must stay alive.
engine::Routine EndlessMode::UpdateRun(RunState* runState, std::shared_ptr<bool> alive) {
  // A revive does not start it again: time after a crash is not counted.
  while (*alive && runState->IsRunning()) {
    if (RunsTracker* tracker = runState->AnalyticsRunsTracker()) tracker->AddEndlessRunTime();
    co_await engine::NextFrame{};
  }
}

void EndlessMode::StopRunTimeTracking() {
  if (updateRunRoutine_.IsRunning()) {
    if (engine::Component* owner = routineOwner_.Get()) {
      owner->StopRoutine(updateRunRoutine_);
    } else {
      engine::RoutineHost::Stop(updateRunRoutine_);
    }
  }
  updateRunRoutine_.Reset();
}

void EndlessMode::Finished(RunState& runState) {
  const flipride::EndlessModeSettings* settings = EndlessModeSettings();
  EndlessModeSaveDataHandler* scores = settings ? settings->EndlessSaveDataHandler() : nullptr;
  if (scores && runState.StatTracker()) scores->ProcessRunStats(*runState.StatTracker());
  StopRunTimeTracking();
  runState.SetRewards(*this);
  const ITutorialService* tutorials = Port<ITutorialService>::Current();
  // During the first-run tutorial just the finish event is left out: scores and rewards are
  // already handled by this point. Begin sends its start event without this check.
  if (tutorials && tutorials->IsFirstRunTutorialActive()) return;
  if (IGameplayAnalytics* analytics = Port<IGameplayAnalytics>::Current()) {
    analytics->SendEndlessModeFinish(*this, runState);
  }
}

// The payment handler is not used. Without settings the answer is false and neither callback is
// called.
bool EndlessMode::ResumeWithRevive(RunState& runState, engine::Asset*, std::function<void()> die,
                                   std::function<void()> revive) {
  const flipride::EndlessModeSettings* settings = EndlessModeSettings();
  if (!settings) return false;
  return EndlessModeRevive::ResumeWithRevive(runState, settings->Revive(), std::move(die), std::move(revive));
}

// Null means nothing to claim, or that the settings, the reward factory or the statistics are
// missing. Candidates that are absent or not above 0 drop out and the rest keep their order:
// experience 120, soft currency 0 and 2 letters give a set of experience, then letters.
std::shared_ptr<RewardSet> EndlessMode::GetRewards(RunState& runState) {
  const flipride::EndlessModeSettings* settings = EndlessModeSettings();
  IRunRewardFactory* factory = Port<IRunRewardFactory>::Current();
  const StatisticsTrackerState* stats = runState.StatTracker();
  if (!settings || !factory || !stats) return nullptr;
  const WorldSettings* world = CurrentWorldSettings();
  // The world's multiplier goes into the experience reward alone, and falls back to 1 when there
  // is no current world.
  const float worldMultiplier = world ? world->xpSettings.worldXPMultiplier : 1.0f;

  RunReward letters;
  letters.rewardID = factory->BonusLetterRewardID();
  letters.amount = stats->BonusLetterCurrency();
  const std::optional<RunReward> candidates[] = {
      settings->CalculateExperience().CreateReward(runState, worldMultiplier, 1.0f),
      settings->CalculateSoftCurrency().CreateReward(runState, 1.0f, stats->SoftCurrency(), 1.0f),
      letters,
  };
  std::vector<RunReward> kept;
  for (const std::optional<RunReward>& reward : candidates) {
    if (reward && reward->amount > 0) kept.push_back(*reward);
  }
  if (kept.empty()) return nullptr;
  for (const RunReward& reward : kept) {
    ZK::DevLog::Log(REWARD_CATEGORY, "{0} - {1} - {2}", reward.rewardID.UniqueName(), reward.amount, reward.extraData);
  }
  return factory->MakeRewardSet(kept);
}

}  // namespace flipride
