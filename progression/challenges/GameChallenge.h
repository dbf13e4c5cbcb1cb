#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "gameplay/modes/PersistentRoutine.h"
#include "gameplay/run/RunMode.h"
#include "progression/challenges/BaseChallenge.h"

namespace flipride {

class ScoreManager;

// A challenge played in the game (runs or the garage).
class GameChallenge : public BaseChallenge {
 public:
  template <class V>
  void Fields(V& v) {
    BaseChallenge::Fields(v);
  }

  void OnInitialize() override {}
  // Whether progress of this challenge may earn the player a revive offer.
  virtual bool CanTriggerRevive() const = 0;
  virtual bool IsTrackedRunMode() const { return false; }

  std::int32_t CurrentWorld() const;
  bool IsWorldInvalid() const { return false; }
};

// A challenge counted during the runs of one run mode (endless unless
// configured otherwise), with the objective's end-of-run rule. While it is
// hooked it listens to run start and end; inside a tracked run it counts
// only while scoring is on. Its update routine runs on the core's
// persistent behaviour, so it outlives the scenes.
class GameRunChallenge : public GameChallenge {
 public:
  RunMode tracksInRunMode = RunMode::Endless;

  template <class V>
  void Fields(V& v) {
    GameChallenge::Fields(v);
    v("tracksInRunMode", tracksInRunMode);
  }

  void HookListeners() override;
  void UnhookListeners() override;
  bool IsTrackedRunMode() const override;

  // The kind's poll; the base one ends at once.
  virtual engine::Routine UpdateChallenge();
  virtual void GameRunChallengeUnhook() {}
  virtual void GameRunChallengeHook() {}
  virtual void OnRunStarted() {}
  // The objective's rule for the run that ended; an unknown setup throws
  // std::out_of_range.
  virtual void OnRunEnd();

  flipride::ScoreManager* ScoreManager() const;
  bool IsToBeCompletedInOneRun() const { return UseSteps() && GoalValue() == 1; }
  bool IsUpdating() const { return challengeUpdateLoop_.IsRunning(); }

 protected:
  void StartUpdateLoop();
  void StopUpdateLoop() { challengeUpdateLoop_.Stop(); }

 private:
  void RunStarted();
  void RunEnd();
  void OnScoreDisabled();
  void OnScoreEnabled();
  void ApplyInARowRule();

  PersistentRoutine challengeUpdateLoop_;
  engine::Ref<flipride::ScoreManager> scoreListening_;
};

// A challenge counted outside runs, from economy events.
class MetaChallenge : public BaseChallenge {
 public:
  static constexpr float UPDATE_INTERVAL = 0.1f;

  template <class V>
  void Fields(V& v) {
    BaseChallenge::Fields(v);
  }

  void OnInitialize() override {}
  void HookListeners() override;
  void UnhookListeners() override;
  virtual void MetaChallengeUpdate() {}

  bool InMainMenu() const;

 protected:
  // One more step, while the step goal is not reached.
  void CountEvent();

 private:
  engine::Routine UpdateLoop();

  PersistentRoutine challengeUpdate_;
};

// The objective's goal: z runs with steps, else the x target.
std::int32_t ObjectiveGoal(const BaseChallenge& challenge);

}  // namespace flipride
