#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/util/SingletonInstance.h"
#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/boot/MenuState.h"
#include "gameplay/boot/TransitionSettings.h"

namespace engine {
class Component;
}

namespace flipride {

class BaseMode;
class ITransitionScreen;
class RunState;

// Owns every change between the scene arrangements: the first load after
// boot, menu to run, run to menu (with interstitial and save), the reload
// after a world change and the game-scene restart. Its routines run on the
// persistent transition screen so they outlive the scenes they unload.
// The asset created last is Instance.
class SceneSwitcher : public engine::Asset, public ZK::SingletonInstance<SceneSwitcher> {
 public:
  static constexpr const char* SCENE_NAME_LOADING_SCREEN = "MarmoSplash";
  static constexpr const char* SCENE_NAME_MENU = "Menu";
  static constexpr const char* SCENE_NAME_MAIN_GAME = "MainGame";
  static constexpr const char* CATEGORY = "SceneSwitcher";
  // The return to the menu stops waiting for an interstitial after this
  // much real time, as if none had been shown.
  static constexpr float INTERSTITIAL_TIMEOUT = 10.0f;

  static std::array<std::string_view, 3> DefinedSceneNames() {
    return {SCENE_NAME_LOADING_SCREEN, SCENE_NAME_MENU, SCENE_NAME_MAIN_GAME};
  }

  engine::Ref<flipride::MenuState> menuState;
  // The first-run tutorial (an asset implementing IFirstRunTutorial).
  engine::Ref<engine::Asset> firstRunTutorial;
  engine::Ref<flipride::RunState> runState;
  float menuUnloadDelayWhenGameStartedFromMenu = 0.5f;

  template <class V>
  void Fields(V& v) {
    v("menuState", menuState);
    v("firstRunTutorial", firstRunTutorial);
    v("runState", runState);
    v("menuUnloadDelayWhenGameStartedFromMenu", menuUnloadDelayWhenGameStartedFromMenu,
      engine::FieldFlags::NonNegative);
  }

  SceneSwitcher();
  ~SceneSwitcher() override;

  using Action = std::function<void()>;

  engine::Routine LoadAppStart();
  void StartMode(std::shared_ptr<BaseMode> mode);
  void GoToGame(bool reloadGameScene);
  void ReturnToMainMenu();
  void ReloadWorldChange(std::int32_t worldIndex);
  void ReloadGameScene();
  void GoToMenu(bool showLogo, bool skipInterstitial, std::int32_t worldIndex);
  void LoadSceneAsync(const std::string& sceneName, engine::LoadSceneMode mode, bool useTransition,
                      Action transitionInCallback = {}, Action sceneLoadedCallback = {}, Action finishCallback = {});
  // Answers the unload under way, or nothing when the scene was not loaded.
  std::shared_ptr<engine::AsyncOperation> UnloadSceneAsync(const std::string& sceneName, Action finishCallback = {});
  void AdditiveLoadGameScene();
  void ActivateMainGameScene();
  void StartRun();

  std::int32_t loadingID() const { return loadingID_; }
  // The configured menu state, else one of its own.
  flipride::MenuState& State();
  // No transition and no scene load under way: the menu is up and takes presses.
  bool IsIdle() { return !State().isSceneTransitioning && !State().isMultiSceneLoading; }

 private:
  engine::RoutineHandle Run(engine::Routine routine);
  void FadeIn(const TransitionSettings& settings, Action covered);
  void FadeOut(Action uncovered = {});
  engine::Routine AfterCoveredLoad(std::shared_ptr<engine::AsyncOperation> op, Action sceneLoaded, Action finish,
                                   std::string sceneName);
  void FinishLoad(const Action& finish, const std::string& sceneName);
  engine::Routine UncoverWhenLoaded(Action uncovered);
  engine::Routine UnloadMenuAfterDelay(float delay);
  engine::Routine InterstitialStep(std::int32_t requestId, bool skipInterstitial);
  void MenuStep(std::int32_t requestId);
  void GameStep(std::int32_t requestId);
  engine::Routine ActivateWhenLoaded(std::int32_t requestId, std::shared_ptr<engine::AsyncOperation> op);
  bool IsFirstRunTutorialStarted() const;

  std::int32_t loadingID_ = 0;
  // Set while the waiting run's start waits for the menu to go; shared with
  // that routine so it can be released whichever ends first.
  std::shared_ptr<bool> runStartPending_ = std::make_shared<bool>(false);
  flipride::MenuState ownState_;
};

}  // namespace flipride
