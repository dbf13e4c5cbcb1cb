/*
 * Moves the game between the splash, menu and game scenes, hiding changes behind the transition
 * screen when there is one. Flags in the shared MenuState refuse overlapping loads, and callbacks
 * carry a change from one step to the next. A return to the menu is the longest chain: cover,
 * interstitial, save, menu load, game load on top, activation, uncover. Its load steps compare
 * their request id with loadingID_ and stop when a newer return has begun.
 */
#include "gameplay/boot/SceneSwitcher.h"

#include "core/lifecycle/Core.h"
#include "core/log/DevLog.h"
#include "core/util/AddressableCounter.h"
#include "engine/loop/Time.h"
#include "engine/object/Component.h"
#include "engine/routine/RoutineHost.h"
#include "gameplay/boot/ScreensPorts.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/modes/EndlessMode.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/PresentationPorts.h"
#include "gameplay/run/ports/TutorialsPorts.h"
#include "gameplay/worlds/WorldManager.h"

namespace flipride {

namespace {
void Invoke(const SceneSwitcher::Action& action) {
  if (action) action();
}
}  // namespace

SceneSwitcher::SceneSwitcher() { SetInstance(this); }

SceneSwitcher::~SceneSwitcher() = default;

// Without a configured menuState the flags live in ownState_, where holders of a MenuState asset
// will not see them.
MenuState& SceneSwitcher::State() { return menuState ? *menuState : ownState_; }

bool SceneSwitcher::IsFirstRunTutorialStarted() const {
  // The reference is typed as a plain asset, so the interface is found by a cast; an unset
  // reference or another asset type counts as not started.
  const auto* tutorial = dynamic_cast<const IFirstRunTutorial*>(firstRunTutorial.Get());
  return tutorial && tutorial->IsStarted();
}

engine::RoutineHandle SceneSwitcher::Run(engine::Routine routine) {
  ITransitionScreen* screen = Port<ITransitionScreen>::Current();
  engine::Component* runner = screen ? screen->RoutineRunner() : nullptr;
  // A missing or inactive runner falls back to the engine's own host, so a routine is still handed
  // on when no transition screen is registered.
  if (runner && runner->isActiveAndEnabled()) return runner->StartRoutine(std::move(routine));
  return engine::RoutineHost::Run(std::move(routine));
}

void SceneSwitcher::FadeIn(const TransitionSettings& settings, Action covered) {
  if (ITransitionScreen* screen = Port<ITransitionScreen>::Current()) {
    screen->FadeIn(settings, std::move(covered));
    return;
  }
  // Without a screen the callback runs inside this call, so a chain of loads still advances when
  // nothing can cover the view.
  Invoke(covered);
}

void SceneSwitcher::FadeOut(Action uncovered) {
  if (ITransitionScreen* screen = Port<ITransitionScreen>::Current()) {
    screen->FadeOut(std::move(uncovered));
    return;
  }
  Invoke(uncovered);
}

// ---- loads ----

void SceneSwitcher::FinishLoad(const Action& finish, const std::string& sceneName) {
  // The callback runs while isSceneTransitioning is still true, so a LoadSceneAsync made from it
  // would be refused.
  Invoke(finish);
  MenuState& state = State();
  state.currentScene = sceneName;
  state.isSceneTransitioning = false;
}

void SceneSwitcher::LoadSceneAsync(const std::string& sceneName, engine::LoadSceneMode mode, bool useTransition,
                                   Action transitionInCallback, Action sceneLoadedCallback, Action finishCallback) {
  MenuState& state = State();
  if (state.isSceneTransitioning) return;
  state.requestedScene = sceneName;
  // Raised before the fade begins, so a second request made while the view is still being covered
  // is refused.
  state.isSceneTransitioning = true;

  // Runs once the view is covered, or at once without a transition. It holds its own copies of the
  // name and callbacks because it can run after this call has returned.
  auto transitionIn = [this, sceneName, mode, useTransition, transitionInCallback, sceneLoadedCallback,
                       finishCallback] {
    Invoke(transitionInCallback);
    std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(sceneName, mode);
    if (!op) {
      // An unknown scene: the flags are released so that later changes are
      // not refused for ever.
      ZK::DevLog::LogError(CATEGORY, "Scene {0} could not be loaded", sceneName);
      State().isSceneTransitioning = false;
      if (useTransition) FadeOut();
      return;
    }
    if (useTransition) {
      // The covered path needs a routine because it goes on waiting after the load has ended; the
      // uncovered path needs only the completion listener.
      Run(AfterCoveredLoad(op, sceneLoadedCallback, finishCallback, sceneName));
    } else {
      op->AddCompletedListener([this, sceneLoadedCallback, finishCallback, sceneName](engine::AsyncOperation&) {
        Invoke(sceneLoadedCallback);
        FinishLoad(finishCallback, sceneName);
      });
    }
  };

  if (!useTransition) {
    transitionIn();
    return;
  }
  FadeIn(TransitionSettings{true, false, false, 0}, std::move(transitionIn));
}

engine::Routine SceneSwitcher::AfterCoveredLoad(std::shared_ptr<engine::AsyncOperation> op, Action sceneLoaded,
                                                Action finish, std::string sceneName) {
  while (!op->isDone()) co_await engine::NextFrame{};
  Invoke(sceneLoaded);
  FinishLoad(finish, sceneName);
  // The counter is read only after three frames, so that asset loads begun in the new scene's
  // first frames still hold the cover.
  for (int i = 0; i < 3; ++i) co_await engine::NextFrame{};
  while (!ZK::AddressableCounter::NoAddressableLoading()) co_await engine::NextFrame{};
  FadeOut();
}

// finishCallback runs only when an unload completes. Both null results drop it, so a caller cannot
// count on it for a scene that was not loaded.
std::shared_ptr<engine::AsyncOperation> SceneSwitcher::UnloadSceneAsync(const std::string& sceneName,
                                                                        Action finishCallback) {
  if (!engine::SceneManager::IsLoaded(sceneName)) return nullptr;
  std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::UnloadSceneAsync(sceneName);
  if (!op) return nullptr;
  op->AddCompletedListener([finishCallback](engine::AsyncOperation&) { Invoke(finishCallback); });
  return op;
}

void SceneSwitcher::ActivateMainGameScene() {
  const engine::Scene scene = engine::SceneManager::GetSceneByName(SCENE_NAME_MAIN_GAME);
  // Only a loaded scene can be made active; when MainGame is not there, the active scene stays as
  // it is.
  if (scene.IsValid() && scene.isLoaded()) engine::SceneManager::SetActiveScene(scene);
}

void SceneSwitcher::StartRun() {
  if (RunState* state = runState.Get()) state->StartRun();
}

// ---- boot ----

engine::Routine SceneSwitcher::UncoverWhenLoaded(Action uncovered) {
  while (!ZK::AddressableCounter::NoAddressableLoading()) co_await engine::NextFrame{};
  FadeOut(std::move(uncovered));
}

engine::Routine SceneSwitcher::LoadAppStart() {
  // A started first-run tutorial skips the menu: an endless mode is set and MainGame replaces the
  // splash through a single load.
  if (IsFirstRunTutorialStarted()) {
    if (RunState* state = runState.Get()) state->SetNewMode(std::make_shared<EndlessMode>(0));
    GoToGame(true);
    co_return;
  }
  // Stays true until the last fade-out reports back or the game load fails, so IsIdle remains
  // false after the menu's own load has cleared isSceneTransitioning.
  State().isMultiSceneLoading = true;
  LoadSceneAsync(SCENE_NAME_MENU, engine::LoadSceneMode::Additive, false, {}, [this] {
    // Goes to the engine directly: this runs as the menu's sceneLoaded step, with
    // isSceneTransitioning still set, so the switcher's own LoadSceneAsync would refuse.
    std::shared_ptr<engine::AsyncOperation> game =
        engine::SceneManager::LoadSceneAsync(SCENE_NAME_MAIN_GAME, engine::LoadSceneMode::Additive);
    if (!game) {
      ZK::DevLog::LogError(CATEGORY, "Scene {0} could not be loaded", SCENE_NAME_MAIN_GAME);
      State().isMultiSceneLoading = false;
      return;
    }
    game->AddCompletedListener([this](engine::AsyncOperation&) {
      ActivateMainGameScene();
      // The cover goes up only now, with both scenes loaded, to hide the removal of the splash
      // scene.
      FadeIn(TransitionSettings{false, false, false, 0}, [this] {
        Run(UncoverWhenLoaded([this] { State().isMultiSceneLoading = false; }));
        UnloadSceneAsync(SCENE_NAME_LOADING_SCREEN);
      });
    });
  });
  // The end of this routine does not mean that the menu is up; the loads go on through their
  // callbacks.
  co_await engine::NextFrame{};
}

// ---- into a run ----

void SceneSwitcher::StartMode(std::shared_ptr<BaseMode> mode) {
  // A second play press before the menu has gone would unload it twice.
  if (State().isSceneTransitioning || *runStartPending_) return;
  RunState* state = runState.Get();
  if (!state) {
    ZK::DevLog::LogError(CATEGORY, "No RunState is set on the SceneSwitcher");
    return;
  }
  // Modes are compared by identity, so a separate but equal mode counts as new. The reload
  // question comes after the change and is thus answered for the mode about to be played.
  if (mode != state->Mode()) state->SetNewMode(std::move(mode));
  GoToGame(state->ModeRequiresSceneReload());
}

// The guard keeps the flag set until the routine ends or its frame is destroyed, so StartMode
// refuses presses during both the delay and the unload. It shares ownership of the flag, so
// clearing it stays valid even if the switcher has gone first.
engine::Routine SceneSwitcher::UnloadMenuAfterDelay(float delay) {
  struct Pending {
    std::shared_ptr<bool> flag;
    explicit Pending(std::shared_ptr<bool> f) : flag(std::move(f)) { *flag = true; }
    ~Pending() { *flag = false; }
  } pending(runStartPending_);
  co_await engine::WaitForSeconds{delay};
  // The run starts from the unload's completion, so it begins only once the menu scene is gone.
  const std::shared_ptr<engine::AsyncOperation> unload = UnloadSceneAsync(SCENE_NAME_MENU, [this] { StartRun(); });
  while (unload && !unload->isDone()) co_await engine::NextFrame{};
}

void SceneSwitcher::GoToGame(bool reloadGameScene) {
  if (IShopAnalytics* shop = Port<IShopAnalytics>::Current()) shop->SendEvents();
  if (reloadGameScene) {
    LoadSceneAsync(
        SCENE_NAME_MAIN_GAME, engine::LoadSceneMode::Single, true, {}, [this] { ActivateMainGameScene(); },
        [this] { StartRun(); });
    return;
  }
  // Without a reload MainGame already lies under the menu, so it is made active and only the menu
  // is removed.
  ActivateMainGameScene();
  Run(UnloadMenuAfterDelay(menuUnloadDelayWhenGameStartedFromMenu));
}

void SceneSwitcher::ReloadGameScene() {
  if (State().isSceneTransitioning) return;
  // StartRun is passed as the sceneLoaded step, so it runs before isSceneTransitioning is cleared
  // and before the cover comes off.
  LoadSceneAsync(SCENE_NAME_MAIN_GAME, engine::LoadSceneMode::Single, true, {}, [this] { StartRun(); });
}

void SceneSwitcher::AdditiveLoadGameScene() {
  // isMultiSceneLoading means that a menu load is already adding MainGame; loading it here as well
  // would give the scene twice.
  if (State().isMultiSceneLoading || engine::SceneManager::IsLoaded(SCENE_NAME_MAIN_GAME)) return;
  LoadSceneAsync(
      SCENE_NAME_MAIN_GAME, engine::LoadSceneMode::Additive, false, {}, [this] { ActivateMainGameScene(); },
      [this] { FadeOut(); });
}

// ---- back to the menu ----

void SceneSwitcher::ReturnToMainMenu() {
  if (State().isSceneTransitioning) return;
  GoToMenu(true, false, -1);
}

void SceneSwitcher::ReloadWorldChange(std::int32_t worldIndex) {
  if (State().isSceneTransitioning) return;
  GoToMenu(false, true, worldIndex);
}

void SceneSwitcher::GoToMenu(bool showLogo, bool skipInterstitial, std::int32_t worldIndex) {
  if (IGameMusic* music = Port<IGameMusic>::Current()) music->PlayMenuMusic(false);
  // A new id makes an older return stop at its next check: once this gives 5, steps still holding
  // 4 do nothing more.
  const std::int32_t requestId = ++loadingID_;
  IInterstitials* ads = Port<IInterstitials>::Current();
  TransitionSettings settings;
  settings.showLogo = showLogo && !(ads && ads->ShouldShow());
  settings.instant = false;
  // -1 stands for no world change, as ReturnToMainMenu passes it; ReloadWorldChange(2) shows the
  // navigation with world 2 as its target.
  settings.showWorldNav = worldIndex != -1;
  settings.targetWorld = worldIndex;
  FadeIn(settings, [this, settings, requestId, skipInterstitial] {
    if (settings.showWorldNav) {
      WorldManager* worlds = WorldManager::Instance();
      // Changed before the menu load, so the menu comes up with the new world current. A locked
      // world leaves the current one as it was.
      if (worlds && worlds->IsWorldUnlocked(settings.targetWorld)) worlds->SetCurrentWorld(settings.targetWorld);
    }
    Run(InterstitialStep(requestId, skipInterstitial));
  });
}

engine::Routine SceneSwitcher::InterstitialStep(std::int32_t requestId, bool skipInterstitial) {
  if (!skipInterstitial) {
    if (IInterstitials* ads = Port<IInterstitials>::Current()) {
      // Shared with the callback, because an answer may come after the timeout, when this
      // routine's locals are gone.
      auto answered = std::make_shared<bool>(false);
      ads->Show("", [answered](bool) { *answered = true; });
      // Real time is used so that a paused or slowed game clock cannot stretch the wait.
      const double deadline = engine::Time::realtimeSinceStartupAsDouble() + INTERSTITIAL_TIMEOUT;
      while (!*answered) {
        if (engine::Time::realtimeSinceStartupAsDouble() >= deadline) {
          ZK::DevLog::LogError(CATEGORY, "The interstitial did not close within {0} s; going on as not shown",
                               INTERSTITIAL_TIMEOUT);
          break;
        }
        co_await engine::NextFrame{};
      }
    }
  }
  MenuStep(requestId);
}

void SceneSwitcher::MenuStep(std::int32_t requestId) {
  if (requestId != loadingID_) return;
  if (ZK::Core* core = ZK::Core::Instance()) core->Save();
  // No transition is asked for because GoToMenu has already raised the cover, which
  // ActivateWhenLoaded takes off. The flag is set in the first callback, so a refused load leaves
  // it untouched.
  LoadSceneAsync(
      SCENE_NAME_MENU, engine::LoadSceneMode::Single, false, [this] { State().isMultiSceneLoading = true; },
      [this, requestId] { GameStep(requestId); });
  if (WorldManager* worlds = WorldManager::Instance()) {
    const std::int32_t current = worlds->CurrentWorldIndex();
    if (worlds->IsWorldUnlocked(current)) worlds->SetUnlockedWorldSelected(current);
  }
}

void SceneSwitcher::GameStep(std::int32_t requestId) {
  if (requestId != loadingID_) return;
  // Cleared before MainGame starts loading, so the new scene's objects do not start on the
  // previous run's state.
  if (RunState* state = runState.Get()) state->CleanUpPreviousRun();
  std::shared_ptr<engine::AsyncOperation> game =
      engine::SceneManager::LoadSceneAsync(SCENE_NAME_MAIN_GAME, engine::LoadSceneMode::Additive);
  if (!game) {
    ZK::DevLog::LogError(CATEGORY, "Scene {0} could not be loaded", SCENE_NAME_MAIN_GAME);
    State().isMultiSceneLoading = false;
    FadeOut();
    return;
  }
  // Weak: the operation keeps its listeners, and a game that quits before
  // the load ends must not find the two keeping each other.
  std::weak_ptr<engine::AsyncOperation> load = game;
  game->AddCompletedListener([this, requestId, load](engine::AsyncOperation&) {
    if (std::shared_ptr<engine::AsyncOperation> op = load.lock()) Run(ActivateWhenLoaded(requestId, std::move(op)));
  });
}

engine::Routine SceneSwitcher::ActivateWhenLoaded(std::int32_t requestId, std::shared_ptr<engine::AsyncOperation> op) {
  if (requestId != loadingID_) co_return;
  while (!op->isDone()) co_await engine::NextFrame{};
  ActivateMainGameScene();
  // Dropped with MainGame active but the cover still up, unlike LoadAppStart, which waits until
  // the view is uncovered.
  State().isMultiSceneLoading = false;
  for (int i = 0; i < 3; ++i) co_await engine::NextFrame{};
  while (!ZK::AddressableCounter::NoAddressableLoading()) co_await engine::NextFrame{};
  FadeOut();
}

}  // namespace flipride
