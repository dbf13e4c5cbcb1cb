#pragma once

#include <functional>
#include <string>

#include "core/time/TimeSpan.h"
#include "gameplay/run/ports/ShopPorts.h"
#include "shop/payment/PaymentResponse.h"

namespace flipride {

using PaymentCallback = std::function<void(PaymentResponse)>;

// The rewarded video as payments reach it (installed by the game's wiring
// over the ad service): whether one can be shown now, and showing one under
// a placement, answered later with Success (watched to the end), Cancelled
// (closed early) or Failure (none available, an error).
class IRewardedVideoPayments {
 public:
  virtual ~IRewardedVideoPayments() = default;
  virtual bool IsRewardedVideoAvailable() = 0;
  virtual void ShowRewardedVideo(const std::string& sink, PaymentCallback callback) = 0;
};

// Decides whether a payment definition can be paid now, explains why not
// (a cool-down) and takes the payment. The callback is called at most once.
class IPaymentHandler {
 public:
  virtual ~IPaymentHandler() = default;
  virtual bool IsBlockedByTimer(const PaymentDefinition& payment) = 0;
  virtual ZK::TimeSpan TimeUntilPurchaseAvailable(const PaymentDefinition& payment) = 0;
  virtual bool CanBePurchased(const PaymentDefinition& payment) = 0;
  virtual void HandlePayment(const PaymentDefinition& payment, const std::string& sink,
                             PaymentCallback paymentCallback) = 0;
  virtual bool IsConnected(const PaymentDefinition* payment) = 0;
  virtual bool IsWaitingForAd(const PaymentDefinition& payment) = 0;
};

// The default handler: free is taken at once, a rewarded video is watched,
// a currency price is spent under the sink. A definition it cannot pay
// (NotAvailable, an unknown option, a currency that cannot be found)
// answers once: NotAvailable, or Failure for a missing currency.
class PaymentHandler : public IPaymentHandler {
 public:
  // The shop's one default handler (until the shop service holds it).
  static PaymentHandler& Default();

  bool IsBlockedByTimer(const PaymentDefinition& payment) override;
  ZK::TimeSpan TimeUntilPurchaseAvailable(const PaymentDefinition& payment) override;
  bool CanBePurchased(const PaymentDefinition& payment) override;
  void HandlePayment(const PaymentDefinition& payment, const std::string& sink,
                     PaymentCallback paymentCallback) override;
  bool IsConnected(const PaymentDefinition* payment) override;
  bool IsWaitingForAd(const PaymentDefinition& payment) override;

  virtual void PayWithFree(const PaymentDefinition& payment, const std::string& sink, PaymentCallback paymentCallback);
  virtual void PayWithRewardedVideo(const PaymentDefinition& payment, const std::string& sink,
                                    PaymentCallback paymentCallback);
  virtual void PayWithCurrency(const PaymentDefinition& payment, const std::string& sink,
                               PaymentCallback paymentCallback);

 protected:
  static bool RewardedVideoAvailable();
};

// Calls the callback when there is one.
void Answer(const PaymentCallback& callback, PaymentResponse response);

}  // namespace flipride
