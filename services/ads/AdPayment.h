#pragma once

#include <functional>

#include "services/ads/AdTypes.h"
#include "shop/payment/PaymentResponse.h"

namespace flipride {

// A rewarded video's end as a payment's outcome.
class AdPayment {
 public:
  // NotAvailable → NotAvailable, ClosedWithReward → Success, ClosedEarly →
  // Cancelled, Error and anything else → Failure.
  static PaymentResponse ResponseOf(ZK::Ads::RewardedAdState state);
  // Calls the callback, when there is one, with the mapped response.
  static void Response(const ZK::Ads::RewardedAdResult& result,
                       const std::function<void(PaymentResponse)>& paymentCallback);
};

}  // namespace flipride
