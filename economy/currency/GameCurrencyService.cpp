/*
 * Runs the game's currency service: it publishes itself as the live instance, grants a new player
 * the start amounts and supplies the sprite tags for currencies. The static pointer is set in
 * Initialize and dropped in the destroy hook, which the destructor also calls.
 */
#include "economy/currency/GameCurrencyService.h"

#include "core/log/DevLog.h"
#include "core/save/JSONUtility.h"
#include "core/util/ArgumentException.h"
#include "core/util/Format.h"

namespace flipride {

GameCurrencyService::~GameCurrencyService() { OnAssetDestroyed(); }

void GameCurrencyService::Initialize() {
  // Set before the base initialises, so code reached from there can already find this instance.
  instance_ = this;
  CurrencyService::Initialize();
}

void GameCurrencyService::OnAssetDestroyed() {
  // Only the current holder clears the pointer, so an older service destroyed late does not unhook
  // a newer one.
  if (instance_ == this) instance_ = nullptr;
  CurrencyService::OnAssetDestroyed();
}

void GameCurrencyService::CreateNewSaveData() {
  CurrencyService::CreateNewSaveData();
  const CurrencySettings* config = Settings();
  if (!config) {
    ZK::DevLog::LogError(this, LOG_CATEGORY, "{0} has no settings: a new player starts without currency", name());
    return;
  }
  // Soft() and Hard() return null without a state, so the base call that creates it has to come
  // first.
  Soft()->Gain(config->SoftStartCurrency(), START_SOURCE);
  Hard()->Gain(config->HardStartCurrency(), START_SOURCE);
}

std::string GameCurrencyService::GetCurrencySpriteText(CurrencyType type) {
  switch (type) {
    case CurrencyType::Soft:
      return ZK::Format("<sprite index={0} >", 2);
    case CurrencyType::Hard:
      return ZK::Format("<sprite index={0} >", 3);
    default:
      throw ZK::ArgumentOutOfRangeException("type", ZK::Serialization::JSONEnumString<CurrencyType>::Text(type),
                                            "Specified argument was out of the range of valid values.");
  }
}

}  // namespace flipride
