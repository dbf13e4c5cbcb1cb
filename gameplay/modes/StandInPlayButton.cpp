#include "gameplay/modes/StandInPlayButton.h"

#include "engine/input/TouchInput.h"
#include "engine/loop/Time.h"
#include "gameplay/boot/Autoplay.h"
#include "gameplay/boot/SceneSwitcher.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/modes/EndlessMode.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/PresentationPorts.h"
#include "gameplay/worlds/WorldManager.h"

namespace flipride {

void StandInPlayButton::Press() {
  SceneSwitcher* switcher = sceneSwitcher.Get();
  if (!switcher) return;
  WorldManager* worlds = WorldManager::Instance();
  switcher->StartMode(std::make_shared<EndlessMode>(worlds ? worlds->CurrentWorldIndex() : 0));
}

void StandInPlayButton::Start() {
  // The main menu is up: its music plays (the first time, and after a run).
  if (IGameMusic* music = Port<IGameMusic>::Current()) music->PlayMenuMusic(false);
  if (Autoplay::Enabled()) pressAt_ = engine::Time::time() + autoPressDelay;
}

bool StandInPlayButton::MenuIsUp() {
  SceneSwitcher* switcher = sceneSwitcher.Get();
  // The menu counts as up once the scene flow is idle.
  return switcher && !switcher->State().isSceneTransitioning && !switcher->State().isMultiSceneLoading;
}

void StandInPlayButton::Update() {
  // A person's press anywhere on the menu is the play button's.
  if (pressAt_ < 0.0f) {
    if (engine::TouchInput::GetFingerDown() && MenuIsUp()) Press();
    return;
  }
  if (engine::Time::time() < pressAt_ || !MenuIsUp()) return;
  pressAt_ = -1.0f;
  Press();
}

}  // namespace flipride
