#pragma once

#include <cstdint>
#include <string>

#include "economy/currency/CurrencyType.h"
#include "economy/rewards/GameRewardAsset.h"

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

}  // namespace flipride
