/*
 * Walks from the settings root through the endless settings to their save handler and its scores,
 * giving null as soon as one link is absent, so callers check a single pointer.
 */
#include "services/menu/CurrentHighScores.h"

#include "core/collections/SettingsContainer.h"
#include "gameplay/modes/EndlessModeSaveDataHandler.h"
#include "gameplay/modes/EndlessModeSettings.h"

namespace flipride {

HighScores* CurrentWorldHighScores() {
  const ZK::SettingsContainer* settings = ZK::SettingsContainer::Instance();
  const auto* endless = settings ? ZK::SettingsContainer::Get<EndlessModeSettings>(settings->endlessSettings) : nullptr;
  EndlessModeSaveDataHandler* handler = endless ? endless->EndlessSaveDataHandler() : nullptr;
  return handler ? handler->CurrentWorldHighScores() : nullptr;
}

}  // namespace flipride
