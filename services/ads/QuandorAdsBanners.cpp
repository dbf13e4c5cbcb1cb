/*
 * Shows and hides the banner through the SDK and tells listeners when its state changes. Show and
 * Hide both go through SetState, which records the wish at once. Hiding raises the event
 * immediately, while showing raises it from OnBannerShown after the SDK has answered.
 */
#include "services/ads/QuandorAdsBanners.h"

#include <cmath>

#include "engine/asset/AssetDatabase.h"
#include "engine/platform/Screen.h"
#include "services/analytics/AnalyticsHandler.h"
#include "services/platform/LocalAdsSdk.h"

namespace flipride {

namespace {
constexpr engine::Color kOpaqueBlack{0.0f, 0.0f, 0.0f, 1.0f};
}

QuandorAdsBanners::QuandorAdsBanners(LocalAdsSdk& sdk) : sdk_(sdk) {
  settings = engine::AssetDatabase::Main().Find<QuandorSettings>(QuandorSettings::RESOURCE_NAME);
}

std::optional<std::string> QuandorAdsBanners::BannerAdUnit() const {
  const QuandorSettings* s = settings.Get();
  if (!s) return std::nullopt;
  return s->BannerAdUnit();
}

std::int32_t QuandorAdsBanners::Size() const {
  const float width = static_cast<float>(engine::Screen::width());
  // Scales the SDK's height by the screen density and rounds up, so no part of a pixel is lost: 50
  // at density 2.625 is 131.25 and gives 132.
  return static_cast<std::int32_t>(std::ceil(sdk_.AdaptiveBannerHeight(width) * sdk_.ScreenDensity()));
}

void QuandorAdsBanners::SetState(bool shown) {
  // The flag lets a first Hide through although isBannerShowing already starts as false.
  if (hasSetInitialState && shown == isBannerShowing) return;
  hasSetInitialState = true;
  isBannerShowing = shown;
  if (shown) {
    sdk_.ShowBanner(kOpaqueBlack, [this, alive = std::weak_ptr<int>(alive_)] {
      if (!alive.expired()) OnBannerShown();
    });
    return;
  }
  sdk_.HideBanner();
  stateChanged_.Raise();
}

void QuandorAdsBanners::OnBannerShown() {
  if (const std::optional<std::string> unit = BannerAdUnit()) sdk_.SetBannerBackgroundColor(*unit, kOpaqueBlack);
  stateChanged_.Raise();
  Trovik2Analytics::AnalyticsHandler::LogDesignShownBanner();
}

}  // namespace flipride
