#pragma once

#include <string>
#include <vector>

#include "core/collections/UniqueID.h"
#include "economy/currency/CurrencyType.h"

namespace flipride {

// The link between currencies and their reward ids ("Currency_Soft").
class CurrencyHelper {
 public:
  static constexpr const char* currencyPrefix = "Currency_";

  // The CurrencyType names in declaration order.
  static std::vector<std::string> Currencies();
  // "Currency_" followed by the type's name.
  static std::string ToStringPrefixed(CurrencyType type);
  static ZK::RewardID GetRewardID(CurrencyType type);
  // The type named by the id's text after the prefix's length (the prefix
  // itself is not checked); a name that is no CurrencyType throws
  // ArgumentException.
  static CurrencyType GetCurrencyType(const ZK::RewardID& rewardID);
};

}  // namespace flipride
