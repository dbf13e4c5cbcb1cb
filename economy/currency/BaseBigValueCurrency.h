#pragma once

#include <string>

#include "core/values/BigValue.h"
#include "economy/currency/BaseCurrency.h"

namespace flipride {

// A currency beyond the integer range, for big-number games; no currency of
// this game uses it. Its balance is not clamped.
class BaseBigValueCurrency : public BaseCurrency<ZK::BigValue> {
 public:
  using BaseCurrency<ZK::BigValue>::ToLargeNumberString;

  ZK::BigValue FromInt(std::int32_t value) const override { return ZK::BigValue(static_cast<double>(value)); }
  // The balance, at most 2147483647.
  std::int32_t AnalyticsValue() const override;
  std::string ToLargeNumberString(const ZK::BigValue& amount) const override;

 protected:
  void Add(const ZK::BigValue& amount) override { SetCurrentValue(currentValue + amount); }
  void Subtract(const ZK::BigValue& amount) override { SetCurrentValue(currentValue - amount); }
};

}  // namespace flipride
