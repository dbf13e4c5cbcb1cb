#include "economy/currency/CurrencyHelper.h"

namespace flipride {

ZK::RewardID CurrencyHelper::GetRewardID(CurrencyType type) {
  return ZK::RewardID(std::string(PREFIX) + std::string(engine::EnumToName(type)));
}

std::optional<CurrencyType> CurrencyHelper::CurrencyOf(const std::string& rewardID) {
  const std::string prefix = PREFIX;
  if (rewardID.rfind(prefix, 0) != 0) return std::nullopt;
  return engine::EnumFromName<CurrencyType>(std::string_view(rewardID).substr(prefix.size()));
}

}  // namespace flipride
