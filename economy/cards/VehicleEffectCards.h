/*
 * Defines three families of rank cards whose items are engine::GameObject roots. One macro stamps
 * out four linked classes per family, so the families differ only in their names, card type, id
 * conversion and default card. The asset holds the items and images of the ranks, the save record
 * holds the chosen and the unseen ranks, and the card is built on both. The collection takes all
 * three classes as parameters and adds the card type and default card as compile-time constants.
 */
#pragma once

#include "economy/cards/CardIDMath.h"
#include "economy/cards/CosmeticCards.h"
#include "engine/object/GameObject.h"

namespace flipride {

// The three effect kinds: the item of each rank is the root of an effect
// template (a trail, a death explosion, a landing burst). A drop gives one
// copy and a surplus copy refunds one.
template <class TItem>
class BaseVehicleEffectCardAsset : public RankCardAsset<TItem> {
 public:
  // A member template cannot be virtual, so the static type decides which Fields runs, and each
  // level has to forward to its base. Here the call goes on to RankCardAsset, which visits the
  // fields of BaseGameCardAsset first, then items and rankImages.
  template <class V>
  void Fields(V& v) {
    // The base needs its <TItem> here: it depends on the template parameter, so the bare name
    // would find the class template and not the base class.
    RankCardAsset<TItem>::Fields(v);
  }
};

// The trailing 1 is the surplus refund shared by the effect kinds; VehicleColorCard passes 0 in
// that place. TCard is the concrete card naming itself, still incomplete while its bases are
// instantiated, so they can use its members only in function bodies instantiated later.
template <class TAsset, class TSaveData, class TCard, class TItem>
class BaseVehicleEffectCard : public CosmeticRankCard<TAsset, TSaveData, TCard, TItem, 1> {};

// One effect kind: its asset, record, card and collection. The kinds made
// below: VehicleTrailCardAsset, VehicleTrailCardSaveData, VehicleTrailCard,
// VehicleTrailCardCollection, and the same for Death and Landing.
#define FLIPRIDE_EFFECT_CARD_KIND(Kind, CardTypeValue, KindID, IdAccessor, ToKindID, DefaultCard)                 \
  class Vehicle##Kind##CardAsset : public BaseVehicleEffectCardAsset<engine::GameObject> {                        \
   public:                                                                                                        \
    template <class V>                                                                                            \
    void Fields(V& v) {                                                                                           \
      BaseVehicleEffectCardAsset::Fields(v);                                                                      \
    }                                                                                                             \
    CardSystem::CardType Type() const override { return CardSystem::CardType::CardTypeValue; }                    \
  };                                                                                                              \
                                                                                                                  \
  class Vehicle##Kind##CardSaveData : public RankCardSaveData {                                                   \
   public:                                                                                                        \
    static constexpr const char* XmlName = "Vehicle" #Kind "CardSaveData";                                        \
    template <class V>                                                                                            \
    void Fields(V& v) {                                                                                           \
      RankCardSaveData::Fields(v);                                                                                \
    }                                                                                                             \
  };                                                                                                              \
                                                                                                                  \
  class Vehicle##Kind##Card : public BaseVehicleEffectCard<Vehicle##Kind##CardAsset, Vehicle##Kind##CardSaveData, \
                                                           Vehicle##Kind##Card, engine::GameObject> {             \
   public:                                                                                                        \
    CardSystem::KindID IdAccessor() const { return CardSystem::CardIDMath::ToKindID(ID()); }                      \
  };                                                                                                              \
                                                                                                                  \
  class Vehicle##Kind##CardCollection final                                                                       \
      : public CosmeticCardCollection<Vehicle##Kind##CardCollection, Vehicle##Kind##CardAsset,                    \
                                      Vehicle##Kind##CardSaveData, Vehicle##Kind##Card> {                         \
   public:                                                                                                        \
    static constexpr CardSystem::CardType TYPE = CardSystem::CardType::CardTypeValue;                             \
    static constexpr CardSystem::CardID DEFAULT_CARD = CardSystem::CardID::DefaultCard;                           \
  };

// With Kind = Trail the card class becomes VehicleTrailCard, and its TrailID() returns
// ToTrailID(ID()) as a TrailEffectID. The same Kind is also turned into text for the record's
// XmlName, "VehicleTrailCardSaveData", so renaming a Kind changes that name along with the
// classes. Each Kind may be used once, since a repeat would define the same four classes again.
FLIPRIDE_EFFECT_CARD_KIND(Trail, VehicleTrail, TrailEffectID, TrailID, ToTrailID, VFX_Trail_Default)
FLIPRIDE_EFFECT_CARD_KIND(Death, VehicleDeath, DeathEffectID, DeathID, ToDeathID, VFX_Death_Default)
FLIPRIDE_EFFECT_CARD_KIND(Landing, VehicleLanding, LandingEffectID, LandingID, ToLandingID, VFX_Landing_Default)

#undef FLIPRIDE_EFFECT_CARD_KIND

}  // namespace flipride
