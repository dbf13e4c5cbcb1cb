/*
 * Tells a card's kind from its id number and fetches or derives cards and ids for callers.
 * GetCardType needs nothing but the limits of the id scheme, TryGetCardID checks against the
 * members of CardID, and GetCard depends on a running card service.
 */
#include "economy/cards/CardIDMath.h"

#include "core/lifecycle/FrameworkExceptions.h"
#include "core/save/JSONUtility.h"
#include "core/util/ArgumentException.h"
#include "economy/cards/ICardService.h"

namespace ZK::CardSystem {

std::string CardIDName(CardID id) { return Serialization::JSONEnumString<CardID>::Text(id); }

std::string CardTypeName(CardType type) { return Serialization::JSONEnumString<CardType>::Text(type); }

ICard& CardIDMath::GetCard(CardID cardID) {
  ICardService* service = ICardService::Instance();
  if (!service) throw NotInitializedException("No card service is running");
  return service->GetCard(cardID);
}

bool CardIDMath::TryGetCardID(VehicleID vehicle, CardID& cardID) {
  // The candidate is checked because the offset alone can yield a number that is no member. cardID
  // is written on failure too, so a caller's earlier value is lost.
  const CardID candidate = ToCardID(vehicle);
  cardID = engine::IsDefinedEnum(candidate) ? candidate : CardID::Invalid;
  return cardID != CardID::Invalid;
}

CardType CardIDMath::GetCardType(CardID cardId) {
  // The limits are tested in rising order, so each test relies on the ones before it having
  // failed: 31500 is above 30999 and not above 31999, hence VehicleDeath. Ids in the gap from
  // 33000 to 39999 give Invalid.
  const std::int32_t id = engine::EnumToUnderlying(cardId);
  if (id <= 9999) return CardType::Invalid;
  if (id <= VehicleConst::UPPER_LIMIT) return CardType::Vehicle;
  if (id <= ColorConst::UPPER_LIMIT) return CardType::VehicleColor;
  if (id <= EffectsConst::UPPER_LIMIT_TRAIL) return CardType::VehicleTrail;
  if (id <= EffectsConst::UPPER_LIMIT_DEATH) return CardType::VehicleDeath;
  if (id <= EffectsConst::UPPER_LIMIT_LANDING) return CardType::VehicleLanding;
  if (id < BoosterConst::LOWER_LIMIT) return CardType::Invalid;
  if (id <= BoosterConst::UPPER_LIMIT) return CardType::Booster;
  // The lower limit itself is no currency id here (the currency card's own
  // range test starts at it).
  if (id > CurrencyConst::LOWER_LIMIT && id <= CurrencyConst::UPPER_LIMIT) return CardType::Currency;
  return CardType::Invalid;
}

CardID CardIDMath::ToCardID(flipride::CurrencyType c) {
  switch (c) {
    case flipride::CurrencyType::Soft:
      return CardID::Currency_Soft;
    case flipride::CurrencyType::Hard:
      return CardID::Currency_Hard;
    case flipride::CurrencyType::Ticket:
      return CardID::Currency_EventTicket;
    default:
      throw ArgumentOutOfRangeException("c", Serialization::JSONEnumString<flipride::CurrencyType>::Text(c),
                                        "Specified argument was out of the range of valid values.");
  }
}

}  // namespace ZK::CardSystem
