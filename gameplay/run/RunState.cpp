/*
 * Carries a ride through its phases: SetNewMode installs a mode, StartRun makes the bike live, and
 * Finish records the outcome, then either leaves the run to a revive offer or finalizes it. Finish
 * clears isRunning_ at once, while isInRun_ holds until FinalizeRunFinish; between the two, an
 * accepted revive can still bring the run back through ReviveResumeRun. Events are raised in the
 * middle of these steps, so moving one changes what its listeners can read.
 */
#include "gameplay/run/RunState.h"

#include <string>

#include "core/log/DevLog.h"
#include "core/util/ArgumentException.h"
#include "engine/object/Component.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/run/IRunSceneHost.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/PresentationPorts.h"
#include "gameplay/run/ports/TutorialsPorts.h"

namespace flipride {

namespace {
constexpr const char* kReviveCategory = "revive";
}

std::shared_ptr<BaseMode> RunState::Mode() const {
  return runStartState ? runStartState->Mode() : std::shared_ptr<BaseMode>();
}

// A start state without a mode reports Endless, so no mode means no reload.
bool RunState::ModeRequiresSceneReload() const { return runStartState && runStartState->RunMode() != RunMode::Endless; }

flipride::PlayerState* RunState::PlayerState() const { return playerState.Get(); }

engine::Component* RunState::GameManager() const { return gameManager_.Get(); }

// The raw host pointer is handed out only while the component reference still holds, since
// sceneHost_ itself would dangle once the manager is destroyed.
IRunSceneHost* RunState::SceneHost() const { return gameManager_ ? sceneHost_ : nullptr; }

IChunkTracker* RunState::RunChunkTracker() const {
  IRunSceneHost* host = SceneHost();
  return host ? host->RunChunkTracker() : nullptr;
}

void RunState::Initialize(engine::Component* gameManager) {
  gameManager_ = gameManager;
  // Asked every frame (the bike's fall check): looked up once here.
  sceneHost_ = dynamic_cast<IRunSceneHost*>(gameManager);
}

void RunState::SetNewMode(std::shared_ptr<BaseMode> mode) {
  if (runStartState) runStartState->Reset();
  RunResetStats();
  if (runStartState) runStartState->SetMode(mode);
  // Listeners hear of the mode before its Initialize has run, so they must not count on anything
  // it sets up, such as the seed.
  OnGameModeChanged.Raise(mode);
  if (mode) mode->Initialize(*this);
}

// Moves the current tracker into the previous slot, dropping the one held there, and clears the
// end state. statTracker_ is null until the first call.
void RunState::RunResetStats() {
  previousStatTracker_ = statTracker_;
  statTracker_ = std::make_shared<flipride::StatisticsTrackerState>();
  if (runEndState) runEndState->Reset();
}

void RunState::StartRun() {
  const std::shared_ptr<BaseMode> mode = Mode();
  if (mode == nullptr) return;
  initializeChunks.Raise();
  isRunning_ = true;
  isInRun_ = true;
  if (IGameplayAnalytics* analytics = Port<IGameplayAnalytics>::Current()) analytics->SendItemUsed();
  // Begin runs ahead of the reset, so the mode still finds the earlier statistics and end state
  // there.
  mode->Begin(*this);
  RunResetStats();
  statTracker_->Start(*this);
  if (flipride::PlayerState* player = PlayerState()) {
    player->ResetStartPositionTracker();
    player->ReplaceWithCurrentVehicle();
  }
  if (IGameMusic* music = Port<IGameMusic>::Current()) music->PlayGameMusic(false);
  runStarted.Raise();
}

void RunState::Finish(DeathReason reason, EndState state) {
  // One death can be reported more than once; later calls do nothing until StartRun or
  // ReviveResumeRun makes the bike live again.
  if (!isRunning_) return;
  isRunning_ = false;
  if (runEndState) {
    runEndState->endState = state;
    runEndState->deathReason = reason;
  }
  const std::shared_ptr<BaseMode> mode = Mode();
  if (state == EndState::Defeat && mode != nullptr) {
    const RunMode runMode = mode->GetRunMode();
    switch (runMode) {
      case RunMode::Endless:
      case RunMode::SeededEndless:
        if (IGameplayAnalytics* analytics = Port<IGameplayAnalytics>::Current()) {
          analytics->SendEndlessModeDeath(*mode, *this);
        }
        break;
      case RunMode::TimedLevel:
      case RunMode::Bonus:
      case RunMode::ScoreShowdownEndless:
        break;
      // A new RunMode value needs a case above, or the first defeat in that mode throws before
      // playerDied is raised.
      default:
        throw ZK::ArgumentOutOfRangeException("RunMode", std::to_string(static_cast<int>(runMode)),
                                              "Specified argument was out of the range of valid values.");
    }
  }
  // Raised for a victory too. The end state is already set here, but this run's final chunk count
  // and distance reach the tracker only afterwards.
  playerDied.Raise();
  if (IRunSceneHost* host = SceneHost()) statTracker_->SetChunksPassed(host->CurrentChunkIndex());
  if (flipride::PlayerState* player = PlayerState()) statTracker_->SetDistance(player->DistanceX());
  ZK::DevLog::Log(kReviveCategory, "Finish -> revive checking");

  const auto* tutorial = dynamic_cast<const IFirstRunTutorial*>(firstRunTutorial.Get());
  const bool tutorialFinished = tutorial == nullptr || tutorial->IsFinished();
  if (state != EndState::Victory && tutorialFinished && mode != nullptr) {
    ZK::DevLog::Log(kReviveCategory, "Finish -> revive checking GO");
    // True means the mode took over and ends the offer through one of the two callbacks; false
    // falls through to finalizing right away.
    if (mode->ResumeWithRevive(
            *this, RevivePaymentHandler(), [this] { FinalizeRunFinish(); }, [this] { ReviveResumeRun(); })) {
      return;
    }
  }
  FinalizeRunFinish();
}

void RunState::FinalizeRunFinish() {
  isInRun_ = false;
  // Listeners run before the mode's Finished and before any automatic claim, so rewards settled in
  // those steps are not there yet.
  runFinished.Raise();
  if (statTracker_) statTracker_->Stop();
  const std::shared_ptr<BaseMode> mode = Mode();
  if (mode == nullptr) return;
  mode->Finished(*this);
  if (mode->AutoClaimRewards()) {
    const auto* tag = dynamic_cast<const IRunPlacement*>(placement.Get());
    runEarnings_.Claim(tag ? tag->PlacementTag() : std::string());
  }
}

void RunState::ReviveResumeRun() {
  if (runEndState) runEndState->Reset();
  IRunSceneHost* host = SceneHost();
  engine::Vector3 respawn = host ? host->GetCurrentChunkStartPoint() : engine::Vector3::zero();
  // Shifts the respawn point by one unit in x and y: a chunk starting at (120, 4, 0) gives (121,
  // 5, 0). Without a host the point is (1, 1, 0).
  respawn = respawn + engine::Vector3(1.0f, 1.0f, 0.0f);
  const std::shared_ptr<BaseMode> mode = Mode();
  // A timed level respawns at once, without camera pan or distance penalty. So does a ride without
  // a host, as nothing could pan the camera and call back.
  if ((mode != nullptr && mode->GetRunMode() == RunMode::TimedLevel) || host == nullptr) {
    RespawnStep(respawn);
  } else {
    host->MoveToRespawnPos(respawn, [this, respawn] { RespawnStep(respawn); });
    if (flipride::PlayerState* player = PlayerState()) {
      // With DistanceX at 250 and DistanceRaw at 240 the penalty is 10; a gap of zero or less adds
      // none.
      const float penalty = player->DistanceX() - statTracker_->DistanceRaw();
      if (penalty > 0.0f) statTracker_->AddDistancePenalty(penalty);
    }
  }
  isRunning_ = true;
}

// The chunk is restored before the respawn event, so listeners place the bike on a road already in
// its start state; the host's mode values follow last.
void RunState::RespawnStep(engine::Vector3 respawnPoint) {
  IRunSceneHost* host = SceneHost();
  if (host) host->ResetCurrentChunk();
  runRespawnPlayer.Raise(respawnPoint);
  if (host) host->ResetValuesForGameMode();
}

void RunState::CleanUpPreviousRun() {
  // Must be read before the mode is cleared below. The clearing bypasses SetNewMode, so
  // OnGameModeChanged is not raised and the seed stays.
  prevMode_ = Mode();
  if (runStartState) runStartState->SetMode(nullptr);
  if (statTracker_) statTracker_->Stop();
}

void RunState::SetRewards(BaseMode& run) { runEarnings_.SetRewards(run.GetRewards(*this)); }

void RunState::CompleteJump(const JumpData& jumpData) { jumpCompleted.Raise(jumpData); }

void RunState::EditorAddOneBonusCurrency() {
  if (statTracker_) statTracker_->AddBonusLetterCurrency(1);
}

}  // namespace flipride
