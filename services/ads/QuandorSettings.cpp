/*
 * Picks the banner id by runtime platform, with iOS as the fallback, editor included.
 */
#include "services/ads/QuandorSettings.h"

#include "engine/platform/Application.h"

namespace flipride {

std::string QuandorSettings::BannerAdUnit() const {
  return engine::Application::platform() == engine::RuntimePlatform::Android ? androidBannerId : iosBannerId;
}

}  // namespace flipride
