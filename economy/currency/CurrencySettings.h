#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/currency/CurrencyType.h"
#include "engine/asset/Asset.h"

namespace flipride {

// One value per currency, indexed by the CurrencyType value.
template <class TData>
struct CurrencyTable {
  std::vector<TData> data;

  // A type beyond the table gives the default value.
  const TData& Get(CurrencyType type) const {
    static const TData none{};
    const auto index = static_cast<std::size_t>(type);
    return index < data.size() ? data[index] : none;
  }
  // One entry per CurrencyType name, keeping those there are (the editor's
  // sizing step).
  void Populate() { data.resize(engine::EnumNames<CurrencyType>().entries.size()); }

  template <class V>
  void Fields(V& v) {
    v("data", data);
  }
};

// The currency service's configuration: what a new player starts with and
// the name of each currency's sprite in the text sprite sheet.
class GameCurrencySettings : public engine::Asset {
 public:
  std::int32_t softStartCurrency = 0;
  std::int32_t hardStartCurrency = 0;
  CurrencyTable<std::string> currencySpriteNames;

  template <class V>
  void Fields(V& v) {
    v("softStartCurrency", softStartCurrency, engine::FieldFlags::NonNegative);
    v("hardStartCurrency", hardStartCurrency, engine::FieldFlags::NonNegative);
    v("currencySpriteNames", currencySpriteNames);
  }

  std::int32_t SoftStartCurrency() const { return softStartCurrency; }
  std::int32_t HardStartCurrency() const { return hardStartCurrency; }
  const std::string& GetSpriteName(CurrencyType type) const { return currencySpriteNames.Get(type); }
};

class CurrencySettings : public GameCurrencySettings {
 public:
  template <class V>
  void Fields(V& v) {
    GameCurrencySettings::Fields(v);
  }
};

}  // namespace flipride
