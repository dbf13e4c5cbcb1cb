#include "services/RegisterServicesTypes.h"

#include "engine/asset/TypeRegistration.h"
#include "gameplay/run/RunState.h"
#include "services/ads/BannerManager.h"
#include "services/ads/InterstitialManager.h"
#include "services/ads/InterstitialSettings.h"
#include "services/ads/MobileAnalyticsInitializer.h"
#include "services/ads/QuandorAdsServiceCreator.h"
#include "services/ads/QuandorCrossPromo.h"
#include "services/ads/QuandorSettings.h"
#include "services/analytics/AnalyticsServiceCreator.h"
#include "services/analytics/AnalyticsTrackers.h"
#include "services/analytics/CustomDimensions.h"
#include "services/analytics/Placements.h"
#include "services/consent/ConsentScreen_UI.h"
#include "services/consent/UserConsentService.h"
#include "services/platform/PlatformServicesBehaviour.h"
#include "services/platform/PlatformSettings.h"
#include "services/remote/AnalyticsRemoteSettings.h"
#include "services/remote/AnalyticsRemoteSettingsService.h"

namespace flipride {

void RegisterServicesTypes(engine::TypeRegistry& types) {
  types.RegisterAsset<PlacementAsset>("PlacementAsset");
  types.RegisterAsset<CustomPlacement>("CustomPlacement");
  types.RegisterAsset<PreviousRunPlacement>("PreviousRunPlacement");
  types.RegisterAsset<TrovikRunPlacement>("TrovikRunPlacement");
  types.RegisterAsset<ZK::UserConsent::UserConsentSettings>("UserConsentSettings");
  types.RegisterAsset<ZK::UserConsent::UserConsentServiceCreator>("UserConsentServiceCreator");
  types.RegisterAsset<ZK::Analytics::AnalyticsSettings>("AnalyticsSettings");
  types.RegisterAsset<AnalyticsServiceCreator>("AnalyticsServiceCreator");
  types.RegisterAsset<AnalyticsRemoteSettingsOptions>("AnalyticsRemoteSettingsOptions");
  types.RegisterAsset<AnalyticsRemoteSettingsService>("AnalyticsRemoteSettingsService");
  types.RegisterAsset<PlatformSettings>("PlatformSettings");
  types.RegisterAsset<QuandorSettings>("QuandorSettings");
  types.RegisterAsset<QuandorAdsServiceCreator>("QuandorAdsServiceCreator");
  types.RegisterAsset<InterstitialSettings>("InterstitialSettings");
  types.RegisterAsset<AnalyticsRemoteSettings>("AnalyticsRemoteSettings");
  types.RegisterComponent<PlatformServicesBehaviour>("PlatformServicesBehaviour");
  types.RegisterComponent<InterstitialManager>("InterstitialManager");
  types.RegisterComponent<BannerManager>("BannerManager");
  types.RegisterComponent<MobileAnalyticsInitializer>("MobileAnalyticsInitializer");
  types.RegisterComponent<QuandorCrossPromo>("QuandorCrossPromo");
  types.RegisterComponent<AnalyticsPlaytimeTracker>("AnalyticsPlaytimeTracker");
  types.RegisterComponent<ANRAnalytics>("ANRAnalytics");
  types.RegisterComponent<GameDimensionHandler>("GameDimensionHandler");
  types.RegisterComponent<ZK::UserConsent::ConsentScreen_UI>("ConsentScreen_UI");
}

}  // namespace flipride
