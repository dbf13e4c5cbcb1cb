#pragma once

#include <cstdint>
#include <string>

#include "economy/currency/CurrencyType.h"

namespace flipride {

// One currency the player holds.
class Currency {
 public:
  explicit Currency(CurrencyType type) : type_(type) {}

  CurrencyType Type() const { return type_; }
  std::int32_t currentValue = 0;

  // Adds a gain reported under `placement`; a negative amount is refused.
  void Add(std::int32_t amount, const std::string& placement);
  // Takes the amount from the held value; false (nothing taken) when the
  // amount is negative or more than is held.
  bool Spend(std::int32_t amount, const std::string& placement);

  const std::string& lastPlacement() const { return lastPlacement_; }

 private:
  CurrencyType type_;
  std::string lastPlacement_;
};

}  // namespace flipride
