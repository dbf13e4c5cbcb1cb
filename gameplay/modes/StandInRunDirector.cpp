/*
 * Prepares a run in the game scene and leads out of it once it has finished. Initialize registers
 * this object with the run state and listens for the end of the run, Start supplies a mode if none
 * is active, and OnGameOver launches the delayed scene change. OnDestroy takes the registration
 * back.
 */
#include "gameplay/modes/StandInRunDirector.h"

#include "gameplay/boot/SceneSwitcher.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/modes/EndlessModeFactory.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/TutorialsPorts.h"
#include "gameplay/worlds/WorldManager.h"

namespace flipride {

void StandInRunDirector::Initialize() {
  RunState* state = runState.Get();
  if (!state) return;
  state->runFinished.AddListener({this, &StandInRunDirector::OnGameOver});
  state->Initialize(this);
  if (RunTimer* timer = state->RunTimer()) timer->Initialize();
  // Set only after the whole registration, so without a run state OnDestroy has nothing to undo.
  initialized_ = true;
}

void StandInRunDirector::Start() {
  RunState* state = runState.Get();
  if (!state || !state->RunStartState()) return;
  // A mode that is already active is kept; the endless mode is only the fallback.
  if (!state->RunStartState()->HasActiveMode()) {
    WorldManager* worlds = WorldManager::Instance();
    state->SetNewMode(EndlessModeFactory::Create(worlds ? worlds->CurrentWorldIndex() : 0));
  }
}

void StandInRunDirector::OnDestroy() {
  if (!initialized_) return;
  if (RunState* state = runState.Get()) {
    state->runFinished.RemoveListener({this, &StandInRunDirector::OnGameOver});
    // Cleared only while this object is still the registered manager, so another one's
    // registration survives.
    if (state->GameManager() == this) state->Initialize(nullptr);
    if (RunTimer* timer = state->RunTimer()) timer->DeInitialize();
  }
  initialized_ = false;
}

void StandInRunDirector::OnGameOver() { StartRoutine(GameOver()); }

engine::Routine StandInRunDirector::GameOver() {
  co_await engine::WaitForSeconds{gameOverScreenDelay};
  SceneSwitcher* switcher = sceneSwitcher.Get();
  if (!switcher) co_return;
  // Null for an empty reference as well as for an asset of another type; both lead to the menu.
  const auto* tutorial = dynamic_cast<const IFirstRunTutorial*>(firstRunTutorial.Get());
  RunState* state = runState.Get();
  // Read after the wait, so the choice follows the run state as it is then.
  const bool endless = state && state->RunStartState() && state->RunStartState()->RunMode() == RunMode::Endless;
  if (endless && tutorial && tutorial->IsStarted()) {
    switcher->ReloadGameScene();
  } else {
    switcher->ReturnToMainMenu();
  }
}

}  // namespace flipride
