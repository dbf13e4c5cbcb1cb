/*
 * Translates the end state of a rewarded video into a payment response and hands it to an optional
 * callback.
 */
#include "services/ads/AdPayment.h"

namespace flipride {

PaymentResponse AdPayment::ResponseOf(ZK::Ads::RewardedAdState state) {
  switch (state) {
    case ZK::Ads::RewardedAdState::NotAvailable:
      return PaymentResponse::NotAvailable;
    case ZK::Ads::RewardedAdState::ClosedWithReward:
      return PaymentResponse::Success;
    case ZK::Ads::RewardedAdState::ClosedEarly:
      return PaymentResponse::Cancelled;
    case ZK::Ads::RewardedAdState::Error:
      break;
  }
  // Error and values outside the enum end up here, so an unknown state is not taken for a
  // successful payment.
  return PaymentResponse::Failure;
}

void AdPayment::Response(const ZK::Ads::RewardedAdResult& result,
                         const std::function<void(PaymentResponse)>& paymentCallback) {
  const PaymentResponse response = ResponseOf(result.state);
  if (paymentCallback) paymentCallback(response);
}

}  // namespace flipride
