#pragma once

namespace ZK::RemoteSettings {

class IRemoteSettingsController;

// Told when the remote settings hold data (at once on subscribing, when they
// already do).
class IRemoteConfigListener {
 public:
  virtual ~IRemoteConfigListener() = default;
  virtual void OnSettingsAvailable(IRemoteSettingsController& controller) = 0;
};

}  // namespace ZK::RemoteSettings
