#pragma once

#include <cstdint>
#include <string>

#include "core/values/CurrencyType.h"
#include "engine/asset/Fields.h"

namespace flipride {

// How a price is paid.
enum class PaymentOption : std::int32_t {
  NotAvailable = 0,
  Free = 1,
  RewardedVideo = 2,
  IAP = 3,
  Currency = 4,
};
ENGINE_ENUM_NAMES(PaymentOption, NotAvailable, Free, RewardedVideo, IAP, Currency)

// How an item is paid: free, by a rewarded video, in a currency, or not at
// all, and how much. For Currency `amount` is the price and `data` the
// currency's name; for Free and RewardedVideo under the shop's handler
// `amount` is the uses per day and `data` the cool-down after a use in whole
// minutes. Configured in settings (the revive prices, the shop's items) and
// copied whole when a price is derived from it.
struct PaymentDefinition {
  PaymentDefinition() = default;
  PaymentDefinition(const PaymentDefinition&) = default;
  PaymentDefinition& operator=(const PaymentDefinition&) = default;
  virtual ~PaymentDefinition() = default;

  PaymentOption pay = PaymentOption::NotAvailable;
  std::int32_t amount = 1;
  std::string data;
  bool overrideAnalyticsTag = false;
  std::string analyticsTag;

  template <class V>
  void Fields(V& v) {
    v("pay", pay);
    v("amount", amount);
    v("data", data);
    v("overrideAnalyticsTag", overrideAnalyticsTag);
    v("analyticsTag", analyticsTag);
  }

  bool IsCurrency() const { return pay == PaymentOption::Currency; }
  // `data` as a whole number of minutes; -1 when it is not one.
  std::int32_t DataAsMinutes() const;
  // `data` as a currency name (exact) or number; Soft when it is neither.
  CurrencyType DataAsCurrency() const;
  // The buy button's text: "<data>:<amount>" for a currency, else the
  // option's name.
  virtual std::string BuyString() const;
};

}  // namespace flipride
