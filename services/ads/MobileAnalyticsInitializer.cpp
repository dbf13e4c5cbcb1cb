/*
 * Checks the analytics dependencies asynchronously and, once they are available, sets collection
 * from the consent answer and starts forwarding ad revenue. Initialize leads to
 * DependenciesChecked, which stores app and registers one revenue listener per ad format; each
 * revenue callback then goes through HandleRevenue. OnDestroy takes those listeners off again.
 */
#include "services/ads/MobileAnalyticsInitializer.h"

#include "core/log/DevLog.h"
#include "services/platform/PlatformServices.h"

namespace flipride {

void MobileAnalyticsInitializer::Initialize() {
  // The weak copy of alive_ expires with this object, so an answer that comes later is dropped
  // before this is used.
  PlatformServices::Current().mobile().CheckAndFixDependenciesAsync(
      [this, alive = std::weak_ptr<int>(alive_)](DependencyStatus status) {
        if (!alive.expired()) DependenciesChecked(status);
      });
}

void MobileAnalyticsInitializer::DependenciesChecked(DependencyStatus status) {
  if (status != DependencyStatus::Available) {
    ZK::DevLog::LogError(CATEGORY, "Could not resolve all mobile analytics dependencies: {0}",
                         engine::EnumToName(status));
    return;
  }
  PlatformServices& platform = PlatformServices::Current();
  app = &platform.mobile();
  ZK::DevLog::Log(CATEGORY, "Mobile analytics ready");
  app->SetAnalyticsCollectionEnabled(platform.ads().GdprConsent());
  // exchange returns the former value: the first successful check sees false and goes on, a second
  // sees true and stops. Consent is applied again each time, but listeners are not registered
  // twice.
  if (initialized.exchange(true)) return;
  OnInitialized.Raise();
  for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::MRec}) {
    revenueListeners_.push_back(platform.ads().AddRevenueListener(
        format, [this](const std::string& adUnitId, const AdInfo& info) { HandleRevenue(adUnitId, info); }));
  }
}

void MobileAnalyticsInitializer::OnDestroy() {
  // The revenue callbacks capture a plain this, so they must be removed by id before the object
  // goes.
  for (int id : revenueListeners_) PlatformServices::Current().ads().RemoveRevenueListener(id);
  revenueListeners_.clear();
}

std::vector<MobileAnalyticsParameter> MobileAnalyticsInitializer::ImpressionParameters(const AdInfo& info) {
  return {{"ad_platform", std::string(AD_PLATFORM)},
          {"ad_source", info.networkName},
          {"ad_unit_name", info.adUnitIdentifier},
          {"ad_format", info.placement},
          {"value", info.revenue},
          {"currency", std::string("USD")}};
}

void MobileAnalyticsInitializer::HandleRevenue(const std::string& adUnitId, const AdInfo& info) {
  ZK::DevLog::Log(CATEGORY, "Ad revenue {0} from {1} for {2}", info.revenue, info.networkName, adUnitId);
  if (app) app->LogEvent("ad_impression", ImpressionParameters(info));
}

}  // namespace flipride
