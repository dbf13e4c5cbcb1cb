#pragma once

#include <string>
#include <vector>

#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"

namespace flipride {

// How a rewarded video ends when nobody watches it (headless runs).
enum class RewardedOutcome { Watched = 0, ClosedEarly = 1, Error = 2 };
ENGINE_ENUM_NAMES(RewardedOutcome, Watched, ClosedEarly, Error)

// The advertising SDK's side: what it holds and answers.
struct AdsStandInSettings {
  // The SDK's stored GDPR answer, which the boot copies into the consent service.
  bool gdprConsent = true;
  // The SDK's own no-ads flag.
  bool noAds = false;
  bool rewardedAvailable = true;
  RewardedOutcome rewardedOutcome = RewardedOutcome::Watched;
  bool interstitialAvailable = true;
  // Banner height in density-independent points; on screen it is this times
  // the display density.
  int bannerHeight = 50;
  // The ad units the stand-in serves (names only: there is no account).
  std::string interstitialAdUnit = "local-interstitial";
  std::string rewardedAdUnit = "local-rewarded";
  std::string bannerAdUnit = "local-banner";

  template <class V>
  void Fields(V& v) {
    v("gdprConsent", gdprConsent);
    v("noAds", noAds);
    v("rewardedAvailable", rewardedAvailable);
    v("rewardedOutcome", rewardedOutcome);
    v("interstitialAvailable", interstitialAvailable);
    v("bannerHeight", bannerHeight, engine::FieldFlags::NonNegative);
    v("interstitialAdUnit", interstitialAdUnit);
    v("rewardedAdUnit", rewardedAdUnit);
    v("bannerAdUnit", bannerAdUnit);
  }
};

// The product-analytics service's side: its remote configurations and the
// values its own dashboard would hold.
struct ProductAnalyticsStandInSettings {
  // A file in the data folder holding one JSON object of text values; a
  // plain file name (no folders).
  std::string remoteConfigFile = "remote_config.json";
  // When set, an http or https address fetched instead of the file.
  std::string remoteConfigUrl;
  float remoteFetchTimeout = 5.0f;
  // The values the service accepts for custom dimensions 01 and 02.
  std::vector<std::string> customDimensions01{"Control", "AdPress01", "AdPress02", "AdPress03", "AdPressControl"};
  std::vector<std::string> customDimensions02{"LastWorldUnlocked01", "LastWorldUnlocked02", "LastWorldUnlocked03",
                                              "LastWorldUnlocked04"};
  std::string abTestId;
  std::string abVariantId;

  template <class V>
  void Fields(V& v) {
    v("remoteConfigFile", remoteConfigFile);
    v("remoteConfigUrl", remoteConfigUrl);
    v("remoteFetchTimeout", remoteFetchTimeout, engine::FieldFlags::Positive);
    v("customDimensions01", customDimensions01);
    v("customDimensions02", customDimensions02);
    v("abTestId", abTestId);
    v("abVariantId", abVariantId);
  }
};

// The configuration of every platform stand-in, one asset ("PlatformSettings").
// Nothing here is a secret: the stand-ins talk to no account.
class PlatformSettings : public engine::Asset {
 public:
  AdsStandInSettings ads;
  ProductAnalyticsStandInSettings productAnalytics;
  // The mobile-analytics service's start-up check finds what it needs.
  bool mobileAnalyticsAvailable = true;
  // The player allows notifications when the system asks.
  bool notificationPermission = true;
  // The store application is on the device (its review flow can run).
  bool storeInstalled = true;
  // Links are handed to the desktop's opener; off, they are only recorded.
  bool openUrlsOnDesktop = false;

  template <class V>
  void Fields(V& v) {
    v("ads", ads);
    v("productAnalytics", productAnalytics);
    v("mobileAnalyticsAvailable", mobileAnalyticsAvailable);
    v("notificationPermission", notificationPermission);
    v("storeInstalled", storeInstalled);
    v("openUrlsOnDesktop", openUrlsOnDesktop);
  }
};

}  // namespace flipride
