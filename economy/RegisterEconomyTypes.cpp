/*
 * Ties the economy's classes to the names by which they are looked up. RegisterEconomyTypes is the
 * single entry point and passes one TypeRegistry through the helpers for cards, rewards and
 * lootboxes. Card collections are not assets, so they go into the separate CardCollectionTypes
 * table, which needs no registry argument. Nothing is loaded or started here; the calls only
 * record types.
 */
#include "economy/RegisterEconomyTypes.h"

#include "economy/cards/BoosterCards.h"
#include "economy/cards/CurrencyCards.h"
#include "economy/cards/GameCardService.h"
#include "economy/cards/VehicleCards.h"
#include "economy/cards/VehicleColorCards.h"
#include "economy/cards/VehicleEffectCards.h"
#include "economy/currency/GameCurrencyService.h"
#include "economy/drops/Droppers.h"
#include "economy/drops/RandomCardDropper.h"
#include "economy/lootboxes/LootboxService.h"
#include "economy/rewards/CardRewardAssets.h"
#include "economy/rewards/CurrencyRewardAsset.h"
#include "economy/rewards/MoreRewardAssets.h"
#include "economy/rewards/RewardTracks.h"
#include "economy/rewards/RewardTracksInitializer.h"
#include "economy/rewards/Rewards.h"
#include "economy/rewards/UnlockRewardAsset.h"
#include "engine/asset/TypeRegistration.h"

namespace flipride {

namespace {

// The card service, its settings and database, every card asset kind, and
// the collection classes that the service's settings name.
void RegisterCardTypes(engine::TypeRegistry& types) {
  // The name string is the class name without its namespace, here and in the calls below. Classes
  // that share a name across namespaces would therefore ask for the same entry.
  types.RegisterAsset<CardSystem::CardDatabase>("CardDatabase");
  types.RegisterAsset<CardSystem::CardServiceSettings>("CardServiceSettings");
  types.RegisterAsset<CardSystem::CardService>("CardService");
  types.RegisterAsset<GameCardSettings>("GameCardSettings");
  types.RegisterAsset<GameCardService>("GameCardService");

  // Each of these seven card kinds has a partner in RegisterCardCollectionTypes. A new kind needs
  // both, because BaseCardService::GetCard finds the asset first and then throws
  // CardCollectionNotFoundException if no collection serves the asset's type.
  types.RegisterAsset<VehicleCardAsset>("VehicleCardAsset");
  types.RegisterAsset<VehicleColorCardAsset>("VehicleColorCardAsset");
  types.RegisterAsset<VehicleTrailCardAsset>("VehicleTrailCardAsset");
  types.RegisterAsset<VehicleDeathCardAsset>("VehicleDeathCardAsset");
  types.RegisterAsset<VehicleLandingCardAsset>("VehicleLandingCardAsset");
  types.RegisterAsset<BoosterCardAsset>("BoosterCardAsset");
  types.RegisterAsset<CurrencyCardAsset>("CurrencyCardAsset");

  // Called from here so that registering the card assets also brings in their collections. Both
  // must be done before a card service is initialized, since BaseCardService::Initialize builds
  // the collections.
  RegisterCardCollectionTypes();
}

// The lootbox service, its settings, the boxes and every dropper kind.
void RegisterLootboxTypes(engine::TypeRegistry& types) {
  using namespace ZK::LootBoxing;
  // The using directive makes the framework's names visible as if they stood in the global
  // namespace. A class of the same name in flipride would hide the framework's and be registered
  // in its place, without a compile error.
  types.RegisterAsset<LootboxSettings>("LootboxSettings");
  types.RegisterAsset<LootboxService>("LootboxService");
  types.RegisterAsset<GameLootboxService>("GameLootboxService");
  types.RegisterAsset<Lootbox>("Lootbox");
  types.RegisterAsset<LootboxCollection>("LootboxCollection");
  types.RegisterAsset<DropTypeCollection>("DropTypeCollection");
  types.RegisterAsset<DropTableDropper>("DropTableDropper");
  types.RegisterAsset<NewDropper>("NewDropper");
  types.RegisterAsset<DuplicateDropper>("DuplicateDropper");
  types.RegisterAsset<RarityDropper>("RarityDropper");
  types.RegisterAsset<IDDropper>("IDDropper");
  types.RegisterAsset<CosmeticsDropper>("CosmeticsDropper");
  types.RegisterAsset<EquippedCosmeticsDropper>("EquippedCosmeticsDropper");
  types.RegisterAsset<RVDropper>("RVDropper");
  types.RegisterAsset<RandomCardDropper>("RandomCardDropper");
}

// The game's reward kinds.
void RegisterRewardTypes(engine::TypeRegistry& types) {
  // Each call ties a name to exactly one class, so related kinds such as CardRewardAsset and
  // UnlockCardRewardAsset have separate entries. A new reward class needs its own line.
  types.RegisterAsset<Rewards>("Rewards");
  types.RegisterAsset<CurrencyRewardAsset>("CurrencyRewardAsset");
  types.RegisterAsset<CurrencyRangeRewardAsset>("CurrencyRangeRewardAsset");
  types.RegisterAsset<CardRewardAsset>("CardRewardAsset");
  types.RegisterAsset<MaxUpgradeCardRewardAsset>("MaxUpgradeCardRewardAsset");
  types.RegisterAsset<UnlockCardRewardAsset>("UnlockCardRewardAsset");
  types.RegisterAsset<RandomCardRewardAsset>("RandomCardRewardAsset");
  types.RegisterAsset<UnlockRandomCardRewardAsset>("UnlockRandomCardRewardAsset");
  types.RegisterAsset<LootboxRewardAsset>("LootboxRewardAsset");
  types.RegisterAsset<NoAdsRewardAsset>("NoAdsRewardAsset");
  types.RegisterAsset<NoReward>("NoReward");
  types.RegisterAsset<XPReward>("XPReward");
  types.RegisterAsset<RewardTrackProgress>("RewardTrackProgress");
  types.RegisterAsset<UnlockRewardAsset>("UnlockRewardAsset");
}

}  // namespace

// Takes no registry, so it can also be called alone where only the collection table is wanted. The
// strings are what a card service's settings name, so renaming one here means changing the
// settings that use it.
void RegisterCardCollectionTypes() {
  using CardSystem::CardCollectionTypes;
  CardCollectionTypes::Register<VehicleCardCollection>("VehicleCardCollection");
  CardCollectionTypes::Register<VehicleColorCardCollection>("VehicleColorCardCollection");
  CardCollectionTypes::Register<VehicleTrailCardCollection>("VehicleTrailCardCollection");
  CardCollectionTypes::Register<VehicleDeathCardCollection>("VehicleDeathCardCollection");
  CardCollectionTypes::Register<VehicleLandingCardCollection>("VehicleLandingCardCollection");
  CardCollectionTypes::Register<BoosterCardCollection>("BoosterCardCollection");
  // The currency kind breaks the naming pattern of the others: its collection class ends in
  // Controller, and settings have to name it that way.
  CardCollectionTypes::Register<CurrencyCardController>("CurrencyCardController");
}

// No call here reads back an earlier registration, so the grouping is by subject and not by
// dependency. What matters is that the whole function has run before assets of these types are
// looked up by name.
void RegisterEconomyTypes(engine::TypeRegistry& types) {
  types.RegisterAsset<CurrencySettings>("CurrencySettings");
  types.RegisterAsset<GameCurrencyService>("GameCurrencyService");

  RegisterCardTypes(types);

  RegisterRewardTypes(types);
  RegisterLootboxTypes(types);

  // The tracks are registered here, while RewardTrackProgress, being a reward kind, is registered
  // with the rewards above.
  types.RegisterAsset<RewardTrack>("RewardTrack");
  types.RegisterAsset<RewardTracks>("RewardTracks");
  types.RegisterAsset<RewardTracksInitializer>("RewardTracksInitializer");
}

}  // namespace flipride
