#pragma once

#include <cstdint>
#include <string>

#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "services/remote/AnalyticsRemoteSettings.h"

namespace flipride {

class InterstitialManager;

// The thresholds of interstitial pacing: local ones, which the remote
// value "AdPressure" (version 1, {"Run": n, "Time": s}) replaces while it
// gives a non-zero pair.
class InterstitialSettings : public engine::Asset {
 public:
  static constexpr const char* InterstitialRemoteCategory = "IntAdRemote";
  static constexpr std::int32_t REMOTE_VERSION = 1;

  std::string remoteDataKey = "AdPressure";
  // Runs needed between interstitials; 0 or less: no run rule.
  std::int32_t runCount = 3;
  // Seconds needed since the last ad; 0 or less: no time rule.
  float adTimerInSeconds = 0.0f;
  engine::Ref<AnalyticsRemoteSettings> remoteSettings;
  std::int32_t remoteRunCount = 0;
  float remoteAdTimer = 0.0f;
  bool isRemoteConfigured = false;

  template <class V>
  void Fields(V& v) {
    v("remoteDataKey", remoteDataKey);
    v("runCount", runCount);
    v("adTimerInSeconds", adTimerInSeconds);
    v("remoteSettings", remoteSettings);
    v("remoteRunCount", remoteRunCount, engine::FieldFlags::NoConfig);
    v("remoteAdTimer", remoteAdTimer, engine::FieldFlags::NoConfig);
    v("isRemoteConfigured", isRemoteConfigured, engine::FieldFlags::NoConfig);
  }

  ~InterstitialSettings() override;

  std::int32_t RunCount() const { return isRemoteConfigured ? remoteRunCount : runCount; }
  float AdTimerInSeconds() const { return isRemoteConfigured ? remoteAdTimer : adTimerInSeconds; }

  // Follows the remote settings' updates and reads the remote value once.
  void InitSettings();
  // Takes the remote value when there is one. A text that is not a JSON
  // object of integers is logged and ignored: what was in force stays.
  void OnSettingsAvailable();
  void WaitForRemoteSettings() { OnSettingsAvailable(); }
  bool PassCriteria(const InterstitialManager& manager) const;

 private:
  AnalyticsRemoteSettings* RemoteSource() const;
  bool TakeRemoteText(const std::string& text);

  // Weak: the remote settings may go first.
  engine::Ref<AnalyticsRemoteSettings> subscribed_;
};

}  // namespace flipride
