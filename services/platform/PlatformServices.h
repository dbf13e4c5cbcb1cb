#pragma once

#include <memory>

#include "services/platform/LocalAdsSdk.h"
#include "services/platform/LocalAttribution.h"
#include "services/platform/LocalMobileAnalytics.h"
#include "services/platform/LocalNotificationsPlatform.h"
#include "services/platform/LocalProductAnalytics.h"
#include "services/platform/LocalStoreReview.h"
#include "services/platform/PlatformSettings.h"

namespace ZK {
class Core;
}

namespace flipride {

// The stand-ins of the outside services, one of each for the process:
// configured from the "PlatformSettings" asset, stepped once a frame, and
// flushed (their records written) when the game saves and when it quits.
// None opens a connection unless an address is configured, and none starts
// a program unless the settings allow links to open on the desktop.
class PlatformServices {
 public:
  static PlatformServices& Current();

  // Applies the settings to every stand-in (URL opening included) and
  // reads the stores they keep (the notifications).
  void Configure(const PlatformSettings& settings);
  // The services that start on their own when the game starts: the
  // product-analytics remote configurations are read.
  void Start();
  // Once a frame: due notifications.
  void Tick();
  // Writes every record waiting in memory.
  static void FlushAll();
  // Flushes whenever that core saves and when it shuts down.
  static void FlushWith(ZK::Core& core);

  LocalAdsSdk& ads() { return ads_; }
  LocalProductAnalytics& product() { return product_; }
  LocalAttribution& attribution() { return attribution_; }
  LocalMobileAnalytics& mobile() { return mobile_; }
  const std::shared_ptr<LocalNotificationsPlatform>& notifications() { return notifications_; }
  LocalStoreReview& storeReview() { return storeReview_; }

  // Every stand-in back to its defaults with nothing recorded (tests).
  void Reset();

 private:
  LocalAdsSdk ads_;
  LocalProductAnalytics product_;
  LocalAttribution attribution_;
  LocalMobileAnalytics mobile_;
  std::shared_ptr<LocalNotificationsPlatform> notifications_ = std::make_shared<LocalNotificationsPlatform>();
  LocalStoreReview storeReview_;
};

}  // namespace flipride
