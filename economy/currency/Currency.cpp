/*
 * Changes a held count by gains and spends that are checked first, so a refused call leaves both
 * the value and the last placement as they were.
 */
#include "economy/currency/Currency.h"

#include <limits>

#include "core/log/DevLog.h"

namespace flipride {

void Currency::Add(std::int32_t amount, const std::string& placement) {
  if (amount < 0) {
    ZK::DevLog::LogError("Currency", "A gain of {0} {1} was refused", amount, engine::EnumToName(type_));
    return;
  }
  // Held values stop at the largest count rather than wrapping round.
  const std::int64_t sum = static_cast<std::int64_t>(currentValue) + amount;
  currentValue = sum > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                                : static_cast<std::int32_t>(sum);
  lastPlacement_ = placement;
}

bool Currency::Spend(std::int32_t amount, const std::string& placement) {
  // Without the negative test, subtracting a negative amount would raise the balance. With 50
  // held, spending 50 leaves 0 and 51 is refused; spending 0 succeeds and still records the
  // placement.
  if (amount < 0 || amount > currentValue) {
    ZK::DevLog::LogError("Currency", "Cannot spend {0} {1} of {2} held", amount, engine::EnumToName(type_),
                         currentValue);
    return false;
  }
  currentValue -= amount;
  lastPlacement_ = placement;
  return true;
}

}  // namespace flipride
