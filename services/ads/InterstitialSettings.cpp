/*
 * Decides whether enough runs or enough time have passed for another interstitial, using a local
 * pair of thresholds or a remote pair that replaces it. InitSettings subscribes to updates and
 * then reads once. From there the first read and each later update take the same path,
 * OnSettingsAvailable to TakeRemoteText, which fills the remote fields. isRemoteConfigured selects
 * the pair for both getters, and PassCriteria sees the thresholds only through them.
 */
#include "services/ads/InterstitialSettings.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/log/DevLog.h"
#include "engine/math/Mathf.h"
#include "services/ads/InterstitialManager.h"

namespace flipride {

namespace {

// A member as an integer; a missing one reads as 0. False when it is there
// but no integer.
bool ReadInteger(const nlohmann::json& object, const char* name, std::int64_t& out) {
  const auto it = object.find(name);
  if (it == object.end()) {
    out = 0;
    return true;
  }
  if (!it->is_number_integer()) return false;
  out = it->get<std::int64_t>();
  // The limits keep the caller's cast to 32 bits exact: 3000000000 is refused, 30 passes.
  return out >= INT32_MIN && out <= INT32_MAX;
}

}  // namespace

InterstitialSettings::~InterstitialSettings() {
  if (AnalyticsRemoteSettings* source = subscribed_.Get())
    source->onSettingsUpdated.RemoveListener({this, &InterstitialSettings::WaitForRemoteSettings});
}

AnalyticsRemoteSettings* InterstitialSettings::RemoteSource() const {
  if (AnalyticsRemoteSettings* own = remoteSettings.Get()) return own;
  return AnalyticsRemoteSettings::Instance();
}

void InterstitialSettings::InitSettings() {
  // A repeated call with the same source skips this block, so the listener is added once. A
  // changed source is unsubscribed before the new one is followed.
  if (AnalyticsRemoteSettings* source = remoteSettings.Get(); source && source != subscribed_.Get()) {
    if (AnalyticsRemoteSettings* previous = subscribed_.Get())
      previous->onSettingsUpdated.RemoveListener({this, &InterstitialSettings::WaitForRemoteSettings});
    source->onSettingsUpdated.AddListener({this, &InterstitialSettings::WaitForRemoteSettings});
    subscribed_ = source;
  }
  OnSettingsAvailable();
}

void InterstitialSettings::OnSettingsAvailable() {
  ZK::DevLog::Log(InterstitialRemoteCategory, "Remote Settings Available");
  AnalyticsRemoteSettings* source = RemoteSource();
  if (!source) return;
  const std::optional<VersionedRemoteData> entry = source->Data().TryGetData(remoteDataKey, REMOTE_VERSION);
  if (!entry) return;
  if (!TakeRemoteText(entry->Data())) return;
  ZK::DevLog::Log(InterstitialRemoteCategory, "Print Out My Settings");
  ZK::DevLog::Log(InterstitialRemoteCategory, "{0} - {1}", RunCount(), AdTimerInSeconds());
}

bool InterstitialSettings::TakeRemoteText(const std::string& text) {
  // With exceptions turned off, malformed text gives a discarded value. That is neither null nor
  // an object, so it reaches the error branch below.
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  // The JSON literal null counts as no value at all.
  if (parsed.is_null()) return false;
  std::int64_t run = 0, time = 0;
  if (!parsed.is_object() || !ReadInteger(parsed, "Run", run) || !ReadInteger(parsed, "Time", time)) {
    ZK::DevLog::LogError(InterstitialRemoteCategory, "Ignored remote {0}: not an object of integers: {1}",
                         remoteDataKey, text);
    return false;
  }
  // The pair is replaced as a whole: {"Run": 5} gives 5 runs and 0 seconds, and the local timer is
  // not mixed in.
  isRemoteConfigured = true;
  remoteRunCount = static_cast<std::int32_t>(run);
  remoteAdTimer = static_cast<float>(time);
  // All zero means "use the local settings".
  if (remoteRunCount == 0 && engine::Mathf::Approximately(remoteAdTimer, 0.0f)) isRemoteConfigured = false;
  return true;
}

bool InterstitialSettings::PassCriteria(const InterstitialManager& manager) const {
  const std::int32_t runs = RunCount();
  const float seconds = AdTimerInSeconds();
  // Either rule is enough. With 3 runs and 0 seconds the third run passes and time is ignored;
  // with 0 runs and 30 seconds it takes more than 30 seconds, as exactly 30 fails.
  if (runs > 0 && manager.RunsSinceLastAd() >= runs) return true;
  return seconds > 0.0f && manager.SpanSinceLastAd().TotalSeconds() > static_cast<double>(seconds);
}

}  // namespace flipride
