#pragma once

#include <cstdint>
#include <string>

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

// A price as the shop reads it; configured in gameplay's settings (the
// revive prices) and copied whole when a price is derived from it.
struct PaymentDefinition {
  PaymentOption pay = PaymentOption::NotAvailable;
  std::int32_t amount = 0;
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
};

}  // namespace flipride
