/*
 * Decides whether a payment can be made and takes it, keeping no state between calls.
 * HandlePayment picks a PayWith method by option: free and currency payments answer before it
 * returns, while a rewarded video answers through the video port. CurrencyOf finds the wallet for
 * both the check and the spending. CanBePurchased reserves nothing, so a wallet or video may have
 * changed by the time of payment.
 */
#include "shop/payment/PaymentHandler.h"

#include <exception>

#include "core/log/DevLog.h"
#include "core/util/Port.h"
#include "economy/currency/CurrencyService.h"

namespace flipride {

namespace {

constexpr const char* kCategory = "Payment";

// The currency a definition names; null when it names none or no wallet is
// loaded.
ICurrencyIO* CurrencyOf(const PaymentDefinition& payment) {
  // An exception from the lookup becomes a log line and null, so a bad currency in an item's data
  // makes it unpayable instead of breaking the caller.
  try {
    return CurrencyService::GetCurrency(payment.data);
  } catch (const std::exception& e) {
    ZK::DevLog::LogError(kCategory, std::string("Price in an unknown currency: ") + e.what());
    return nullptr;
  }
}

}  // namespace

// Calling an empty std::function throws, so answers go through this check and callers may pass no
// callback.
void Answer(const PaymentCallback& callback, PaymentResponse response) {
  if (callback) callback(response);
}

PaymentHandler& PaymentHandler::Default() {
  static PaymentHandler handler;
  return handler;
}

bool PaymentHandler::RewardedVideoAvailable() {
  IRewardedVideoPayments* videos = Port<IRewardedVideoPayments>::Current();
  return videos != nullptr && videos->IsRewardedVideoAvailable();
}

// This handler has no cool-downs, hence the constants here and in the next method;
// ShopPaymentHandler adds timers for the options it counts.
bool PaymentHandler::IsBlockedByTimer(const PaymentDefinition&) { return false; }

ZK::TimeSpan PaymentHandler::TimeUntilPurchaseAvailable(const PaymentDefinition&) { return ZK::TimeSpan::Zero; }

bool PaymentHandler::CanBePurchased(const PaymentDefinition& payment) {
  switch (payment.pay) {
    case PaymentOption::Free:
      return true;
    case PaymentOption::RewardedVideo:
      return RewardedVideoAvailable();
    case PaymentOption::Currency: {
      const ICurrencyIO* currency = CurrencyOf(payment);
      return currency != nullptr && currency->CanAfford(payment.amount);
    }
    default:
      return false;
  }
}

void PaymentHandler::HandlePayment(const PaymentDefinition& payment, const std::string& sink,
                                   PaymentCallback paymentCallback) {
  switch (payment.pay) {
    case PaymentOption::Free:
      PayWithFree(payment, sink, std::move(paymentCallback));
      return;
    case PaymentOption::RewardedVideo:
      PayWithRewardedVideo(payment, sink, std::move(paymentCallback));
      return;
    case PaymentOption::Currency:
      PayWithCurrency(payment, sink, std::move(paymentCallback));
      return;
    default:
      // Nothing can pay it: say so once rather than leave the caller waiting.
      Answer(paymentCallback, PaymentResponse::NotAvailable);
      return;
  }
}

bool PaymentHandler::IsConnected(const PaymentDefinition* payment) {
  // Null is never connected. Apart from rewarded videos every option counts as connected, which
  // does not mean that it can be paid.
  if (payment == nullptr) return false;
  if (payment->pay == PaymentOption::RewardedVideo) return RewardedVideoAvailable();
  return true;
}

bool PaymentHandler::IsWaitingForAd(const PaymentDefinition& payment) {
  return payment.pay == PaymentOption::RewardedVideo && !RewardedVideoAvailable();
}

void PaymentHandler::PayWithFree(const PaymentDefinition&, const std::string&, PaymentCallback paymentCallback) {
  Answer(paymentCallback, PaymentResponse::Success);
}

void PaymentHandler::PayWithRewardedVideo(const PaymentDefinition&, const std::string& sink,
                                          PaymentCallback paymentCallback) {
  IRewardedVideoPayments* videos = Port<IRewardedVideoPayments>::Current();
  if (videos == nullptr) {
    Answer(paymentCallback, PaymentResponse::Failure);
    return;
  }
  // The callback is handed over here, so from now on the port alone answers it.
  videos->ShowRewardedVideo(sink, std::move(paymentCallback));
}

void PaymentHandler::PayWithCurrency(const PaymentDefinition& payment, const std::string& sink,
                                     PaymentCallback paymentCallback) {
  ICurrencyIO* currency = CurrencyOf(payment);
  // The result of Spend decides the answer, so a price that was affordable earlier can still end
  // in Failure.
  const bool spent = currency != nullptr && currency->Spend(payment.amount, sink);
  Answer(paymentCallback, spent ? PaymentResponse::Success : PaymentResponse::Failure);
}

}  // namespace flipride
