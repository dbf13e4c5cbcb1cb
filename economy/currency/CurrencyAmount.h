#pragma once

#include <cstdint>

#include "economy/currency/CurrencyType.h"

namespace flipride {

// An amount of one currency, as the shop's configuration writes it.
struct CurrencyAmount {
  CurrencyType type = CurrencyType::Soft;
  std::uint32_t amount = 100;

  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("amount", amount);
  }
};

}  // namespace flipride
