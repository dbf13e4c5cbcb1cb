#pragma once

#include <cstdint>
#include <memory>

#include "core/events/EventAction.h"
#include "engine/asset/Asset.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "gameplay/player/Flips.h"
#include "gameplay/player/JumpData.h"
#include "gameplay/run/DeathReason.h"
#include "gameplay/run/EndState.h"
#include "gameplay/run/RevivalState.h"
#include "gameplay/run/RunEarnings.h"
#include "gameplay/run/RunEndState.h"
#include "gameplay/run/RunMode.h"
#include "gameplay/run/RunStartState.h"
#include "gameplay/run/RunTimer.h"
#include "gameplay/run/RunsTracker.h"
#include "gameplay/run/StatisticsTrackerState.h"
#include "gameplay/run/TimeManager.h"

namespace engine {
class Component;
}

namespace flipride {

class BaseMode;
class FlowDirector;
class IChunkTracker;
class IRunSceneHost;
class Player;
class PlayerState;

// Raised with the new current mode (or null when the mode was cleared).
using GameModeChanged = ZK::EventActionOf<std::shared_ptr<BaseMode>>;

// The hub of a ride, one asset for the whole app: the current mode, how the
// run ended, this and the previous run's statistics, the timer, the rewards
// of the last run and the run events through which the bike, the road,
// scoring and the screens meet. Main thread only; events are raised inside
// the operation that raises them, so listeners see the state of that step.
class RunState : public engine::Asset {
 public:
  // ---- run events ----
  ZK::EventAction runStarted;
  ZK::EventAction initializeChunks;
  ZK::EventAction playerFirstAccelerate;
  ZK::EventAction playerDied;
  ZK::EventAction runFinished;
  ZK::EventActionOf<Flips> flipsChanged;
  ZK::EventActionOf<JumpData> jumpCompleted;
  ZK::EventActionOf<engine::Vector3> runRespawnPlayer;
  ZK::EventActionOf<Player*> playerSpawned;
  ZK::EventAction revivePrompted;
  ZK::EventActionOf<RevivalState> reviveAnswered;
  GameModeChanged OnGameModeChanged;

  // ---- configured ----
  // The first-run tutorial (an asset implementing IFirstRunTutorial).
  engine::Ref<engine::Asset> firstRunTutorial;
  // Source tag of auto-claimed rewards (an asset implementing IRunPlacement).
  engine::Ref<engine::Asset> placement;
  engine::Ref<flipride::PlayerState> playerState;
  engine::Ref<flipride::RunStartState> runStartState;
  engine::Ref<flipride::RunTimer> runTimer;
  engine::Ref<flipride::RunEndState> runEndState;
  // Handed through to the mode's revive offer only.
  engine::Ref<engine::Asset> revivePaymentHandler;
  engine::Ref<flipride::TimeManager> timeManager;
  // Lifetime run counters; may be unset.
  engine::Ref<RunsTracker> analyticsRunsTracker;

  template <class V>
  void Fields(V& v) {
    v("firstRunTutorial", firstRunTutorial);
    v("placement", placement);
    v("playerState", playerState);
    v("runStartState", runStartState);
    v("runTimer", runTimer);
    v("runEndState", runEndState);
    v("revivePaymentHandler", revivePaymentHandler);
    v("timeManager", timeManager);
    v("analyticsRunsTracker", analyticsRunsTracker);
  }

  RunState() = default;
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;

  // ---- state ----
  // The bike is live.
  bool IsRunning() const { return isRunning_; }
  // A run is under way (also while a revive offer is open).
  bool IsInRun() const { return isInRun_; }

  // The start state's mode; null when none is set.
  std::shared_ptr<BaseMode> Mode() const;
  std::shared_ptr<BaseMode> PrevMode() const { return prevMode_; }
  // Every mode but Endless reloads the game scene.
  bool ModeRequiresSceneReload() const;

  flipride::PlayerState* PlayerState() const;
  flipride::RunStartState* RunStartState() const { return runStartState.Get(); }
  flipride::RunTimer* RunTimer() const { return runTimer.Get(); }
  flipride::RunEndState* RunEndState() const { return runEndState.Get(); }
  flipride::TimeManager* TimeManager() const { return timeManager.Get(); }
  engine::Asset* RevivePaymentHandler() const { return revivePaymentHandler.Get(); }
  // Null while no tracker is configured.
  RunsTracker* AnalyticsRunsTracker() const { return analyticsRunsTracker.Get(); }
  flipride::StatisticsTrackerState* StatTracker() const { return statTracker_.get(); }
  flipride::StatisticsTrackerState* PreviousStatTracker() const { return previousStatTracker_.get(); }
  flipride::RunEarnings& RunEarnings() { return runEarnings_; }
  const flipride::RunEarnings& RunEarnings() const { return runEarnings_; }
  flipride::FlowDirector* FlowDirector() const { return flowDirector_; }

  // The game scene's manager registered by Initialize; null once it is gone.
  engine::Component* GameManager() const;
  IRunSceneHost* SceneHost() const;
  // The road chunk manager as chunk tracker; null without a game scene.
  IChunkTracker* RunChunkTracker() const;

  // ---- operations ----
  // `gameManager` must implement IRunSceneHost to take part in revives and
  // deaths; null forgets the registered one.
  void Initialize(engine::Component* gameManager);
  void SetFlowDirector(flipride::FlowDirector* flowDirector) { flowDirector_ = flowDirector; }
  void SetNewMode(std::shared_ptr<BaseMode> mode);
  void RunResetStats();
  void StartRun();
  void Finish(DeathReason reason, EndState state);
  void FinalizeRunFinish();
  void ReviveResumeRun();
  void CleanUpPreviousRun();
  void SetRewards(BaseMode& run);
  void CompleteJump(const JumpData& jumpData);
  void EditorAddOneBonusCurrency();

 private:
  void RespawnStep(engine::Vector3 respawnPoint);

  bool isRunning_ = false;
  bool isInRun_ = false;
  flipride::FlowDirector* flowDirector_ = nullptr;
  std::shared_ptr<BaseMode> prevMode_;
  engine::Ref<engine::Component> gameManager_;
  // The registered manager as scene host; read only while it is alive.
  IRunSceneHost* sceneHost_ = nullptr;
  std::shared_ptr<flipride::StatisticsTrackerState> statTracker_;
  std::shared_ptr<flipride::StatisticsTrackerState> previousStatTracker_;
  flipride::RunEarnings runEarnings_;
};

}  // namespace flipride
