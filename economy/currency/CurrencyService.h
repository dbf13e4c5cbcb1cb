#pragma once

#include <string>

#include "core/events/EventAction.h"
#include "core/lifecycle/BaseMarmoService.h"
#include "economy/currency/CurrencySaveData.h"
#include "economy/currency/CurrencySettings.h"

namespace flipride {

// The player's currencies: a core service that is also the save handler of
// "Currencies" (version 1). The state arrives with the save, after every
// service initialised; until then the currency properties are null.
class CurrencyService : public ZK::BaseMarmoService<CurrencySaveData, CurrencySettings, CurrencyService> {
 public:
  static constexpr const char* SERVICE_TAG = "Currencies";
  static constexpr const char* LOG_CATEGORY = "Currencies";

  template <class V>
  void Fields(V& v) {
    BaseMarmoService::Fields(v);
  }

  std::string ServiceKey() const override { return SERVICE_TAG; }

  SoftCurrency* Soft() const { return state ? &state->soft : nullptr; }
  HardCurrency* Hard() const { return state ? &state->hard : nullptr; }
  BonusCurrency* BonusLetter() const { return state ? &state->bonus : nullptr; }
  StarCurrency* Star() const { return state ? &state->star : nullptr; }
  TicketCurrency* Ticket() const { return state ? &state->ticket : nullptr; }

  // The currency of a CurrencyType name; null without a live service or
  // state. A name that is no CurrencyType throws InvalidDataException
  // ("<name> is not defined in CurrencyType"). Prefer the properties.
  static ICurrencyIO* GetCurrency(const std::string& name);
  // Null without a live service or state; a type the state does not hold
  // throws NotImplementedException ("<type> is not implemented in
  // CurrencySaveData"). Prefer the properties.
  static ICurrencyIO* GetCurrency(CurrencyType type);

  // Raised after a reload of the whole save: the currency objects are new,
  // subscribers read them again.
  ZK::EventActionBase& OnReloadState() { return onReloadState; }
  void ReloadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) override;
  // A stored negative balance reads as 0, with one line for each.
  void LoadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) override;

 private:
  ZK::EventAction onReloadState;
};

}  // namespace flipride
