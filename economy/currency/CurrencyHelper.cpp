/*
 * Converts between currency types and reward ids by putting a fixed prefix before the type's name
 * or cutting it off again.
 */
#include "economy/currency/CurrencyHelper.h"

#include <cstring>

#include "core/util/ArgumentException.h"

namespace flipride {

std::vector<std::string> CurrencyHelper::Currencies() {
  std::vector<std::string> names;
  for (const auto& entry : engine::EnumNames<CurrencyType>().entries) names.emplace_back(entry.name);
  return names;
}

std::string CurrencyHelper::ToStringPrefixed(CurrencyType type) {
  return std::string(currencyPrefix) + std::string(engine::EnumToName(type));
}

ZK::RewardID CurrencyHelper::GetRewardID(CurrencyType type) { return ZK::RewardID(ToStringPrefixed(type)); }

CurrencyType CurrencyHelper::GetCurrencyType(const ZK::RewardID& rewardID) {
  const std::string text = rewardID.UniqueName();
  const std::size_t prefix = std::strlen(currencyPrefix);
  // "Currency_Soft" loses its first nine characters and gives "Soft". The length test is needed
  // because substr throws when the start lies past the end; text of nine characters or fewer
  // becomes an empty name instead.
  const std::string name = text.size() > prefix ? text.substr(prefix) : std::string();
  if (const auto type = engine::EnumFromName<CurrencyType>(name)) return *type;
  throw ZK::ArgumentException("Requested value '" + name + "' was not found.", "value");
}

}  // namespace flipride
