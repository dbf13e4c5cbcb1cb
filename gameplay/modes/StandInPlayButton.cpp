#include "gameplay/modes/StandInPlayButton.h"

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
  WorldManager* worlds = WorldManager::Instance();
  switcher->StartMode(std::make_shared<EndlessMode>(worlds ? worlds->CurrentWorldIndex() : 0));
}

void StandInPlayButton::Start() {
  if (Autoplay::Enabled()) pressAt_ = engine::Time::time() + autoPressDelay;
}

void StandInPlayButton::Update() {
  if (pressAt_ < 0.0f || engine::Time::time() < pressAt_) return;
  SceneSwitcher* switcher = sceneSwitcher.Get();
  // The menu counts as up once the scene flow is idle.
  if (!switcher || switcher->State().isSceneTransitioning || switcher->State().isMultiSceneLoading) return;
  pressAt_ = -1.0f;
  Press();
}

}  // namespace flipride
