#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/events/EventAction.h"
#include "core/remote/RemoteSettingsStatus.h"
#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"

namespace ZK::RemoteSettings {

class BaseRemoteSettingsController;
class IRemoteConfigListener;
template <class... TSettingsController>
class RemoteSettingsCore;

// Settings of the remote-settings fetch and the listener assets that hear
// the data. Once the core is initialised it finds the remote-settings
// service, subscribes to its controller and informs the listeners whenever
// data is there.
class BaseRemoteSettingsOptions : public engine::Asset {
 public:
  static constexpr std::string_view LOG_CATEGORY = "RemoteSettings";

  BaseRemoteSettingsOptions() = default;
  ~BaseRemoteSettingsOptions() override;

  // Time-out of one fetch attempt, in seconds.
  std::int32_t timeoutInSeconds = 5;
  // Time-outs tolerated before the fetch fails.
  float allowedTimeoutAttempts = 0.0f;
  bool autoFetch = false;
  bool fetchOnlyOnce = true;
  std::vector<engine::Ref<engine::Asset>> remoteConfigAssets;

  std::vector<IRemoteConfigListener*> remoteConfigListeners;
  EventAction OnRemoteData;
  RemoteSettingsCore<>* remoteSettingsCore = nullptr;
  BaseRemoteSettingsController* settingsController = nullptr;

  template <class V>
  void Fields(V& v) {
    engine::Asset::Fields(v);
    v("timeoutInSeconds", timeoutInSeconds, engine::FieldFlags::NonNegative);
    v("allowedTimeoutAttempts", allowedTimeoutAttempts, engine::FieldFlags::NonNegative);
    v("autoFetch", autoFetch);
    v("fetchOnlyOnce", fetchOnlyOnce);
    v("remoteConfigAssets", remoteConfigAssets);
  }

  // Called by the concrete controller when it is made.
  void Initialize();
  bool AutoFetch() const { return autoFetch; }
  bool FetchOnlyOnce() const { return fetchOnlyOnce; }

  // The controller's side of the link: a restarted controller has dropped
  // its subscriptions; one going away must not be called any more.
  void OnControllerRestarted(BaseRemoteSettingsController& controller);
  void ForgetController(const BaseRemoteSettingsController* controller);

 private:
  void OnCoreInitialized();
  void Parse();
  void RequestFailed(FailureReason reason);
  void SubscribeTo(BaseRemoteSettingsController& controller);

  bool waitingForCore_ = false;
};

}  // namespace ZK::RemoteSettings
