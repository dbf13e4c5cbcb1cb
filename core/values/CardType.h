#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"

namespace flipride {

// The economy's card kinds; each value is also the base of the kind's id
// range. Kept in core because gameplay (the collection screen's camera
// maps), the presentation's term tables and the economy all read it.
enum class CardType : std::int32_t {
  Invalid = 0,
  Currency = 1,
  Consumable = 2,
  Vehicle = 10000,
  VehicleColor = 20000,
  VehicleTrail = 30000,
  VehicleDeath = 31000,
  VehicleLanding = 32000,
  Booster = 40000,
};
ENGINE_ENUM_NAMES(CardType, Invalid, Currency, Consumable, Vehicle, VehicleColor, VehicleTrail, VehicleDeath,
                  VehicleLanding, Booster)

}  // namespace flipride
