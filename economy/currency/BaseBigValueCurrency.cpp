/*
 * Turns a big balance into an int for analytics and amounts into display text.
 */
#include "economy/currency/BaseBigValueCurrency.h"

#include <limits>

namespace flipride {

std::int32_t BaseBigValueCurrency::AnalyticsValue() const {
  return ZK::BigValue::Min(currentValue, ZK::BigValue(static_cast<double>(std::numeric_limits<std::int32_t>::max())))
      .ToInt();
}

std::string BaseBigValueCurrency::ToLargeNumberString(const ZK::BigValue& amount) const {
  // Both bounds are exclusive: 99998 takes the F2 form, while 99999 and -9999 go on to
  // GetSimpleExponent.
  if (amount > FromInt(-9999) && amount < FromInt(99999)) return amount.GetValueStringFormat(5, "F2");
  ZK::BigValue copy = amount;
  return copy.GetSimpleExponent();
}

}  // namespace flipride
