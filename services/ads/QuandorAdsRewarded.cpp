/*
 * Offers and plays rewarded videos through the SDK and turns its yes or no into a result for the
 * caller. Show answers at once when there is no video; otherwise Finished runs on the SDK's
 * answer, with the pacing and the static event served before the callback.
 */
#include "services/ads/QuandorAdsRewarded.h"

#include "services/ads/InterstitialManager.h"
#include "services/platform/LocalAdsSdk.h"

namespace flipride {

using ZK::Ads::RewardedAdResult;
using ZK::Ads::RewardedAdState;

bool QuandorAdsRewarded::IsAvailable(const std::string& placement, bool intentToOffer) {
  // The opportunity is reported before availability is checked, so it counts even when no video
  // can be offered.
  if (intentToOffer) sdk_.NotifyRewardedOpportunity(placement);
  return sdk_.IsRewardedVideoAvailable();
}

void QuandorAdsRewarded::Show(const std::string& placement, ZK::Ads::RewardedAdCallback callback) {
  if (!sdk_.IsRewardedVideoAvailable()) {
    if (callback) callback(RewardedAdResult(placement, RewardedAdState::NotAvailable));
    return;
  }
  // The callback travels inside the lambda, not in a member, so each request keeps its own.
  sdk_.ShowRewardedVideo(
      placement, [this, placement, callback = std::move(callback), alive = std::weak_ptr<int>(alive_)](bool watched) {
        if (!alive.expired()) Finished(placement, watched, callback);
      });
}

void QuandorAdsRewarded::Finished(const std::string& placement, bool watched,
                                  const ZK::Ads::RewardedAdCallback& callback) {
  if (watched) {
    if (InterstitialManager* pacing = InterstitialManager::Instance()) pacing->OnAdRewardReceived();
    onSuccessfullyWatchedRv.Raise();
  }
  if (callback)
    callback(RewardedAdResult(placement, watched ? RewardedAdState::ClosedWithReward : RewardedAdState::ClosedEarly));
}

}  // namespace flipride
