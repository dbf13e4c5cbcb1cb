#pragma once

#include <cstdint>
#include <string>

#include "core/values/MinMaxInt.h"
#include "economy/currency/CurrencyType.h"
#include "economy/rewards/GameRewardAsset.h"
#include "economy/rewards/RewardExtraData.h"

namespace flipride {

// Rewards paid in a currency: the amount is gained on the currency of
// CurrencyType() with the grant's source. An amount above the largest
// signed 32-bit value is gained in two steps; without a live currency
// service (or its state) nothing is gained.
class BaseCurrencyRewardAsset : public GameRewardAsset {
 public:
  template <class V>
  void Fields(V& v) {
    GameRewardAsset::Fields(v);
  }

  virtual flipride::CurrencyType CurrencyType() const = 0;
  void OnGain(std::uint32_t amount, const std::string& source, const std::string& additionalInfo) override;
};

// "Currency_<type name>": gains the amount of the configured currency.
class CurrencyRewardAsset : public BaseCurrencyRewardAsset {
 public:
  flipride::CurrencyType currencyType = flipride::CurrencyType::Soft;

  template <class V>
  void Fields(V& v) {
    BaseCurrencyRewardAsset::Fields(v);
    v("currencyType", currencyType);
  }

  std::string UniqueName() const override;
  flipride::CurrencyType CurrencyType() const override { return currencyType; }
};

// "Currency_<type name>Range": the extra data is a RewardSize in decimal
// (Tiny when it does not parse); amount draws from that size's range (each
// from min up to, not including, max) are summed and gained once. The
// table must hold a range for every size the definitions use; a size
// without one gains nothing.
class CurrencyRangeRewardAsset : public BaseCurrencyRewardAsset {
 public:
  using RewardRangeBySize = RewardSizeTable<ZK::MinMaxInt>;

  flipride::CurrencyType currencyType = flipride::CurrencyType::Soft;
  RewardRangeBySize sizes;

  template <class V>
  void Fields(V& v) {
    BaseCurrencyRewardAsset::Fields(v);
    v("currencyType", currencyType);
    v("sizes", sizes);
  }

  std::string UniqueName() const override;
  flipride::CurrencyType CurrencyType() const override { return currencyType; }
  void OnGain(std::uint32_t amount, const std::string& source, const std::string& additionalInfo) override;
};

}  // namespace flipride
