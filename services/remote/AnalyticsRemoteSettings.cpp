/*
 * Passes arriving remote settings on to the shared data and then to its listeners.
 */
#include "services/remote/AnalyticsRemoteSettings.h"

#include "core/remote/BaseRemoteSettingsController.h"

namespace flipride {

AnalyticsRemoteData* AnalyticsRemoteSettings::Settings() {
  AnalyticsRemoteSettings* shared = Instance();
  return shared ? &shared->Data() : nullptr;
}

void AnalyticsRemoteSettings::OnSettingsAvailable(ZK::RemoteSettings::IRemoteSettingsController& controller) {
  if (const auto* base = dynamic_cast<const ZK::RemoteSettings::BaseRemoteSettingsController*>(&controller))
    Data().ReceiveRemoteData(*base);
  // Raised after the rebuild, so listeners that look values up find the new ones.
  onSettingsUpdated.Raise();
}

}  // namespace flipride
