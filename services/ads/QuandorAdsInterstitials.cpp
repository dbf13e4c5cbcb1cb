/*
 * Runs one interstitial request from the limiter's decision to the caller's callback. Show stores
 * the callback, and both a refusal and the SDK's answer end in Finish, which informs the limiter,
 * the callback and AdReturned in that order.
 */
#include "services/ads/QuandorAdsInterstitials.h"

#include <typeinfo>

#include "services/analytics/AnalyticsHandler.h"
#include "services/platform/LocalAdsSdk.h"

namespace flipride {

void QuandorAdsInterstitials::SetLimiter(ZK::Ads::IInterstitialLimiter* value) {
  if (!value) {
    limiter = nullptr;
    return;
  }
  auto* fixed = dynamic_cast<IFixedInterstitialLimiter*>(value);
  // Thrown before the assignment, so the former limiter stays in force.
  if (!fixed) throw std::bad_cast();
  limiter = fixed;
}

bool QuandorAdsInterstitials::IsAdReady() const { return sdk_.IsInterstitialAvailable(); }

void QuandorAdsInterstitials::Show(const std::string& placement, ZK::Ads::InterstitialCallback callback) {
  // Stored before the limiter is asked, because Finish takes the callback from this field even on
  // a refusal.
  currentCallback = std::move(callback);
  if (!limiter || !limiter->ShouldShow(placement)) {
    Finish(false);
    return;
  }
  Trovik2Analytics::AnalyticsHandler::LogDesignShownInterstitial();
  const std::optional<std::string> where = placement.empty() ? std::nullopt : std::optional<std::string>(placement);
  sdk_.ShowInterstitial(where, [this, alive = std::weak_ptr<int>(alive_)](bool shown) {
    if (!alive.expired()) Finish(shown);
  });
}

void QuandorAdsInterstitials::Finish(bool result) {
  if (result && limiter) limiter->OnInterstitialShown();
  // Taken first: the callback may ask for the next interstitial.
  ZK::Ads::InterstitialCallback callback = std::move(currentCallback);
  // A moved-from callback need not be empty, so it is cleared explicitly.
  currentCallback = nullptr;
  if (callback) callback(result);
  AdReturned.Raise(result);
}

}  // namespace flipride
