#include "economy/rewards/CurrencyRewardAsset.h"

#include <limits>

#include "economy/currency/CurrencyHelper.h"
#include "economy/currency/CurrencyService.h"

namespace flipride {

void BaseCurrencyRewardAsset::OnGain(std::uint32_t amount, const std::string& source, const std::string&) {
  ICurrencyIO* currency = CurrencyService::GetCurrency(CurrencyType());
  if (!currency) return;
  constexpr std::uint32_t kLargest = std::numeric_limits<std::int32_t>::max();
  if (amount > kLargest) {
    currency->Gain(static_cast<std::int32_t>(kLargest), source);
    amount -= kLargest;
  }
  currency->Gain(static_cast<std::int32_t>(amount), source);
}

std::string CurrencyRewardAsset::UniqueName() const { return CurrencyHelper::ToStringPrefixed(currencyType); }

}  // namespace flipride
