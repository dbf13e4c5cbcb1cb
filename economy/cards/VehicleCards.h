#pragma once

#include <vector>

#include "core/events/EventAction.h"
#include "economy/cards/CardIDMath.h"
#include "economy/cards/CosmeticCards.h"
#include "engine/object/GameObject.h"

namespace flipride {

class GameCardService;

// A vehicle card; the item of each rank is the root of a vehicle model
// template.
class VehicleCardAsset : public RankCardAsset<engine::GameObject> {
 public:
  template <class V>
  void Fields(V& v) {
    RankCardAsset::Fields(v);
  }

  CardSystem::CardType Type() const override { return CardSystem::CardType::Vehicle; }
  CardSystem::VehicleID VehicleID() const { return CardSystem::CardIDMath::ToVehicleID(id); }
  // The templates of the items that are set, in item order (previews).
  std::vector<engine::GameObject*> TemplatePreview() const;
};

class VehicleCardSaveData : public RankCardSaveData {
 public:
  static constexpr const char* XmlName = "VehicleCardSaveData";

  template <class V>
  void Fields(V& v) {
    RankCardSaveData::Fields(v);
  }
};

class VehicleCard : public CosmeticRankCard<VehicleCardAsset, VehicleCardSaveData, VehicleCard, engine::GameObject, 1> {
 public:
  CardSystem::VehicleID VehicleID() const { return CardSystem::CardIDMath::ToVehicleID(ID()); }
  // The all-items milestone, then the first-bike event when this card and
  // the default vehicle are the only vehicles owned.
  void OnNewUnlock() override;
  void ClearSave() { ClearSaveData(); }
};

class VehicleCardCollection final
    : public CosmeticCardCollection<VehicleCardCollection, VehicleCardAsset, VehicleCardSaveData, VehicleCard> {
 public:
  static constexpr CardSystem::CardType TYPE = CardSystem::CardType::Vehicle;
  static constexpr CardSystem::CardID DEFAULT_CARD = CardSystem::CardID::VCL_Trovik;

  // Nothing in the game raises it.
  ZK::EventAction OnUnlockedNewVehicle;

  static GameCardService* CardService();
  // Exactly two vehicles are owned.
  bool IsFirstVehicleUnlock() const { return GetAllUnlockedCards().size() == 2; }
};

}  // namespace flipride
