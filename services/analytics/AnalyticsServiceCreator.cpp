/*
 * Creates the analytics service and, when its settings ask for automatic tracking, starts it only
 * once GDPR consent is accepted. The check waits for the core's initialisation, then either starts
 * tracking at once or listens for consent changes until one brings acceptance.
 */
#include "services/analytics/AnalyticsServiceCreator.h"

#include "core/lifecycle/Core.h"

namespace flipride {

using ZK::UserConsent::ConsentStatus;
using ZK::UserConsent::UserConsentService;

std::shared_ptr<ZK::IMarmoService> AnalyticsServiceCreator::CreateService() {
  // Without a settings asset the service runs on the defaults.
  auto service = settings ? std::make_shared<ZK::Analytics::AnalyticsService>(
                                settings.Get(), std::vector<std::shared_ptr<ZK::Analytics::IAnalyticsPlatform>>{})
                          : std::make_shared<ZK::Analytics::AnalyticsService>(
                                std::vector<std::shared_ptr<ZK::Analytics::IAnalyticsPlatform>>{});
  instance_ = service;
  // Deferred because the consent service is looked up through the core.
  if (service->Settings().AutoStartTracking())
    ZK::Core::OnInitialized.AddListener(ZK::Callback<>{this, &AnalyticsServiceCreator::StartTrackingAfterConsent});
  return service;
}

void AnalyticsServiceCreator::StartTrackingAfterConsent() {
  UserConsentService* consent = ZK::Core::GetService<UserConsentService>();
  ZK::Analytics::AnalyticsService* service = instance();
  if (!consent || !service) return;
  if (consent->GdprAccepted() == ConsentStatus::Accepted) {
    service->StartTracking();
    return;
  }
  // Reached for any status other than accepted, so an undecided or refused answer can still turn
  // into a start later.
  consent->ConsentChanged.AddListener(ZK::Callback<ConsentTypes>{this, &AnalyticsServiceCreator::OnConsentChanged});
}

void AnalyticsServiceCreator::OnConsentChanged(ConsentTypes type) {
  UserConsentService* consent = ZK::Core::GetService<UserConsentService>();
  // The event carries only the type, so the status is read again; a change that is not an
  // acceptance leaves the listener in place.
  if (type != ConsentTypes::GDPR || !consent || consent->GdprAccepted() != ConsentStatus::Accepted) return;
  // Removed before the start, so later consent changes do not start tracking again from here.
  consent->ConsentChanged.RemoveListener(ZK::Callback<ConsentTypes>{this, &AnalyticsServiceCreator::OnConsentChanged});
  if (ZK::Analytics::AnalyticsService* service = instance()) service->StartTracking();
}

}  // namespace flipride
