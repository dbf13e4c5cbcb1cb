#pragma once

// Pieces of the timed-level and bonus-ride tests: a scene host that writes
// its calls to a journal, and the run rig with its timer hooked to the run
// events and a host registered, as the game scene does.

#include <functional>
#include <string>

#include "engine/object/GameObject.h"
#include "gameplay/RunTestSupport.h"
#include "gameplay/run/IRunSceneHost.h"
#include "gameplay/run/RunsTracker.h"

namespace timedtest {

class JournalHost : public engine::Component, public flipride::IRunSceneHost {
 public:
  runtest::Journal* journal = nullptr;
  flipride::IChunkTracker* RunChunkTracker() override { return nullptr; }
  int CurrentChunkIndex() const override { return 0; }
  engine::Vector3 GetCurrentChunkStartPoint() const override { return {10.0f, 2.0f, 0.0f}; }
  void ResetCurrentChunk() override { journal->Note("host.ResetCurrentChunk"); }
  void MoveToRespawnPos(engine::Vector3, std::function<void()> done) override {
    journal->Note("host.MoveToRespawnPos");
    done();
  }
  void ResetValuesForGameMode() override { journal->Note("host.ResetValuesForGameMode"); }
};

// The run rig as a game scene holds it: timer hooked, host registered,
// respawns written to the journal.
struct TimedRunRig {
  TimedRunRig() {
    host = engine::GameObject::Create("Game")->AddComponent<JournalHost>();
    host->journal = &journal;
    run.state.Initialize(host);
    runs.CreateNewSaveData();
    run.state.analyticsRunsTracker = &runs;
    run.timer.Initialize();
    run.state.runRespawnPlayer.AddListener(ZK::Callback<engine::Vector3>::Bind(this, [this](engine::Vector3 p) {
      journal.Note("runRespawnPlayer " + std::to_string(static_cast<int>(p.x)) + "," +
                   std::to_string(static_cast<int>(p.y)));
    }));
  }
  ~TimedRunRig() { run.timer.DeInitialize(); }

  double Elapsed(bool applyReduction = false) const { return run.timer.GetElapsedTime(applyReduction).TotalSeconds(); }

  runtest::RunRig run;
  runtest::Journal journal;
  // Counts from a fresh save.
  flipride::RunsTracker runs;
  JournalHost* host = nullptr;
};

}  // namespace timedtest
