/*
 * Looks the shared settings up afresh on each call, trying the settings root first and the loaded
 * singleton second.
 */
#include "gameplay/track/RoadPieceSettings.h"

#include "core/collections/SettingsContainer.h"

namespace flipride {

const RoadPieceSettings* RoadPieceSettings::Current() {
  if (const ZK::SettingsContainer* root = ZK::SettingsContainer::Instance()) {
    if (auto* settings = ZK::SettingsContainer::Get<RoadPieceSettings>(root->roadPieceSettings)) return settings;
  }
  return Instance();
}

const GlassRoadSettings& RoadPieceSettings::Glass() {
  // Static, so the returned reference stays valid after the call.
  static const GlassRoadSettings defaults;
  const RoadPieceSettings* settings = Current();
  return settings != nullptr ? settings->glassRoadSettings : defaults;
}

}  // namespace flipride
