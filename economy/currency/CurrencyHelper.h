#pragma once

#include <optional>
#include <string>

#include "core/collections/UniqueID.h"
#include "economy/currency/CurrencyType.h"

namespace flipride {

class CurrencyHelper {
 public:
  static constexpr const char* PREFIX = "Currency_";

  // "Currency_" followed by the type's name.
  static ZK::RewardID GetRewardID(CurrencyType type);
  // The currency a reward id names; absent for other rewards.
  static std::optional<CurrencyType> CurrencyOf(const std::string& rewardID);
};

}  // namespace flipride
