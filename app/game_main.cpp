// `game`: the windowed game, or with --headless the same game on a virtual
// clock; also the developer's save and time commands.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/CardEquip.h"
#include "app/ConfigAssets.h"
#include "app/ConsentConnections.h"
#include "app/DevTools.h"
#include "app/DirectRun.h"
#include "app/EventRun.h"
#include "app/FrameRateDisplay.h"
#include "app/HeadlessDrawing.h"
#include "app/GameOptions.h"
#include "app/LootboxSteps.h"
#include "app/NeighbourConnections.h"
#include "app/RegisterGameTypes.h"
#include "app/SaveGuard.h"
#include "app/SaveTool.h"
#include "app/ScriptedClock.h"
#include "app/StartupWatch.h"
#include "app/TimeTool.h"
#include "app/TrackRide.h"
#include "app/UiScript.h"
#include "app/WindowedRun.h"
#include "app/WorldChoice.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/SceneFileSource.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/FileAudioBackend.h"
#include "engine/loop/Engine.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Tasks.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlScreenshot.h"
#include "engine/sdl/SdlWindow.h"
#include "gameplay/boot/Autoplay.h"
#include "gameplay/boot/AutoplayReporter.h"
#include "gameplay/run/RunState.h"
#include "progression/upgrade/AppVersionChange.h"
#include "services/ads/AdOverlay.h"
#include "services/platform/PlatformServices.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFirstScene = "MarmoSplash";
// SceneFileSource gets this whole list, so a fault that CheckBuildOrder finds in a later scene
// stops the start, not the middle of a game.
const std::vector<std::string> kBuildOrder{kFirstScene, "Menu", "MainGame"};

// Loads the configuration assets, checks every scene of the build order and
// starts loading the first scene into a fresh engine. Returns an empty text
// on success, else the one line that says what failed.
std::string LoadGame(const flipride::GameOptions& o, const fs::path& assets,
                     std::unique_ptr<flipride::StartupWatch>& watch) {
  // The assets come first because the steps below look things up in the database. The caller must
  // have set up the engine already, since a later reset would drop an installed script.
  if (std::string err = flipride::LoadConfigAssets(assets); !err.empty()) return err;
  flipride::GuardTheSave();
  if (std::string err = flipride::CheckSaveKeys(); !err.empty()) return err;
  flipride::CardEquip::EquipOnStart(o.equip);
  flipride::LootboxSteps::RunOnStart(o.lootbox);
  auto& db = engine::AssetDatabase::Main();
  auto source = std::make_shared<engine::SceneFileSource>(assets / "scenes", db, kBuildOrder);
  if (std::string err = source->CheckBuildOrder(); !err.empty()) return "game: " + err;
  engine::SceneManager::SetSceneSource(source);
  const flipride::DirectRun direct{o.level, o.bonus, o.event};
  if (std::string err = flipride::CheckDirectRun(direct, db); !err.empty()) return err;
  if (o.world) {
    if (std::string err = flipride::WorldChoice::Check(*o.world, db); !err.empty()) return err;
    // Registered here because the choice is applied on the core's initialized event, which must
    // not have passed before the first scene is loaded.
    flipride::WorldChoice::SelectOnStart(*o.world);
  }
  if (o.clock) flipride::StartScriptedClock(*o.clock);
  if (!o.uiScript.empty()) {
    flipride::UiScript script;
    if (std::string err = flipride::ReadUiScript(o.uiScript, script); !err.empty()) return err;
    flipride::InstallUiScript(std::move(script));
  }
  if (o.devTools) flipride::InstallDevTools(engine::Application::persistentDataPath());
  if (o.showFps) {
    if (std::string err = flipride::ShowFrameRate(db); !err.empty()) return err;
  }
  if (flipride::Autoplay::Enabled()) flipride::AutoplayReporter::Attach(db.Find<flipride::RunState>("RunState"));
  // The direct run was checked further up, but is installed only here, after the last step that
  // can return an error.
  flipride::InstallDirectRun(direct, db.Find<flipride::RunState>("RunState"));
  flipride::AppVersionChange::Initialize();
  // Loading starts last, so that the hooks and choices above are in place when the first scene
  // comes up. The watch goes out through the caller's pointer because it has to live on while
  // frames run.
  watch = std::make_unique<flipride::StartupWatch>(engine::SceneManager::LoadSceneAsync(kFirstScene));
  return {};
}

// Both branches follow the same order: engine, sound, LoadGame, screenshot, frames, exit code.
// They differ in the clock that drives the frames and in how things are taken down. A failure
// before the first frame answers 2 through FailStart.
int RunGame(const flipride::GameOptions& o, const fs::path& assets) {
  const int maxFrames = flipride::FrameBound(o);
  std::string shotError;
  if (o.headless) {
    engine::HeadlessEngine headless;
    const flipride::HeadlessDrawing drawing;
    if (!o.recordAudio.empty()) {
      std::string error;
      auto recorder = engine::FileAudioBackend::Open(o.recordAudio, &error);
      if (!recorder) return flipride::FailStart("game: --record-audio: " + error);
      // Set before LoadGame, so the recording covers the start of the game as well.
      engine::AudioSystem::SetBackend(std::move(recorder));
    }
    // Declared after the engine, so it is destroyed before it.
    std::unique_ptr<flipride::StartupWatch> watch;
    if (std::string err = LoadGame(o, assets, watch); !err.empty()) return flipride::FailStart(err);
    const auto shot = flipride::StartScreenshot(o, shotError);
    if (!shotError.empty()) return flipride::FailStart(shotError);
    // FrameBound answers 0 both for --frames 0 and for no --frames at all, and 0 means no limit.
    // Zero frames are therefore handled apart: the game is loaded and checked, then quits without
    // running.
    if (o.frames && *o.frames == 0) {
      engine::Engine::Quit();
    } else {
      headless.Run(maxFrames, flipride::SecondsBound(o).value_or(0.0));
    }
    const int code = flipride::FinishScreenshot(shot.get(), engine::Application::exitCode());
    // Closes a recording.
    engine::AudioSystem::SetBackend(nullptr);
    return code;
  }

  engine::SdlWindow window;
  if (std::string err = flipride::OpenGameWindow(window); !err.empty()) return flipride::FailStart(err);
  // Without a sound device the game plays on, silent. The device closes
  // before the window shuts SDL down, whichever way this function ends.
  struct SoundDevice {
    SoundDevice() {
      std::string error;
      // A device that cannot be opened is reported but does not change the exit code.
      if (auto device = engine::SdlAudioBackend::Open(&error)) {
        engine::AudioSystem::SetBackend(std::move(device));
      } else {
        std::cerr << "game: no sound: " << error << "\n";
      }
    }
    ~SoundDevice() { engine::AudioSystem::SetBackend(nullptr); }
  } sound;
  std::unique_ptr<flipride::StartupWatch> watch;
  if (std::string err = LoadGame(o, assets, watch); !err.empty()) return flipride::FailStart(err);
  auto shot = flipride::StartScreenshot(o, shotError);
  if (!shotError.empty()) return flipride::FailStart(shotError);
  if (o.frames && *o.frames == 0) {
    engine::Engine::Quit();
  } else {
    flipride::RunWindowed(maxFrames, flipride::SecondsBound(o));
  }
  // Read before the teardown, as the engine is reset below. The capture and the watch go first,
  // then the sound, and the window closes after the sound device. The destructor of sound later
  // clears the backend once more.
  const int code = flipride::FinishScreenshot(shot.get(), engine::Application::exitCode());
  shot.reset();
  watch.reset();
  engine::AudioSystem::SetBackend(nullptr);
  window.Close();
  engine::Engine::Reset();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Kept in a named variable because o refers into it for the rest of main.
  flipride::ParseResult parsed = flipride::ParseGameOptions(args);
  if (!parsed.error.empty()) return flipride::FailStart(parsed.error);
  const flipride::GameOptions& o = parsed.options;
  if (o.help) {
    std::cout << flipride::GameUsage();
    return 0;
  }
  // Comes before the commands and the game, which ask for the persistent data path further down.
  if (!o.dataDir.empty()) engine::Application::SetDataPathOverride(o.dataDir);

  if (o.command == "save") {
    const std::string dir = o.dataDir.empty() ? engine::Application::persistentDataPath() : o.dataDir;
    return flipride::RunSaveCommand(o.commandArgs, dir);
  }
  if (o.command == "chunks") {
    const std::string dir = o.dataDir.empty() ? engine::Application::persistentDataPath() : o.dataDir;
    return flipride::RunChunksCommand(o.commandArgs, dir);
  }
  if (o.command == "api-test") return flipride::RunApiTestCommand(o.commandArgs);
  if (o.command == "time") {
    // The code is held back so that Tasks can be shut down before main returns.
    int code = flipride::RunTimeCommand(o.commandArgs);
    engine::Tasks::Shutdown();
    return code;
  }

  // Without an asset folder on the command line, the one compiled in through the macro is used.
  const fs::path assets = o.assetsDir.empty() ? fs::path(FLIPRIDE_ASSETS_DIR) : fs::path(o.assetsDir);
  std::error_code ec;
  // With the error_code form, a path that cannot be examined counts as no folder instead of
  // throwing.
  if (!fs::is_directory(assets, ec))
    return flipride::FailStart("game: asset folder " + assets.string() + " does not exist");

  // Types are registered before RunGame or RunTrackRide loads assets, so that they are known when
  // the files are read.
  flipride::RegisterGameTypes(engine::TypeRegistry::Global());
  flipride::ConnectNeighbours();
  flipride::PlatformServices& platform = flipride::PlatformServices::Current();
  // A person at the window sees each ad; headless runs answer from the script.
  if (!o.headless) platform.ads().SetPresenter(std::make_shared<flipride::AdOverlayPresenter>());
  if (o.openedByNotification) platform.notifications()->SetOpeningNotificationId(*o.openedByNotification);
  // Has to be set before RunGame, because LoadGame reads it to decide whether to attach the
  // autoplay reporter.
  flipride::Autoplay::SetEnabled(o.autoplay);
  // False only for a headless run without autoplay; a windowed run and an autoplay run both get
  // true.
  flipride::SetConsentAsked(!o.headless || o.autoplay);
  flipride::Autoplay::SetMenuScripted(!o.uiScript.empty());
  // Endless runs (and bonus rides, which revive) end by a crash now and
  // then; a test track and a timed level are ridden through.
  // A game event's run decides once its kind is known.
  if (o.track.empty() && o.level.empty() && o.event.empty()) flipride::Autoplay::RideEndless();
  int code = o.track.empty() ? RunGame(o, assets) : flipride::RunTrackRide(o, assets);
  // Whatever code the run gave, the platform services are flushed first and Tasks is shut down
  // after them.
  flipride::PlatformServices::FlushAll();
  engine::Tasks::Shutdown();
  return code;
}
