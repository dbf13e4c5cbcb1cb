/*
 * Moves the five balances between save objects and rebuilds the index that finds them by type. The
 * index holds addresses of the object's own members, so it cannot travel with a move and is filled
 * again by Initialize.
 */
#include "economy/currency/CurrencySaveData.h"

namespace flipride {

// A named rvalue reference is an lvalue, so the base part is not moved from here; the balances
// follow in the step shared with assignment.
CurrencySaveData::CurrencySaveData(CurrencySaveData&& other) noexcept : MarmoSaveData(other) { MoveBalances(other); }

CurrencySaveData& CurrencySaveData::operator=(CurrencySaveData&& other) noexcept {
  MarmoSaveData::operator=(other);
  MoveBalances(other);
  return *this;
}

void CurrencySaveData::MoveBalances(CurrencySaveData& other) noexcept {
  soft = std::move(other.soft);
  hard = std::move(other.hard);
  bonus = std::move(other.bonus);
  star = std::move(other.star);
  ticket = std::move(other.ticket);
  allCurrencies.clear();
  other.allCurrencies.clear();
}

void CurrencySaveData::Initialize(ZK::SaveSystem::ISaveDataHandler* handler) {
  MarmoSaveData::Initialize(handler);
  for (BaseSerializableCurrency* currency :
       std::initializer_list<BaseSerializableCurrency*>{&soft, &hard, &bonus, &star, &ticket}) {
    // Keyed by type, so a repeated Initialize replaces the entries instead of adding more.
    allCurrencies[currency->Type()] = currency;
    currency->Initialize(handler);
  }
}

}  // namespace flipride
