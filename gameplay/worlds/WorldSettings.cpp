/*
 * Answers whether a world still waits for its unlock tutorial, and finds the current world's
 * settings and visuals through the settings container.
 */
#include "gameplay/worlds/WorldSettings.h"

#include "gameplay/run/ports/TutorialsPorts.h"

namespace flipride {

bool WorldSettings::IsWaitingForUnlockTutorial() const {
  // The cast gives null for an unset reference and for an asset that does not implement
  // ITutorialProgress; neither keeps the world waiting.
  const auto* tutorial = dynamic_cast<const ITutorialProgress*>(worldUnlockTutorial.Get());
  return tutorial && !tutorial->IsFinished();
}

}  // namespace flipride

#include "core/collections/SettingsContainer.h"

namespace flipride {

WorldSettings* CurrentWorldSettings() {
  ZK::SettingsContainer* settings = ZK::SettingsContainer::Instance();
  return settings ? settings->CurrentWorldSettingsAs<WorldSettings>() : nullptr;
}

ModeVisualSettings* WorldVisualSettings() {
  WorldSettings* world = CurrentWorldSettings();
  return world ? world->visualSettings.Get() : nullptr;
}

}  // namespace flipride
