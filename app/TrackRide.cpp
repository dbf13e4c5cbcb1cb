/*
 * Plays one track prefab outside the normal boot, in a window or on a headless engine, and turns
 * the way the ride ended into text and an exit code. RunTrackRide owns a Ride record, and
 * LoadTrack fills it with the run and player assets and connects it to the game. While frames run,
 * a jump listener adds to its counters and a render hook follows the bike's position. Outcome
 * reads the record after the loop has stopped. The engine has to be set up before LoadTrack, since
 * the hook and the track instance belong to it.
 */
#include "app/TrackRide.h"

#include <iostream>
#include <string>

#include "app/ConfigAssets.h"
#include "app/HeadlessDrawing.h"
#include "app/SaveGuard.h"
#include "app/WindowedRun.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/Prefab.h"
#include "engine/loop/Engine.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/platform/Application.h"
#include "engine/sdl/SdlScreenshot.h"
#include "engine/sdl/SdlWindow.h"
#include "gameplay/player/BikeParts.h"
#include "gameplay/track/TrackRideHost.h"

namespace flipride {
namespace {

constexpr double kDefaultHeadlessSeconds = 120.0;
constexpr float kWindowedRestartDelay = 1.0f;

// The listeners and the render hook hold this object's address, so it must not be moved or copied
// once LoadTrack has filled it.
struct Ride {
  RunState* run = nullptr;
  PlayerState* player = nullptr;
  TrackRideHost* host = nullptr;
  int jumps = 0;
  int flips = 0;
  float lastX = 0.0f;  // the bike's x at the latest frame, kept past the quit
  ZK::Callback<JumpData> onJump;
  ZK::Callback<> onFinish;

  ~Ride() {
    // The run asset outlives this ride.
    if (!run) return;
    run->jumpCompleted.RemoveListener(onJump);
    run->runFinished.RemoveListener(onFinish);
  }
};

// Loads the assets and puts the track in the world. Empty on success, else
// the one line that says what failed.
std::string LoadTrack(const std::filesystem::path& assets, const std::string& name, bool windowed, Ride& ride) {
  if (std::string err = LoadConfigAssets(assets); !err.empty()) return err;
  GuardTheSave();
  auto& db = engine::AssetDatabase::Main();
  auto* prefab = db.Find<engine::Prefab>("tracks/" + name);
  // The host is looked for on the prefab's root, which lets the instance below use its own host
  // without another null check.
  if (!prefab || !prefab->root() || !prefab->root()->GetComponent<TrackRideHost>()) {
    return "game: no track \"" + name + "\" (a track prefab with a TrackRideHost at " +
           (assets / "tracks" / (name + ".json")).string() + ")";
  }
  ride.run = db.Find<RunState>("RunState");
  ride.player = db.Find<PlayerState>("PlayerState");
  if (!ride.run || !ride.player) return "game: the assets have no RunState or no PlayerState";

  // Listening starts before the track is instantiated, so a jump reported while the track comes to
  // life is counted too.
  ride.onJump = ZK::Callback<JumpData>::Bind(&ride, [&ride](JumpData jump) {
    ++ride.jumps;
    ride.flips += jump.TotalFlips();
  });
  ride.run->jumpCompleted.AddListener(ride.onJump);
  engine::Engine::AddHook(engine::EngineHook::Render, [&ride] {
    if (ride.player->HasPlayer()) ride.lastX = ride.player->PositionX();
  });
  engine::GameObject* track = engine::Instantiate(*prefab->root());
  ride.host = track->GetComponent<TrackRideHost>();
  // A windowed ride restarts after one second. A headless one gets a negative delay and asks the
  // engine to quit on the first runFinished.
  ride.host->restartDelay = windowed ? kWindowedRestartDelay : -1.0f;
  if (!windowed) {
    ride.onFinish = ZK::Callback<>::Bind(&ride, [] { engine::Engine::RequestQuit(); });
    ride.run->runFinished.AddListener(ride.onFinish);
  }

  return {};
}

// The position is cut towards zero: a win at x 412.7 after 3 jumps and 2 flips reads "finished at
// x 412, 3 jumps, 2 flips". A ride stopped by a bound has neither outcome and reads "still
// riding".
std::string Outcome(const Ride& ride) {
  const RunEndState* end = ride.run->RunEndState();
  std::string what = "still riding";
  if (end && end->IsVictorious()) {
    what = "finished";
  } else if (end && end->IsDefeated()) {
    what = "crashed (" + std::string(engine::EnumToName(end->deathReason)) + ")";
  }
  return what + " at x " + std::to_string(static_cast<int>(ride.lastX)) + ", " + std::to_string(ride.jumps) +
         " jumps, " + std::to_string(ride.flips) + " flips";
}

}  // namespace

int RunTrackRide(const GameOptions& o, const std::filesystem::path& assets) {
  const int maxFrames = FrameBound(o);
  std::string shotError;
  // Declared ahead of the engine and the window, so it is destroyed after them.
  Ride ride;
  if (o.headless) {
    engine::HeadlessEngine headless;
    const HeadlessDrawing drawing;
    if (std::string err = LoadTrack(assets, o.track, false, ride); !err.empty()) return FailStart(err);
    const auto shot = StartScreenshot(o, shotError);
    if (!shotError.empty()) return FailStart(shotError);
    // The two-minute default applies when neither bound was given. With --frames alone the time
    // bound is 0.0, leaving the stop to the frame count.
    const double seconds = SecondsBound(o).value_or(o.frames ? 0.0 : kDefaultHeadlessSeconds);
    headless.Run(maxFrames, seconds);
    std::cout << "track " << o.track << ": " << Outcome(ride) << "\n";
    const RunEndState* end = ride.run->RunEndState();
    // An unattended ride passes only when the bike reaches the end: a crash
    // or a ride still going at the time bound is a failed ride.
    if (o.autoplay && !(end && end->IsVictorious())) return 1;
    return FinishScreenshot(shot.get(), engine::Application::exitCode());
  }

  engine::SdlWindow window;
  if (std::string err = OpenGameWindow(window); !err.empty()) return FailStart(err);
  // OpenGameWindow resets the engine, so the track can be loaded only after it.
  if (std::string err = LoadTrack(assets, o.track, true, ride); !err.empty()) return FailStart(err);
  auto shot = StartScreenshot(o, shotError);
  if (!shotError.empty()) return FailStart(shotError);
  RunWindowed(maxFrames, SecondsBound(o));
  const int code = FinishScreenshot(shot.get(), engine::Application::exitCode());
  // The exit code has been read by now, before Engine::Reset, and the capture is released while
  // window and engine still exist.
  shot.reset();
  window.Close();
  engine::Engine::Reset();
  return code;
}

}  // namespace flipride
