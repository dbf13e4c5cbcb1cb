/*
 * Gives tests a RunState whose parts are already connected, and a way to check the order of what
 * happens on it. RunRig owns the state and its parts, while RecordingMode and EventRecorder turn
 * mode calls and run events into text lines. When both get the same Journal, the calls and events
 * appear interleaved in the order they came. Modes and recorders hold the journal, and recorders
 * the state, by raw pointer or reference, so those objects must outlive their use.
 */
#pragma once

// Fixture pieces of the run, mode, boot and world tests: a journal, a
// private data folder, a recording run mode and a RunState with its parts
// made in code.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/TutorialsPorts.h"
#include "support/TempDataFolder.h"

namespace runtest {

class Journal {
 public:
  void Note(std::string entry) { entries_.push_back(std::move(entry)); }
  // This is a reference to the live list: later notes show up in it and Clear empties it, so copy
  // it to keep an earlier stage.
  const std::vector<std::string>& entries() const { return entries_; }
  void Clear() { entries_.clear(); }

 private:
  std::vector<std::string> entries_;
};

// A fresh data folder per test.
struct TempDataFolder : testsupport::TempDataFolder {
  TempDataFolder() : testsupport::TempDataFolder("run") {}
};

// A mode that writes each call to the journal and answers revive offers as
// told.
class RecordingMode : public flipride::BaseMode {
 public:
  RecordingMode(std::string name, Journal* journal, flipride::RunMode runMode = flipride::RunMode::Endless)
      : name_(std::move(name)), journal_(journal), runMode_(runMode) {}

  // While false, ResumeWithRevive still notes the call but returns false and leaves `die` and
  // `revive` as they were.
  bool offerRevive = false;
  bool autoClaim = false;
  // Null until a test sets it; GetRewards hands out this same shared object on each call.
  std::shared_ptr<flipride::RewardSet> rewards;
  // Both actions are empty until an offer is accepted. The test then calls one to play the
  // player's choice; calling an empty one throws std::bad_function_call.
  std::function<void()> die;
  std::function<void()> revive;
  // The tracker as it was when Begin ran, so a test can tell whether it existed by then. The mode
  // does not own it.
  const flipride::StatisticsTrackerState* trackerAtBegin = nullptr;

  flipride::RunMode GetRunMode() const override { return runMode_; }
  std::string UniqueName() const override { return name_; }
  bool SpawnsSoftCurrency() const override { return true; }
  bool AutoClaimRewards() const override { return autoClaim; }
  // The null results here and below mean that this mode brings no chunks, flow configuration,
  // settings or chunk process of its own.
  flipride::ChunkCollection* RoadChunks() const override { return nullptr; }
  const ZK::Addressable<flipride::ChunkCollection>* BackgroundChunks() const override { return nullptr; }
  flipride::FlowDirectorConfig* GetFlowDirectorConfig() const override { return nullptr; }
  const flipride::IModeSettings* Settings() const override { return nullptr; }
  flipride::BaseChunkProcess* ChunkProcess() const override { return nullptr; }
  bool AreFtueChunksAllowed() const override { return true; }

  void Initialize(flipride::RunState&) override { Note("Initialize"); }
  void Begin(flipride::RunState& state) override {
    trackerAtBegin = state.StatTracker();
    Note("Begin");
  }
  void Finished(flipride::RunState& state) override {
    // Noted before SetRewards, so that anything the call adds to the journal comes after
    // "Finished".
    Note("Finished");
    state.SetRewards(*this);
  }
  bool ResumeWithRevive(flipride::RunState&, engine::Asset*, std::function<void()> dieAction,
                        std::function<void()> reviveAction) override {
    Note("ResumeWithRevive");
    if (!offerRevive) return false;
    die = std::move(dieAction);
    revive = std::move(reviveAction);
    return true;
  }
  std::shared_ptr<flipride::RewardSet> GetRewards(flipride::RunState&) override { return rewards; }

 private:
  void Note(const std::string& what) {
    // Entries read "name.call", such as "A.Begin" for a mode named A, which keeps two modes in one
    // journal apart. A null journal turns noting off.
    if (journal_) journal_->Note(name_ + "." + what);
  }

  std::string name_;
  Journal* journal_;
  flipride::RunMode runMode_;
};

// Reports a tutorial that is finished and not running unless a test changes the flags, and passes
// no fields to a visitor.
class FakeTutorial : public engine::Asset, public flipride::IFirstRunTutorial {
 public:
  bool started = false;
  bool finished = true;
  bool IsStarted() const override { return started; }
  bool IsFinished() const override { return finished; }
  template <class V>
  void Fields(V&) {}
};

// RunState with its parts, made in code.
struct RunRig {
  flipride::RunState state;
  flipride::RunStartState start;
  flipride::RunEndState end;
  flipride::RunTimer timer;
  flipride::TimeManager time;
  flipride::PlayerState player;
  FakeTutorial tutorial;

  // The parts are linked by the addresses of this object's own members, in both directions for the
  // two timers. A copied or moved rig would still point into the old one, so keep it where it was
  // made.
  RunRig() {
    state.runStartState = &start;
    state.runEndState = &end;
    state.runTimer = &timer;
    state.timeManager = &time;
    state.playerState = &player;
    state.firstRunTutorial = &tutorial;
    timer.runState = &state;
    time.runState = &state;
  }

  std::shared_ptr<RecordingMode> Mode(std::string name, Journal* journal,
                                      flipride::RunMode runMode = flipride::RunMode::Endless) {
    return std::make_shared<RecordingMode>(std::move(name), journal, runMode);
  }
};

// Writes every run event of a RunState to a journal, by name.
class EventRecorder {
 public:
  // The listeners capture this recorder, so it must stay alive for as long as the state can raise
  // these events. Some entries add the state seen during the event, such as "playerDied inRun=1",
  // so a test can check when a flag changes relative to its event.
  EventRecorder(flipride::RunState& state, Journal& journal) : state_(state), journal_(journal) {
    state.initializeChunks.AddListener(Bind("initializeChunks", [this] {
      journal_.Note(std::string("initializeChunks running=") + (state_.IsRunning() ? "1" : "0"));
    }));
    state.runStarted.AddListener(Bind("runStarted", [this] { journal_.Note("runStarted"); }));
    state.playerDied.AddListener(Bind(
        "playerDied", [this] { journal_.Note(std::string("playerDied inRun=") + (state_.IsInRun() ? "1" : "0")); }));
    state.runFinished.AddListener(Bind(
        "runFinished", [this] { journal_.Note(std::string("runFinished inRun=") + (state_.IsInRun() ? "1" : "0")); }));
    state.runRespawnPlayer.AddListener(ZK::Callback<engine::Vector3>::Bind(this, [this](engine::Vector3 p) {
      // Coordinates are cut towards zero and z is left out: (3.7, -1.2, 5) is noted as
      // "runRespawnPlayer 3,-1".
      journal_.Note("runRespawnPlayer " + std::to_string(static_cast<int>(p.x)) + "," +
                    std::to_string(static_cast<int>(p.y)));
    }));
  }

 private:
  template <class F>
  ZK::Callback<> Bind(const char*, F f) {
    return ZK::Callback<>::From(std::move(f));
  }

  flipride::RunState& state_;
  Journal& journal_;
};

}  // namespace runtest
