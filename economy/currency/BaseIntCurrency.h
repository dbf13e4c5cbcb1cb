#pragma once

#include <cstdint>
#include <string>

#include "economy/currency/BaseCurrency.h"

namespace flipride {

// A currency counted in a signed 32-bit balance that stops at the type's
// limits: an addition or subtraction that would leave them sets the limit,
// logs "<Name> had an overflow" (or "... underflow") as an exception under
// "Currencies", and calls the change listeners once.
class BaseIntCurrency : public BaseCurrency<std::int32_t> {
 public:
  static constexpr const char* LOG_CATEGORY = "Currencies";

  using BaseCurrency<std::int32_t>::ToLargeNumberString;

  std::int32_t FromInt(std::int32_t value) const override { return value; }
  std::int32_t AnalyticsValue() const override { return currentValue; }
  // Digit grouping from -9998 to 99998, else the short suffix form
  // ("99.99 K").
  std::string ToLargeNumberString(const std::int32_t& amount) const override;

 protected:
  void Add(const std::int32_t& amount) override;
  void Subtract(const std::int32_t& amount) override;

 private:
  void SetClamped(std::int64_t result, const char* failure);
};

}  // namespace flipride
