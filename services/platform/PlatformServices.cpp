#include "services/platform/PlatformServices.h"

#include "core/lifecycle/Core.h"
#include "engine/platform/PlatformRecorder.h"
#include "engine/platform/UrlOpener.h"

namespace flipride {

PlatformServices& PlatformServices::Current() {
  // Never destroyed: records are flushed by the quit path, and callbacks
  // posted late may still reach a stand-in during exit.
  static PlatformServices* services = new PlatformServices();
  return *services;
}

void PlatformServices::Configure(const PlatformSettings& settings) {
  ads_.Configure(settings.ads);
  product_.Configure(settings.productAnalytics);
  mobile_.SetDependenciesAvailable(settings.mobileAnalyticsAvailable);
  notifications_->SetPermissionGranted(settings.notificationPermission);
  // Each call reads the notification store again, so configuring twice reloads the lists from the
  // file.
  notifications_->Load();
  storeReview_.SetStoreInstalled(settings.storeInstalled);
  engine::UrlOpener::SetDesktopOpeningAllowed(settings.openUrlsOnDesktop);
}

void PlatformServices::Start() { product_.Start(); }

void PlatformServices::Tick() { notifications_->Update(); }

void PlatformServices::FlushAll() { engine::PlatformRecorder::FlushAll(); }

void PlatformServices::FlushWith(ZK::Core& core) {
  // FlushAll is static, so the listeners hold no pointer to this object.
  core.save.OnSaved.AddListener(ZK::Callback<>{&PlatformServices::FlushAll});
  core.OnShutdown.AddListener(ZK::Callback<>{&PlatformServices::FlushAll});
}

void PlatformServices::Reset() {
  ads_.Reset();
  product_.Reset();
  attribution_.Reset();
  mobile_.Reset();
  // The object is reset in place, not replaced, so shared pointers handed out earlier still refer
  // to the notifications in use.
  notifications_->Reset();
  storeReview_.Reset();
  engine::UrlOpener::SetDesktopOpeningAllowed(false);
}

}  // namespace flipride
