#pragma once

#include "economy/cards/CardID.h"
#include "economy/cards/CardType.h"
#include "economy/currency/CurrencyType.h"

namespace ZK::CardSystem {

class ICard;

// The one place that converts between the id forms and reads a card's kind
// off its id. The conversions are plain int32 additions and subtractions
// with no range check: an id of the wrong kind gives a meaningless kind id.
class CardIDMath {
 public:
  static bool IsInvalid(CardID cardId) { return cardId == CardID::Invalid; }
  // The card of the running card service, with that service's errors.
  static ICard& GetCard(CardID cardID);
  // vehicle + 10000 when that is a CardID member; else Invalid and false.
  static bool TryGetCardID(VehicleID vehicle, CardID& cardID);
  // The kind of an id by its range alone. The kind of a card asset comes from
  // the asset's class instead.
  static CardType GetCardType(CardID id);

  // Soft, Hard and Ticket; any other currency throws
  // ArgumentOutOfRangeException naming "c".
  static CardID ToCardID(flipride::CurrencyType c);
  static CardID ToCardID(VehicleColorID c) { return Offset(c, ColorConst::ID_OFFSET); }
  static VehicleColorID ToVehicleColorID(CardID c) { return Back<VehicleColorID>(c, ColorConst::ID_OFFSET); }
  static CardID ToCardID(VehicleID v) { return Offset(v, VehicleConst::ID_OFFSET); }
  static VehicleID ToVehicleID(CardID c) { return Back<VehicleID>(c, VehicleConst::ID_OFFSET); }
  static CardID ToCardID(DeathEffectID d) { return Offset(d, EffectsConst::LOWER_LIMIT_DEATH); }
  static DeathEffectID ToDeathID(CardID c) { return Back<DeathEffectID>(c, EffectsConst::LOWER_LIMIT_DEATH); }
  static CardID ToCardID(TrailEffectID t) { return Offset(t, EffectsConst::LOWER_LIMIT_TRAIL); }
  static TrailEffectID ToTrailID(CardID c) { return Back<TrailEffectID>(c, EffectsConst::LOWER_LIMIT_TRAIL); }
  static CardID ToCardID(LandingEffectID l) { return Offset(l, EffectsConst::LOWER_LIMIT_LANDING); }
  static LandingEffectID ToLandingID(CardID c) { return Back<LandingEffectID>(c, EffectsConst::LOWER_LIMIT_LANDING); }
  static CardID ToCardID(BoosterID e) { return Offset(e, BoosterConst::ID_OFFSET); }
  static BoosterID ToBoosterID(CardID c) { return Back<BoosterID>(c, BoosterConst::ID_OFFSET); }

 private:
  // Wrapping int32 arithmetic, as the id scheme has always done it.
  template <class E>
  static CardID Offset(E kindId, std::int32_t offset) {
    return static_cast<CardID>(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(kindId) + static_cast<std::uint32_t>(offset)));
  }
  template <class E>
  static E Back(CardID id, std::int32_t offset) {
    return static_cast<E>(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(id) - static_cast<std::uint32_t>(offset)));
  }
};

}  // namespace ZK::CardSystem
