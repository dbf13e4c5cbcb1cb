#include "gameplay/modes/StandInPlayButton.h"

#include <utility>

#include "engine/input/TouchInput.h"
#include "engine/loop/Time.h"
#include "gameplay/boot/Autoplay.h"
#include "gameplay/boot/SceneSwitcher.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/modes/EndlessMode.h"
#include "gameplay/worlds/WorldManager.h"

namespace flipride {

void StandInPlayButton::Press() {
  SceneSwitcher* switcher = sceneSwitcher.Get();
  if (!switcher) return;
  if (nextRun_) {
    const RunStart start = std::exchange(nextRun_, RunStart{});
    start(*switcher);
    return;
  }
  WorldManager* worlds = WorldManager::Instance();
  switcher->StartMode(std::make_shared<EndlessMode>(worlds ? worlds->CurrentWorldIndex() : 0));
}

void StandInPlayButton::Start() {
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
