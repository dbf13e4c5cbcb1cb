#pragma once

#include "economy/cards/CardIDMath.h"
#include "economy/cards/CosmeticCards.h"
#include "engine/render/Material.h"

namespace flipride {

// A colour card; the item of each rank is the material that colours the
// bike and its death explosion (a palette of named colours).
class VehicleColorCardAsset : public RankCardAsset<engine::Material> {
 public:
  template <class V>
  void Fields(V& v) {
    RankCardAsset::Fields(v);
  }

  CardSystem::CardType Type() const override { return CardSystem::CardType::VehicleColor; }
};

class VehicleColorCardSaveData : public RankCardSaveData {
 public:
  static constexpr const char* XmlName = "VehicleColorCardSaveData";

  template <class V>
  void Fields(V& v) {
    RankCardSaveData::Fields(v);
  }
};

// A surplus colour copy is worth nothing.
class VehicleColorCard
    : public CosmeticRankCard<VehicleColorCardAsset, VehicleColorCardSaveData, VehicleColorCard, engine::Material, 0> {
 public:
  CardSystem::VehicleColorID ColorID() const { return CardSystem::CardIDMath::ToVehicleColorID(ID()); }
};

class VehicleColorCardCollection final
    : public CosmeticCardCollection<VehicleColorCardCollection, VehicleColorCardAsset, VehicleColorCardSaveData,
                                    VehicleColorCard> {
 public:
  static constexpr CardSystem::CardType TYPE = CardSystem::CardType::VehicleColor;
  static constexpr CardSystem::CardID DEFAULT_CARD = CardSystem::CardID::COL_Default;
};

}  // namespace flipride
