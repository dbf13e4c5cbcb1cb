#pragma once

#include <array>

#include "economy/currency/Currency.h"

namespace flipride {

// The player's currencies. Held in memory for now; Instance is the service
// made last, absent before one exists.
class CurrencyService {
 public:
  CurrencyService();
  ~CurrencyService();
  CurrencyService(const CurrencyService&) = delete;
  CurrencyService& operator=(const CurrencyService&) = delete;

  static CurrencyService* Instance();

  Currency& Get(CurrencyType type);
  Currency& BonusLetter() { return Get(CurrencyType::Bonus); }

 private:
  std::array<Currency, 5> currencies_{Currency(CurrencyType::Soft), Currency(CurrencyType::Hard),
                                      Currency(CurrencyType::Bonus), Currency(CurrencyType::Star),
                                      Currency(CurrencyType::Ticket)};
};

}  // namespace flipride
