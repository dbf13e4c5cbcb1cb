#pragma once

#include <functional>

#include "engine/object/Signal.h"

namespace engine {

// Points where lower engine parts plug into the frame.
enum class EngineHook {
  Input,        // start of the frame: poll input and window events
  PhysicsStep,  // each physics step, after FixedUpdate: advance the world
  Contacts,     // each physics step, after the world step: deliver queued contacts
  Render,       // end of the frame, after deferred destroys
};

// The engine context: one per process, resettable so each test starts clean.
// One frame runs, in order:
//   Input hooks; the scene step (pending loads/unloads);
//   as many physics steps as the scaled accumulator holds (none at time
//   scale 0, at most Time::maximumFixedStepsPerFrame()), each: Start of new
//   components, FixedUpdate, PhysicsStep hooks, Contacts hooks, routines
//   waiting for the physics step;
//   Start of new components; Update; routines; LateUpdate;
//   end of frame: routines waiting for it, delayed and deferred destroys;
//   Render hooks.
class Engine {
 public:
  // Destroys every object (OnDisable/OnDestroy run), stops every routine,
  // forgets scenes, the scene source, hooks and signals, and resets Time.
  static void Reset();

  // Runs one frame whose real duration was `realDeltaSeconds`.
  static void Frame(double realDeltaSeconds);

  static int AddHook(EngineHook hook, std::function<void()> fn);
  static void RemoveHook(int id);

  // Source of Time::realtimeSinceStartup (seconds). Default: the sum of the
  // frame deltas given to Frame (a virtual clock).
  static void SetRealtimeClock(std::function<double()> clock);

  // Ends the run loop of the drivers after the current frame, through Quit().
  // Application::Quit() asks the same.
  static void RequestQuit();
  static bool quitRequested();

  // The normal quit path: OnApplicationFocus(false), OnApplicationPause(true)
  // and OnApplicationQuit() to every active component, in that order, then
  // every object is destroyed. Runs once; later calls do nothing. Called
  // during a frame it only requests the quit (the drivers finish it).
  static void Quit();
  static bool hasQuit();

  // Focus and pause changes from the platform, delivered at once to every
  // active component; repeating the current state delivers nothing.
  static void SetApplicationFocus(bool hasFocus);
  static void SetApplicationPaused(bool paused);
  static bool hasFocus();
  static bool isPaused();

  // True while Frame() is running.
  static bool inFrame();

  // Raised at the end of every Reset; its listeners survive Reset, so lower
  // layers (physics world, input) can clear their own state.
  static Signal<>& onReset();
};

}  // namespace engine
