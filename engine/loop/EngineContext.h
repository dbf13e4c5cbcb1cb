#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/Object.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneSystem.h"

namespace engine {
class Component;

namespace detail {

struct TimeState {
  double time = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  double virtualClock = 0.0;
  double accumulator = 0.0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float smoothDeltaTime = 0.0f;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  int maximumFixedSteps = 8;
  int targetFrameRate = -1;
  int frameCount = 0;
  long long fixedStepCount = 0;
  bool inFixedStep = false;
  std::function<double()> realtimeClock;
};

struct Hook {
  int id;
  EngineHook kind;
  std::function<void()> fn;
};

struct PendingDestroy {
  std::shared_ptr<ObjectControl> control;
  double dueTime;  // scaled time; 0 for "this frame"
};

// Everything the engine holds for one run; replaced whole by Engine::Reset.
struct EngineContext {
  EngineContext();
  ~EngineContext();

  TimeState time;

  // Components that are awake, enabled and on active objects, in the order
  // they were enabled. Slots of removed ones are nulled and compacted when no
  // pass over the list is running.
  std::vector<Component*> live;
  int liveIterating = 0;
  bool liveHoles = false;

  std::vector<Component*> startQueue;
  std::vector<Component*> startBatch;

  std::vector<PendingDestroy> destroyQueue;
  std::vector<PendingDestroy> destroyBatch;
  std::vector<PendingDestroy> delayedDestroys;

  std::vector<Hook> hooks;
  int nextHookId = 0;
  int hooksIterating = 0;

  RoutineScheduler routines;
  SceneSystem scenes;

  bool quitRequested = false;
  bool hasQuit = false;
  bool hasFocus = true;
  bool paused = false;
  bool inFrame = false;
  bool tearingDown = false;
};

EngineContext& Ctx();
// Installs `next` as the current context and returns the previous one.
EngineContext* ReplaceContext(EngineContext* next);

}  // namespace detail
}  // namespace engine
