/*
 * Drives progress for challenges counted during runs and for those counted from economy events.
 * Hooking resets the goal and steps, listens for run start and end and starts a polling routine;
 * switching scoring off and on then pauses and resumes the counting. At run end the objective's
 * setup decides what the gathered steps or value are worth, and completion is tried. The economy
 * side has its own timed loop, which does its polling in the main menu.
 */
#include "progression/challenges/GameChallenge.h"

#include <stdexcept>

#include "gameplay/modes/BaseMode.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/scoring/ScoreManager.h"
#include "gameplay/worlds/WorldManager.h"
#include "progression/challenges/ChallengePorts.h"

namespace flipride {

std::int32_t ObjectiveGoal(const BaseChallenge& challenge) {
  return challenge.UseSteps() ? challenge.ObjectiveData().z : challenge.ObjectiveData().x;
}

// Step goal and start as every hooked kind begins: from zero.
static void ResetGoal(BaseChallenge& challenge) {
  challenge.SetChallengeGoal(0, ObjectiveGoal(challenge));
  if (challenge.UseSteps()) challenge.SetCurrentStepValue(0);
}

std::int32_t GameChallenge::CurrentWorld() const {
  const WorldManager* worlds = WorldManager::Instance();
  return worlds ? worlds->CurrentWorldIndex() : 0;
}

void GameRunChallenge::HookListeners() {
  ResetGoal(*this);
  if (RunState* run = runState()) {
    run->runFinished.AddListener({this, &GameRunChallenge::RunEnd});
    run->runStarted.AddListener({this, &GameRunChallenge::RunStarted});
  }
  StartUpdateLoop();
  GameRunChallengeHook();
}

void GameRunChallenge::UnhookListeners() {
  if (RunState* run = runState()) {
    run->runFinished.RemoveListener({this, &GameRunChallenge::RunEnd});
    run->runStarted.RemoveListener({this, &GameRunChallenge::RunStarted});
  }
  StopUpdateLoop();
  GameRunChallengeUnhook();
}

bool GameRunChallenge::IsTrackedRunMode() const {
  const RunState* run = runState();
  const auto mode = run ? run->Mode() : nullptr;
  // A run without a mode, or with an unnamed one, is not tracked, whatever its run mode says.
  return mode && !mode->UniqueName().empty() && mode->GetRunMode() == tracksInRunMode;
}

engine::Routine GameRunChallenge::UpdateChallenge() { co_return; }

void GameRunChallenge::StartUpdateLoop() { challengeUpdateLoop_.Start(UpdateChallenge()); }

flipride::ScoreManager* GameRunChallenge::ScoreManager() const {
  const GameManager* game = GameManager::Instance();
  return game ? game->scoreManager.Get() : nullptr;
}

void GameRunChallenge::RunStarted() {
  if (!IsTrackedRunMode()) return;
  if (flipride::ScoreManager* score = ScoreManager()) {
    score->onScoreDisable.AddListener({this, &GameRunChallenge::OnScoreDisabled});
    score->onScoreEnable.AddListener({this, &GameRunChallenge::OnScoreEnabled});
    // Remembered so that RunEnd takes the listeners off this same object instead of looking the
    // manager up again.
    scoreListening_ = score;
  }
  GameRunChallengeHook();
  OnRunStarted();
}

void GameRunChallenge::RunEnd() {
  if (!IsTrackedRunMode()) return;
  if (flipride::ScoreManager* score = scoreListening_.Get()) {
    score->onScoreDisable.RemoveListener({this, &GameRunChallenge::OnScoreDisabled});
    score->onScoreEnable.RemoveListener({this, &GameRunChallenge::OnScoreEnabled});
  }
  scoreListening_ = nullptr;
  // Counting stops before OnRunEnd, so the rule there judges a settled total.
  GameRunChallengeUnhook();
  OnRunEnd();
}

void GameRunChallenge::OnScoreDisabled() {
  StopUpdateLoop();
  GameRunChallengeUnhook();
}

void GameRunChallenge::OnScoreEnabled() {
  // Stopping first means an enable without a disable before it restarts the poll from a stopped
  // routine.
  StopUpdateLoop();
  StartUpdateLoop();
  GameRunChallengeHook();
}

void GameRunChallenge::ApplyInARowRule() {
  const std::int32_t world = WorldIndex();
  // A world index of -1 matches any world. With world 2 configured, a failed run in world 2 clears
  // the streak, while one in world 3 leaves it alone.
  if (ObjectiveData().inARow && (world == CurrentWorld() || world == -1)) SetCurrentValue(0);
}

void GameRunChallenge::OnRunEnd() {
  ++State()->runsSinceStart;
  const ChallengeObjectiveData& data = ObjectiveData();
  switch (Setup()) {
    case ChallengeSetupType::X:
      break;
    case ChallengeSetupType::XY:
      // The value must end inside the range from goal to y: with 100 and 200, 150 stays, while 80
      // and 230 both fall back to 0.
      if (CurrentValue() < GoalValue() || CurrentValue() > data.y) SetCurrentValue(0);
      break;
    case ChallengeSetupType::XZ:
      if (CurrentStepValue() < data.x) {
        ApplyInARowRule();
      } else {
        SetCurrentValue(CurrentValue() + 1);
      }
      break;
    case ChallengeSetupType::XYZ:
      // Both bounds are inclusive. With x = 3 and y = 5, a run of 5 steps adds one to the value
      // and a run of 6 counts as failed.
      if (CurrentStepValue() < data.x || CurrentStepValue() > data.y) {
        ApplyInARowRule();
      } else {
        SetCurrentValue(CurrentValue() + 1);
      }
      break;
    default:
      throw std::out_of_range("ChallengeSetupType out of range in " + SaveName());
  }
  // Cleared after the switch has judged the steps, so that the next run starts from zero.
  if (UseSteps()) SetCurrentStepValue(0);
  TryComplete();
}

void MetaChallenge::HookListeners() {
  ResetGoal(*this);
  challengeUpdate_.Start(UpdateLoop());
}

void MetaChallenge::UnhookListeners() { challengeUpdate_.Stop(); }

engine::Routine MetaChallenge::UpdateLoop() {
  co_await engine::WaitForSeconds{UPDATE_INTERVAL};
  while (true) {
    if (InMainMenu()) MetaChallengeUpdate();
    // This wait sits outside the menu test because the loop has to suspend on each pass, even
    // while there is nothing to update.
    co_await engine::WaitForSeconds{UPDATE_INTERVAL};
  }
}

bool MetaChallenge::InMainMenu() const {
  const IChallengeMenu* menu = Port<IChallengeMenu>::Current();
  return menu && menu->IsMainMenuPresent();
}

void MetaChallenge::CountEvent() {
  // With a step goal of 3, the third event tries completion and a fourth is ignored.
  if (CurrentStepValue() >= StepGoal()) return;
  SetCurrentStepValue(CurrentStepValue() + 1);
  TryComplete();
}

}  // namespace flipride
