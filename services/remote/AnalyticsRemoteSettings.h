#pragma once

#include "core/events/EventAction.h"
#include "core/remote/IRemoteConfigListener.h"
#include "core/remote/SingletonStableAsset.h"
#include "services/remote/AnalyticsRemoteData.h"

namespace flipride {

// The shared holder of the versioned remote values: told by the remote
// settings when they hold data, it rebuilds its lookup and raises
// onSettingsUpdated.
class AnalyticsRemoteSettings
    : public ZK::RemoteSettings::SingletonStableAsset<AnalyticsRemoteSettings, AnalyticsRemoteData>,
      public ZK::RemoteSettings::IRemoteConfigListener {
 public:
  ZK::EventAction onSettingsUpdated;

  template <class V>
  void Fields(V& v) {
    SingletonStableAsset::Fields(v);
  }

  // The shared instance's data; null before an instance was initialised.
  static AnalyticsRemoteData* Settings();

  void OnSettingsAvailable(ZK::RemoteSettings::IRemoteSettingsController& controller) override;

 protected:
  void OnInitialize() override {}
};

}  // namespace flipride
