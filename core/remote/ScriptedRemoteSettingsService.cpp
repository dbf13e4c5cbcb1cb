/*
 * Builds the scripted controller from the service's fields and forwards disable and restart to it
 * once it exists.
 */
#include "core/remote/ScriptedRemoteSettingsService.h"

#include <memory>

namespace ZK::RemoteSettings {

void ScriptedRemoteSettingsService::Initialize() {
  auto controller = std::make_unique<ScriptedRemoteSettingsController>(options.Get());
  if (hasConfig) controller->SetConfig(config);
  controller->reportOnInitialize = reportOnInitialize;
  ScriptedRemoteSettingsController* made = controller.get();
  // The move empties the local pointer, hence made. The controller is stored before it
  // initialises, so BaseRemoteSettings() already finds it during its start-up report.
  SetBaseRemoteSettings(std::move(controller));
  made->Initialize();
  RemoteSettingsCore<ScriptedRemoteSettingsController>::Initialize();
}

void ScriptedRemoteSettingsService::Disable() {
  if (remoteSettings) remoteSettings->Disable();
  RemoteSettingsCore<ScriptedRemoteSettingsController>::Disable();
}

void ScriptedRemoteSettingsService::Restart() {
  if (remoteSettings) remoteSettings->Restart();
}

}  // namespace ZK::RemoteSettings
