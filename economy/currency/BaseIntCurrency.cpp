/*
 * Works out each balance change in 64 bits, so a result beyond the 32-bit range can be seen and
 * held at the nearest limit before it is stored. Gains and losses share one clamping step, which
 * reports the failure first and then stores the value through the common setter.
 */
#include "economy/currency/BaseIntCurrency.h"

#include <limits>
#include <stdexcept>

#include "core/log/DevLog.h"
#include "core/util/Format.h"
#include "core/values/Decimal.h"
#include "core/values/Exponent.h"

namespace flipride {

namespace {
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
}  // namespace

void BaseIntCurrency::Add(const std::int32_t& amount) {
  // The cast comes before the sum: 2147483647 + 1 gives 2147483648 here, where a 32-bit signed sum
  // would be undefined.
  SetClamped(static_cast<std::int64_t>(currentValue) + amount, " had an overflow");
}

void BaseIntCurrency::Subtract(const std::int32_t& amount) {
  SetClamped(static_cast<std::int64_t>(currentValue) - amount, " had an underflow");
}

void BaseIntCurrency::SetClamped(std::int64_t result, const char* failure) {
  if (result > kMax || result < kMin) {
    ZK::DevLog::LogException(LOG_CATEGORY, std::overflow_error(Name() + failure));
    // The side is chosen from the result, since a negative amount turns an addition into a loss.
    result = result > kMax ? kMax : kMin;
  }
  SetCurrentValue(static_cast<std::int32_t>(result));
}

std::string BaseIntCurrency::ToLargeNumberString(const std::int32_t& amount) const {
  if (amount >= -9998 && amount <= 99998) return ZK::FormatValue(amount, "N0");
  const std::int32_t digits = ZK::Exponent::GetDigitCount(amount);
  return ZK::Exponent::To_aa_Notation(ZK::Decimal(amount).ShiftRight(digits - 1), digits - 1, "{0:0.000} {1}");
}

}  // namespace flipride
