/*
 * Turns scene and run events into lines of text, each kept in a list and printed at once. Attach
 * connects plain functions and lambdas to the scene manager's signals and the run state's events;
 * these read what they need from one shared Session and end in Write. Detach undoes the
 * connections and has to run while the run state still exists, because the session holds a bare
 * pointer to it. The end of a run sets off four reports in a fixed order: how it ended, road,
 * gains, score.
 */
#include "gameplay/boot/AutoplayReporter.h"

#include <cmath>
#include <iostream>

#include "engine/scene/SceneManager.h"
#include "gameplay/modes/EndlessModeSaveData.h"
#include "gameplay/modes/ReviveQualification.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/RunState.h"
#include "gameplay/track/RoadChunkManager.h"

namespace flipride {

namespace {

// The three connection ids use 0 for not connected, which Detach tests before it disconnects.
struct Session {
  std::vector<std::string> lines;
  int loaded = 0;
  int unloaded = 0;
  int active = 0;
  // Not owned: it serves the handlers, which get no run state passed to them, and lets Detach
  // remove the listeners.
  RunState* runState = nullptr;
  int runs = 0;
};

// Made on first use and shared by all the handlers, which are plain functions and cannot carry
// state of their own.
Session& Current() {
  static Session session;
  return session;
}

std::string LoadedScenes() {
  std::string text;
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    const engine::Scene scene = engine::SceneManager::GetSceneAt(i);
    // A scene can be listed before it has finished loading, so it is left out until then.
    if (!scene.isLoaded()) continue;
    if (!text.empty()) text += ", ";
    text += scene.name();
  }
  return text;
}

void Write(const std::string& line) {
  Current().lines.push_back(line);
  // The endl flushes each line, so the output is complete up to the last event even if the session
  // is then cut short.
  std::cout << AutoplayReporter::PREFIX << line << std::endl;
}

// The count goes up before it is written, so the first run after Attach is number 1.
void OnRunStarted() { Write("run started (" + std::to_string(++Current().runs) + ")"); }

// Counts the object itself and, by recursion, everything below it: a root with two children, one
// of which has a child, gives 4.
int CountTree(const engine::Transform& t) {
  int count = 1;
  for (int i = 0; i < t.childCount(); ++i) count += CountTree(*t.GetChild(i));
  return count;
}

int CountObjects(const engine::Scene& scene) {
  int count = 0;
  for (const engine::GameObject* root : scene.GetRootGameObjects()) count += CountTree(*root->transform());
  return count;
}

// Every object of the loaded scenes, the persistent ones among them. Taken
// when a scene has loaded, before its objects start, the count is the same
// for every load of the same scenes unless something outlives its scene.
void WriteLiveObjects() {
  // The persistent scene is counted apart and starts the total, which relies on GetSceneAt not
  // listing it as well. With 3 persistent objects and 809 in the loaded scenes the line reads 812
  // (3 persistent).
  const int persistent = CountObjects(engine::SceneManager::persistentScene());
  int total = persistent;
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    const engine::Scene scene = engine::SceneManager::GetSceneAt(i);
    if (scene.isLoaded()) total += CountObjects(scene);
  }
  Write("live objects: " + std::to_string(total) + " (" + std::to_string(persistent) + " persistent)");
}

void WriteRoad(const RunState* state);
void WriteGains(const RunState* state);

// The revive flow: the offer and why, the answer, the respawn.
void OnRevivePrompted() {
  const RunState* state = Current().runState;
  const StatisticsTrackerState* stats = state ? state->StatTracker() : nullptr;
  // Each link may be absent: run state, statistics, qualification. If one is, the line still
  // appears, as "? 0".
  const ReviveQualificationData* q = stats ? stats->LastReviveQualification().get() : nullptr;
  Write("revive offered: " + (q ? std::string(engine::EnumToName(q->reason)) : std::string("?")) + " " +
        std::to_string(q ? q->progress : 0));
}

void OnReviveAnswered(RevivalState answer) { Write("revive answered: " + std::string(engine::EnumToName(answer))); }

void OnRespawn(engine::Vector3 position) {
  // Rounded to whole units, halves away from zero: 12.5 is written as 13 and -0.4 as 0.
  Write("respawned at " + std::to_string(static_cast<int>(std::lround(position.x))) + ", " +
        std::to_string(static_cast<int>(std::lround(position.y))));
}

void WriteScore(const RunState* state);

void OnRunFinished() {
  const RunState* state = Current().runState;
  const RunEndState* end = state ? state->RunEndState() : nullptr;
  std::string how =
      end ? std::string(engine::EnumToName(end->endState)) + " " + std::string(engine::EnumToName(end->deathReason))
          : std::string("?");
  // This line is written even without a run state, with "?" as the ending; the reports after it
  // leave themselves out when what they need is absent.
  Write("run finished: " + how);
  WriteRoad(state);
  WriteGains(state);
  WriteScore(state);
}

// The run's score and revives, and the world's best before the run is
// recorded (the mode records it after the run's end).
void WriteScore(const RunState* state) {
  const StatisticsTrackerState* stats = state ? state->StatTracker() : nullptr;
  if (!stats) return;
  const GameManager* manager = GameManager::Instance();
  const HighScores* best = manager ? manager->EndlessModeHighScores() : nullptr;
  // Without a manager or stored high scores the best is written as 0, the same as a best of 0.
  Write("run score: " + std::to_string(stats->Score()) + ", revives " + std::to_string(stats->RevivesClaimed()) +
        " of " + std::to_string(stats->Revives()) + " offers, best before " +
        std::to_string(best ? best->highScore : 0));
}

// What the run's pickups credited.
void WriteGains(const RunState* state) {
  const StatisticsTrackerState* stats = state ? state->StatTracker() : nullptr;
  if (!stats) return;
  // Both amounts come from the statistics tracker of this run, not from the player's balance.
  Write("run gains: " + std::to_string(stats->SoftCurrency()) + " gems, " +
        std::to_string(stats->BonusLetterCurrency()) + " letters");
}

// The road of the run that just ended: every chunk it spawned, and how many
// of them are already gone behind the bike.
void WriteRoad(const RunState* state) {
  const GameManager* manager = GameManager::Instance();
  const RoadChunkManager* road = manager ? manager->RoadChunkManager() : nullptr;
  if (!road) return;
  const auto& chunks = road->ActiveChunks();
  int removed = 0;
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(chunks.size()); ++i) {
    // A removed chunk keeps its place in the list and reads as null, so the list's size is the
    // number spawned. With 40 places and 35 nulls, 40 were spawned and 5 are still there.
    if (road->GetChunkByIndex(i) == nullptr) ++removed;
  }
  const StatisticsTrackerState* stats = state ? state->StatTracker() : nullptr;
  // The cast cuts the fraction off, so 99.9 is written as 99, unlike the respawn position, which
  // is rounded.
  const int distance = stats ? static_cast<int>(stats->Distance()) : 0;
  Write("run road: " + std::to_string(chunks.size()) + " chunks spawned, " + std::to_string(removed) +
        " removed, distance " + std::to_string(distance));
}

}  // namespace

void AutoplayReporter::Attach(RunState* runState) {
  // Drops earlier connections first, so attaching twice does not write each event twice.
  Detach();
  Session& s = Current();
  // Cleared here and not in Detach, so Lines can still be read after detaching.
  s.lines.clear();
  s.loaded = engine::SceneManager::sceneLoaded().Connect([](engine::Scene scene, engine::LoadSceneMode) {
    Write("scene loaded: " + scene.name() + " | loaded: " + LoadedScenes());
    WriteLiveObjects();
  });
  s.unloaded = engine::SceneManager::sceneUnloaded().Connect(
      [](engine::Scene scene) { Write("scene unloaded: " + scene.name() + " | loaded: " + LoadedScenes()); });
  // The scene that was active before is ignored; the line names the new one alone.
  s.active = engine::SceneManager::activeSceneChanged().Connect(
      [](engine::Scene, engine::Scene next) { Write("active scene: " + next.name()); });
  s.runState = runState;
  // A null run state is allowed: the scene lines are then written without the run lines.
  if (runState) {
    runState->runStarted.AddListener(ZK::Callback<>{&OnRunStarted});
    runState->runFinished.AddListener(ZK::Callback<>{&OnRunFinished});
    runState->revivePrompted.AddListener(ZK::Callback<>{&OnRevivePrompted});
    runState->reviveAnswered.AddListener(ZK::Callback<RevivalState>{&OnReviveAnswered});
    runState->runRespawnPlayer.AddListener(ZK::Callback<engine::Vector3>{&OnRespawn});
  }
}

void AutoplayReporter::Detach() {
  Session& s = Current();
  if (s.loaded) engine::SceneManager::sceneLoaded().Disconnect(s.loaded);
  if (s.unloaded) engine::SceneManager::sceneUnloaded().Disconnect(s.unloaded);
  if (s.active) engine::SceneManager::activeSceneChanged().Disconnect(s.active);
  s.loaded = s.unloaded = s.active = 0;
  if (s.runState) {
    // A listener is removed by building the same callback again from the same function. Each
    // addition in Attach needs its counterpart here.
    s.runState->runStarted.RemoveListener(ZK::Callback<>{&OnRunStarted});
    s.runState->runFinished.RemoveListener(ZK::Callback<>{&OnRunFinished});
    s.runState->revivePrompted.RemoveListener(ZK::Callback<>{&OnRevivePrompted});
    s.runState->reviveAnswered.RemoveListener(ZK::Callback<RevivalState>{&OnReviveAnswered});
    s.runState->runRespawnPlayer.RemoveListener(ZK::Callback<engine::Vector3>{&OnRespawn});
  }
  s.runState = nullptr;
  // The next Attach therefore numbers its runs from 1 again.
  s.runs = 0;
}

// The reference is to the live list, which grows with each event and is emptied by the next
// Attach; copy it to keep it.
const std::vector<std::string>& AutoplayReporter::Lines() { return Current().lines; }

}  // namespace flipride
