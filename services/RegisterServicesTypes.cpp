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
#include "services/analytics/TrovikRunPlacement.h"
#include "services/platform/PlatformServicesBehaviour.h"
#include "services/platform/PlatformSettings.h"
#include "services/remote/AnalyticsRemoteSettings.h"

namespace flipride {

void RegisterServicesTypes(engine::TypeRegistry& types) {
  types.RegisterAsset<TrovikRunPlacement>("TrovikRunPlacement");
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
}

}  // namespace flipride
