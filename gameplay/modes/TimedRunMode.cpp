/*
 * Ends a run by a timer instead of by anything met on the road. Each Begin replaces a pending
 * timer with a new one, and Finished and the destructor cancel it. When the wait is over, the run
 * is finished only if the mode still exists and the run is still going.
 */
#include "gameplay/modes/TimedRunMode.h"

#include "engine/routine/RoutineHost.h"
#include "gameplay/run/RunState.h"
#include "gameplay/worlds/WorldSettings.h"

namespace flipride {

ModeVisualSettings* TimedRunModeSettings::VisualSettings() const { return WorldVisualSettings(); }

TimedRunMode::TimedRunMode(std::int32_t worldIndex, float runSeconds)
    : worldIndex_(worldIndex), runSeconds_(runSeconds) {}

TimedRunMode::~TimedRunMode() {
  *alive_ = false;
  StopEnding();
}

// World index 2 gives "TestMode_World2", the same name a TestMode of that world has.
std::string TimedRunMode::UniqueName() const { return "TestMode_World" + std::to_string(worldIndex_); }

void TimedRunMode::Initialize(RunState& runState) {
  ++initializeCount_;
  if (RunStartState* start = runState.RunStartState()) start->seed = 0;
}

void TimedRunMode::Begin(RunState& runState) {
  ++beginCount_;
  // Without this, an earlier timer could cut the new run short.
  StopEnding();
  if (runSeconds_ > 0.0f) ending_ = engine::RoutineHost::Run(EndAfter(&runState, runSeconds_, alive_));
}

engine::Routine TimedRunMode::EndAfter(RunState* runState, float seconds, std::shared_ptr<bool> alive) {
  co_await engine::WaitForSeconds{seconds};
  // The flag is read first; a run that has already ended is not finished a second time.
  if (*alive && runState->IsRunning()) runState->Finish(DeathReason::Obstacle, EndState::Defeat);
}

void TimedRunMode::StopEnding() {
  if (ending_.IsRunning()) engine::RoutineHost::Stop(ending_);
  ending_.Reset();
}

void TimedRunMode::Finished(RunState&) {
  ++finishedCount_;
  StopEnding();
}

bool TimedRunMode::ResumeWithRevive(RunState&, engine::Asset*, std::function<void()>, std::function<void()>) {
  return false;
}

std::shared_ptr<RewardSet> TimedRunMode::GetRewards(RunState&) { return nullptr; }

}  // namespace flipride
