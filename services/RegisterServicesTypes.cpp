/*
 * Makes the service classes known to the engine's type registry, as assets or as components
 * depending on which registration template is called. RegisterServicesTypes is the entry point: it
 * adds the placement, consent, analytics, platform and advertising types itself and leaves the
 * rest to the file-local RegisterPromotionTypes. Both write only to the registry passed in and
 * keep no state. Each type goes under a string that repeats its class name without the namespace.
 */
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
#include "services/analytics/TrovikAnalyticsBehaviour.h"
#include "services/announcements/AnnouncementManager.h"
#include "services/announcements/AnnouncementUISpawner.h"
#include "services/announcements/UI_Announcement.h"
#include "services/conditions/TrovikConditions.h"
#include "services/consent/ConsentScreen_UI.h"
#include "services/consent/UserConsentService.h"
#include "services/crosspromo/CrossPromoController.h"
#include "services/crosspromo/CrossPromoUIOpener.h"
#include "services/crosspromo/UI_CrossPromoPopup.h"
#include "services/menu/StandInPromoMenu.h"
#include "services/notifications/LocalNotificationScheduler.h"
#include "services/notifications/NotificationFocusListener.h"
#include "services/notifications/NotificationServiceCreator.h"
#include "services/platform/PlatformServicesBehaviour.h"
#include "services/platform/PlatformSettings.h"
#include "services/remote/AnalyticsRemoteSettings.h"
#include "services/remote/AnalyticsRemoteSettingsService.h"
#include "services/review/RateUsManager.h"

namespace flipride {

namespace {

// The notifications, display conditions, cross-promotion, announcements and
// store review.
void RegisterPromotionTypes(engine::TypeRegistry& types) {
  using namespace ZK::Notification;
  // The using-directive above lets classes from ZK::Notification be named without a qualifier
  // throughout this function. Name lookup reaches flipride first, though, so a class of the same
  // name declared there would be chosen in place of the notification one, without an error.
  types.RegisterAsset<GameNotificationChannel>("GameNotificationChannel");
  types.RegisterAsset<NotificationSettings>("NotificationSettings");
  types.RegisterAsset<NotificationData>("NotificationData");
  types.RegisterAsset<NotificationServiceCreator>("NotificationServiceCreator");
  types.RegisterComponent<NotificationFocusListener>("NotificationFocusListener");
  types.RegisterComponent<LocalNotificationScheduler>("LocalNotificationScheduler");
  // Each call enters just the one class it names, so a further condition class needs a line of its
  // own beside these five.
  types.RegisterAsset<ChanceCondition>("ChanceCondition");
  types.RegisterAsset<LanguageCondition>("LanguageCondition");
  types.RegisterAsset<PackIAPCondition>("PackIAPCondition");
  types.RegisterAsset<PlaytimeCondition>("PlaytimeCondition");
  types.RegisterAsset<RankCondition>("RankCondition");
  types.RegisterComponent<StandInPromoMenu>("StandInPromoMenu");
  // Asset and component calls alternate from here on because the lines are grouped by feature;
  // choose the call by what the class is, not by its neighbours.
  types.RegisterAsset<CrossPromoData>("CrossPromoData");
  types.RegisterAsset<CrossPromoState>("CrossPromoState");
  types.RegisterComponent<CrossPromoController>("CrossPromoController");
  types.RegisterComponent<CrossPromoUIOpener>("CrossPromoUIOpener");
  types.RegisterComponent<UI_CrossPromoPopup>("UI_CrossPromoPopup");
  types.RegisterAsset<AnnouncementData>("AnnouncementData");
  types.RegisterAsset<AnnouncementSaveHandler>("AnnouncementSaveHandler");
  types.RegisterComponent<AnnouncementManager>("AnnouncementManager");
  types.RegisterComponent<AnnouncementUISpawner>("AnnouncementUISpawner");
  types.RegisterComponent<UI_Announcement>("UI_Announcement");
  types.RegisterAsset<RateUsSavedData>("RateUsSavedData");
  types.RegisterComponent<RateUsManager>("RateUsManager");
}

}  // namespace

void RegisterServicesTypes(engine::TypeRegistry& types) {
  // The string is passed apart from the class, and the compiler checks only the class. A misspelt
  // string would still build, so compare the two by eye when adding or renaming a type.
  types.RegisterAsset<PlacementAsset>("PlacementAsset");
  types.RegisterAsset<CustomPlacement>("CustomPlacement");
  types.RegisterAsset<PreviousRunPlacement>("PreviousRunPlacement");
  types.RegisterAsset<TrovikRunPlacement>("TrovikRunPlacement");
  // The namespace appears only in the template argument. Two classes with the same name in
  // different namespaces would therefore ask for the same string under this naming pattern.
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
  types.RegisterComponent<TrovikAnalyticsBehaviour>("TrovikAnalyticsBehaviour");
  // Adds 24 types to the 25 registered directly in this function, 49 in all.
  RegisterPromotionTypes(types);
  // The consent screen is a component and stands apart from the consent settings and service
  // creator, which are registered as assets near the top; a change to the consent types may
  // concern both places.
  types.RegisterComponent<ZK::UserConsent::ConsentScreen_UI>("ConsentScreen_UI");
}

}  // namespace flipride
