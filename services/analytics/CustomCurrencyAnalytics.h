#pragma once

#include <string>

#include "economy/currency/CurrencyAnalytics.h"

namespace flipride::Trovik2Analytics {

// Turns every reported currency grant or spend into a resource event of the
// product-analytics service: the currency's name, the amount, the source's
// placement name as item type ("Unknown" for a tag that is none) and the
// source itself as item id.
class CustomCurrencyAnalytics : public ICurrencyAnalyticsHandler {
 public:
  void SendSourceEvent(const ICurrencyIO& currency, const AnalyticsParameterValue& amount,
                       const std::string& source) override;
  void SendSinkEvent(const ICurrencyIO& currency, const AnalyticsParameterValue& amount,
                     const std::string& source) override;

  static std::string CurrencyToString(const ICurrencyIO& currency);
  // The placement member named by the tag, by name or number, in its exact
  // letter case; "Unknown" otherwise.
  static std::string TranslateSourceToItemType(const std::string& source);
};

}  // namespace flipride::Trovik2Analytics
