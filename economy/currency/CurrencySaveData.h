#pragma once

#include <map>

#include "core/save/MarmoSaveData.h"
#include "economy/currency/GameCurrencies.h"

namespace flipride {

// The five balances, saved under "Currencies" as
//   <Currencies><soft><value>0</value></soft><hard>..</hard><bonus>..</bonus>
//   <star>..</star><ticket>..</ticket></Currencies>
// and nothing else.
class CurrencySaveData : public ZK::SaveSystem::MarmoSaveData {
 public:
  static constexpr const char* XmlName = "Currencies";

  SoftCurrency soft;
  HardCurrency hard;
  BonusCurrency bonus;
  StarCurrency star;
  TicketCurrency ticket;
  // Filled by Initialize; not saved. Points into this object, so a move
  // leaves it empty until the next Initialize.
  std::map<CurrencyType, ICurrencyIO*> allCurrencies;

  CurrencySaveData() = default;
  CurrencySaveData(CurrencySaveData&& other) noexcept;
  CurrencySaveData& operator=(CurrencySaveData&& other) noexcept;
  ~CurrencySaveData() override = default;

  // Stores the handler, then lists every currency and makes each mark the
  // handler dirty when it changes (soft, hard, bonus, star, ticket).
  void Initialize(ZK::SaveSystem::ISaveDataHandler* handler) override;

  template <class V>
  void Fields(V& v) {
    MarmoSaveData::Fields(v);
    v("soft", soft);
    v("hard", hard);
    v("bonus", bonus);
    v("star", star);
    v("ticket", ticket);
  }

 private:
  void MoveBalances(CurrencySaveData& other) noexcept;
};

}  // namespace flipride
