#include "economy/currency/CurrencyService.h"

namespace flipride {

namespace {
CurrencyService* instance = nullptr;
}

CurrencyService::CurrencyService() { instance = this; }

CurrencyService::~CurrencyService() {
  if (instance == this) instance = nullptr;
}

CurrencyService* CurrencyService::Instance() { return instance; }

Currency& CurrencyService::Get(CurrencyType type) {
  const auto index = static_cast<std::size_t>(type);
  return currencies_[index < currencies_.size() ? index : 0];
}

}  // namespace flipride
