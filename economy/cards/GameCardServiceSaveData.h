#pragma once

#include <cstdint>
#include <vector>

#include "economy/cards/CardID.h"
#include "economy/cards/CardServiceSaveData.h"
#include "economy/cards/GameCardSettings.h"

namespace flipride {

// The "Cards" entry of the game (version 2): the collection texts, the
// equipped cosmetic of each kind, the kinds in random-equip mode (in the
// order they were switched on) and the requirement table that the stored
// copy counts follow. An element a stored state lacks keeps its default, so
// states written before the table was stored follow {0, 2, 6, 16}.
class GameCardServiceSaveData : public CardSystem::CardServiceSaveData {
 public:
  static constexpr const char* XmlName = "GameCardServiceSaveData";

  CardSystem::VehicleID vehicleID = CardSystem::VehicleID::Trovik;
  CardSystem::LandingEffectID landingID = CardSystem::LandingEffectID::Default;
  CardSystem::DeathEffectID deathID = CardSystem::DeathEffectID::Default;
  CardSystem::TrailEffectID trailID = CardSystem::TrailEffectID::Default;
  CardSystem::VehicleColorID colorID = CardSystem::VehicleColorID::Default;
  std::vector<CardSystem::CardType> randoms;
  std::vector<std::uint32_t> previousKnownCardRequirement = GameCardSettings::DefaultCardsNeeded();

  template <class V>
  void Fields(V& v) {
    CardServiceSaveData::Fields(v);
    v("vehicleID", vehicleID);
    v("landingID", landingID);
    v("deathID", deathID);
    v("trailID", trailID);
    v("colorID", colorID);
    v("randoms", randoms);
    v("previousKnownCardRequirement", previousKnownCardRequirement);
  }
};

}  // namespace flipride
