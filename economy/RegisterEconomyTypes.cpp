#include "economy/RegisterEconomyTypes.h"

#include "economy/currency/GameCurrencyService.h"
#include "economy/rewards/CurrencyRewardAsset.h"
#include "economy/rewards/RewardTracks.h"
#include "economy/rewards/RewardTracksInitializer.h"
#include "economy/rewards/Rewards.h"
#include "engine/asset/TypeRegistration.h"

namespace flipride {

void RegisterEconomyTypes(engine::TypeRegistry& types) {
  types.RegisterAsset<CurrencySettings>("CurrencySettings");
  types.RegisterAsset<GameCurrencyService>("GameCurrencyService");

  types.RegisterAsset<Rewards>("Rewards");
  types.RegisterAsset<CurrencyRewardAsset>("CurrencyRewardAsset");

  types.RegisterAsset<RewardTrack>("RewardTrack");
  types.RegisterAsset<RewardTracks>("RewardTracks");
  types.RegisterAsset<RewardTracksInitializer>("RewardTracksInitializer");
}

}  // namespace flipride
