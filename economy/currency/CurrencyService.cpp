/*
 * Finds currencies through the live service and corrects loaded balances. A lookup by name is
 * turned into a type and then follows the same path as a lookup by type. Loading and reloading let
 * the base do its work first, since the steps added here depend on its result.
 */
#include "economy/currency/CurrencyService.h"

#include <initializer_list>
#include <limits>

#include "core/remote/RemoteJson.h"
#include "core/save/SavedValueCheck.h"
#include "core/util/ArgumentException.h"

namespace flipride {

ICurrencyIO* CurrencyService::GetCurrency(const std::string& name) {
  const std::optional<CurrencyType> type = engine::EnumFromName<CurrencyType>(name);
  // The name is tested before the service, so an unknown one throws even when no service is live.
  if (!type) throw ZK::RemoteSettings::InvalidDataException(name + " is not defined in CurrencyType");
  return GetCurrency(*type);
}

ICurrencyIO* CurrencyService::GetCurrency(CurrencyType type) {
  CurrencyService* service = Instance();
  if (!HasInstance() || !service || !service->state) return nullptr;
  const auto& all = service->state->allCurrencies;
  const auto it = all.find(type);
  // Null is kept for a missing service or state; a missing entry throws. The index is empty until
  // the state's Initialize has run, so a known type throws then too.
  if (it == all.end()) {
    throw ZK::NotImplementedException(ZK::Serialization::JSONEnumString<CurrencyType>::Text(type) +
                                      " is not implemented in CurrencySaveData");
  }
  return it->second;
}

void CurrencyService::LoadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) {
  BaseMarmoService::LoadSaveDataWrapper(loaded);
  if (!state) return;
  for (BaseIntCurrency* currency :
       std::initializer_list<BaseIntCurrency*>{&state->soft, &state->hard, &state->bonus, &state->star, &state->ticket}) {
    std::int32_t balance = currency->CurrentValue();
    // The check works on a local copy, and the balance is set only when Clamp returns true, as for
    // a stored -5 that becomes 0.
    if (ZK::SaveSystem::SavedValueCheck::Clamp(SERVICE_TAG, currency->SaveName(), balance, 0,
                                               std::numeric_limits<std::int32_t>::max()))
      currency->SetCurrentValue(balance);
  }
}

void CurrencyService::ReloadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) {
  BaseMarmoService::ReloadSaveDataWrapper(loaded);
  if (onReloadState.HasListeners()) onReloadState.Raise();
}

}  // namespace flipride
