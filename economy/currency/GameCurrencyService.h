#pragma once

#include <string>

#include "economy/currency/CurrencyService.h"

namespace flipride {

// The game's currency service: a new player gets the configured start
// amounts of Soft and Hard, and prices show the currencies' sprites.
class GameCurrencyService : public CurrencyService {
 public:
  // The source tag of the start amounts.
  static constexpr const char* START_SOURCE = "Rank";

  ~GameCurrencyService() override;

  template <class V>
  void Fields(V& v) {
    CurrencyService::Fields(v);
  }

  // The live game service; null before Initialize and after it is gone.
  static GameCurrencyService* Instance() { return instance_; }

  void Initialize() override;
  // The base's fresh state (marked dirty), then the start amounts: Soft,
  // then Hard, each gained from "Rank". An amount of 0 or less grants and
  // reports nothing.
  void CreateNewSaveData() override;
  void OnAssetDestroyed() override;

  // "<sprite index=2 >" for Soft, "<sprite index=3 >" for Hard; any other
  // type throws ArgumentOutOfRangeException naming "type".
  static std::string GetCurrencySpriteText(CurrencyType type);

 private:
  static inline GameCurrencyService* instance_ = nullptr;
};

}  // namespace flipride
