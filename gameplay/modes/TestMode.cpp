/*
 * Runs a mode that ends itself after a set time. Begin starts a routine that waits and then
 * finishes the run as a defeat, and Finished or the destructor stops it. The routine shares the
 * alive_ flag with the mode, so it can tell whether the mode still exists.
 */
#include "gameplay/modes/TestMode.h"

#include "engine/routine/RoutineHost.h"
#include "gameplay/run/RunState.h"
#include "gameplay/worlds/WorldSettings.h"

namespace flipride {

ModeVisualSettings* TestModeSettings::VisualSettings() const { return WorldVisualSettings(); }

TestMode::TestMode(std::int32_t worldIndex, float runSeconds) : worldIndex_(worldIndex), runSeconds_(runSeconds) {}

TestMode::~TestMode() {
  *alive_ = false;
  StopEnding();
}

std::string TestMode::UniqueName() const { return "TestMode_World" + std::to_string(worldIndex_); }

void TestMode::Initialize(RunState& runState) {
  ++initializeCount_;
  if (RunStartState* start = runState.RunStartState()) start->seed = 0;
}

void TestMode::Begin(RunState& runState) {
  ++beginCount_;
  StopEnding();
  // With zero or negative seconds no routine starts, and the run goes on until something else ends
  // it.
  if (runSeconds_ > 0.0f) ending_ = engine::RoutineHost::Run(EndAfter(&runState, runSeconds_, alive_));
}

// Static, with its own share of the flag, so it touches no member of a mode that may be gone after
// the wait.
engine::Routine TestMode::EndAfter(RunState* runState, float seconds, std::shared_ptr<bool> alive) {
  co_await engine::WaitForSeconds{seconds};
  if (*alive && runState->IsRunning()) runState->Finish(DeathReason::Obstacle, EndState::Defeat);
}

void TestMode::StopEnding() {
  if (ending_.IsRunning()) engine::RoutineHost::Stop(ending_);
  ending_.Reset();
}

void TestMode::Finished(RunState&) {
  ++finishedCount_;
  StopEnding();
}

bool TestMode::ResumeWithRevive(RunState&, engine::Asset*, std::function<void()>, std::function<void()>) {
  // Refuses the revive and calls neither callback.
  return false;
}

std::shared_ptr<RewardSet> TestMode::GetRewards(RunState&) { return nullptr; }

}  // namespace flipride
