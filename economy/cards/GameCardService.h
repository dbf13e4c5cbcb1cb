#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventAction.h"
#include "economy/cards/BaseCardService.h"
#include "economy/cards/GameCardServiceSaveData.h"
#include "economy/cards/GameCardSettings.h"
#include "engine/asset/Asset.h"
#include "engine/object/Ref.h"

namespace flipride {

class ICardRunsTracker;
class ICosmeticCardCollection;
class VehicleCard;
class VehicleColorCard;
class VehicleDeathCard;
class VehicleLandingCard;
class VehicleTrailCard;

// The game's card service: the card framework's service with the equipped
// cosmetic of each of the five cosmetic kinds (saved in "Cards", version
// 2), a random-equip mode per kind that equips the next card of a shuffled
// bag of owned cards after every run, the queries over the cosmetic
// collections, and the save upgrade from version 1 that re-maps stored copy
// counts to the current requirement table.
class GameCardService : public CardSystem::BaseCardService<GameCardServiceSaveData, GameCardSettings> {
 public:
  // The kinds with equip state, in this order.
  static constexpr std::array<CardSystem::CardType, 5> COSMETIC_CARD_TYPES{
      CardSystem::CardType::Vehicle, CardSystem::CardType::VehicleLanding, CardSystem::CardType::VehicleDeath,
      CardSystem::CardType::VehicleTrail, CardSystem::CardType::VehicleColor};

  // The equipped card of the kind changed, or its shown rank did.
  ZK::EventAction onVehicleChanged;
  ZK::EventAction onColorChanged;
  ZK::EventAction onLandingEffectChanged;
  ZK::EventAction onDeathEffectChanged;
  ZK::EventAction onTrailEffectChanged;
  // Some rank card's unseen ranks changed (badges).
  ZK::EventAction onCardUnseenStateChanged;
  // Some rank card reached a new rank.
  ZK::EventAction onCosmeticCardRankUpgraded;
  // Raised with the kind after each of the five changed events, and with
  // Invalid when a load or a new save set every kind: one place for whatever
  // follows the equipped cosmetics from outside the economy.
  static inline ZK::EventActionOf<CardSystem::CardType> EquippedCosmeticsChanged;
  // The run asset whose finished runs re-pick the random cosmetics.
  engine::Ref<engine::Asset> runState;
  // The shuffled bag of each cosmetic kind; rebuilt on every load.
  std::map<CardSystem::CardType, std::vector<CardSystem::CardID>> cosmeticsMarbleBag;

  GameCardService() = default;
  ~GameCardService() override;

  template <class V>
  void Fields(V& v) {
    BaseCardService::Fields(v);
    v("runState", runState);
  }

  // Set when the asset is enabled (loaded).
  static GameCardService* Instance() { return instance_; }

  void OnAssetEnabled() override;
  void Initialize() override;
  std::int32_t ServiceSaveVersion() const override { return 2; }
  void CreateNewSaveData() override;
  std::optional<std::string> GetSaveData() override;
  void LoadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) override;
  // A version-1 state reads exactly like a current one.
  std::unique_ptr<GameCardServiceSaveData> HandleUpgrade(const ZK::SaveSystem::SaveDataWrapper& loaded) override;

  // ---- equip state ----
  CardSystem::VehicleID SelectedVehicleID() const { return Data().vehicleID; }
  CardSystem::VehicleColorID SelectedColorID() const { return Data().colorID; }
  CardSystem::LandingEffectID SelectedLandingID() const { return Data().landingID; }
  CardSystem::DeathEffectID SelectedDeathID() const { return Data().deathID; }
  CardSystem::TrailEffectID SelectedTrailID() const { return Data().trailID; }
  // Equipping the card already equipped does nothing; otherwise the kind's
  // changed event follows the new card's shown rank from now on.
  void SetSelectedVehicleID(CardSystem::VehicleID value);
  void SetSelectedColorID(CardSystem::VehicleColorID value);
  void SetSelectedLandingID(CardSystem::LandingEffectID value);
  void SetSelectedDeathID(CardSystem::DeathEffectID value);
  void SetSelectedTrailID(CardSystem::TrailEffectID value);

  // The equipped cards in their collections; null while the kind's
  // collection is not registered.
  VehicleCard* SelectedVehicleCard() const;
  VehicleColorCard* SelectedColorCard() const;
  VehicleLandingCard* SelectedLandingCard() const;
  VehicleDeathCard* SelectedDeathCard() const;
  VehicleTrailCard* SelectedTrailCard() const;
  // Vehicle, colour, trail, landing, death.
  std::vector<CardSystem::CardID> EquippedCards() const;

  // The five cosmetic kinds only; any other type throws
  // ArgumentOutOfRangeException naming "type".
  CardSystem::CardID GetSelectedCardID(CardSystem::CardType type) const;
  void SetSelectedCardID(CardSystem::CardType type, CardSystem::CardID id);
  void SendCardChanged(CardSystem::CardType type);

  // ---- random-equip mode ----
  bool IsCardTypeRandom(CardSystem::CardType type) const;
  void SetCardTypeRandom(CardSystem::CardType type, bool isRandom);
  void RandomizeCosmetic(CardSystem::CardType type);
  void RandomizeCosmetics();
  // The owned cards of the type, in collection order.
  std::vector<CardSystem::CardID> GetAllUsableCards(CardSystem::CardType type) const;

  // ---- queries over the cosmetic collections ----
  bool IsAnyCardNotMaxedOut() const;
  // Fewer than two owned cosmetic cards are of `rarity` or better.
  bool IsFirstRarityUnlock(CardSystem::CardRarity rarity) const;
  bool IsAllItemsUnlocked() const;
  bool IsAllItemAtLeastWithRarity(CardSystem::CardRarity rarity) const;

  // ---- what the rank cards raise through the service ----
  void OnCardUnseenStateChanged() { onCardUnseenStateChanged.Raise(); }
  void OnCosmeticCardRankUpgraded() { onCosmeticCardRankUpgraded.Raise(); }
  // The run state's runs tracker; null without one.
  ICardRunsTracker* RunsTracker() const;

  // ---- card selection ----
  virtual std::vector<CardSystem::ICard*> SelectBaseCards(const CardSystem::CardPredicate& predicate) const;
  std::vector<CardSystem::ICard*> SelectBaseCards(const std::vector<CardSystem::CardType>& allowedTypes,
                                                  const CardSystem::CardPredicate& predicate) const;

  // ---- requirement tables ----
  void OverrideCardRequirements(const std::vector<std::uint32_t>& cards);
  std::vector<std::uint32_t> GetOldCardRequirements() const;

 private:
  const GameCardServiceSaveData& Data() const;
  void OnSaveDataLoaded(std::int32_t version);
  void HandleSaveUpgrade();
  void EquipDefaultsForUnknownCards();
  void HookUpRankEvents();
  void InitializeCosmeticsMarbleBag();
  void SetSelected(CardSystem::CardType type, CardSystem::CardID id);
  void StoreSelected(CardSystem::CardType type, CardSystem::CardID id);
  ZK::EventAction& ChangedEvent(CardSystem::CardType type);
  ZK::EventAction::Notify Relay(CardSystem::CardType type);
  // The rank-changed event of a cosmetic card; null while its collection is
  // not registered or has no such card.
  ZK::EventAction* RankChangedEvent(CardSystem::CardType type, CardSystem::CardID id) const;
  std::vector<CardSystem::CardID> ShuffledUsableCards(CardSystem::CardType type, CardSystem::CardID without) const;
  void RaiseChanged(CardSystem::CardType type);
  void RelayVehicle() { RaiseChanged(CardSystem::CardType::Vehicle); }
  void RelayColor() { RaiseChanged(CardSystem::CardType::VehicleColor); }
  void RelayLanding() { RaiseChanged(CardSystem::CardType::VehicleLanding); }
  void RelayDeath() { RaiseChanged(CardSystem::CardType::VehicleDeath); }
  void RelayTrail() { RaiseChanged(CardSystem::CardType::VehicleTrail); }
  void ListenToRunFinished(bool listen);

  static inline GameCardService* instance_ = nullptr;
  ZK::EventAction* runFinished_ = nullptr;
};

}  // namespace flipride
