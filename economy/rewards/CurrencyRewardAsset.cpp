/*
 * Pays rewards in a currency. The range kind turns its amount into a random sum and hands that to
 * the base OnGain, which finds the currency through the virtual CurrencyType().
 */
#include "economy/rewards/CurrencyRewardAsset.h"

#include <algorithm>
#include <limits>
#include <optional>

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

std::string CurrencyRangeRewardAsset::UniqueName() const {
  return CurrencyHelper::ToStringPrefixed(currencyType) + "Range";
}

void CurrencyRangeRewardAsset::OnGain(std::uint32_t amount, const std::string& source, const std::string& info) {
  const std::optional<ZK::MinMaxInt> range = sizes.Get(RewardSizeData::Parse(info));
  if (!range) return;
  // Summed in 64 bits so that many draws cannot wrap before the cap below. An amount of 3 with
  // draws of 12, 19 and 10 becomes one gain of 41.
  std::uint64_t sum = 0;
  for (std::uint32_t i = 0; i < amount; ++i) sum += static_cast<std::uint32_t>(range->GetRandom());
  BaseCurrencyRewardAsset::OnGain(static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, UINT32_MAX)), source, info);
}

}  // namespace flipride
