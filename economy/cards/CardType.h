#pragma once

#include <cstdint>
#include <string>

#include "core/values/CardType.h"
#include "engine/asset/Fields.h"

namespace ZK::CardSystem {

// The kind of a card (core keeps it, as gameplay and the presentation read
// it too). The value is also the base of the kind's id range, so a card's
// kind can be read off its id (CardIDMath::GetCardType). Consumable has no
// range and no card kind uses it.
using CardType = flipride::CardType;

// The member name, or the decimal number of a value that is no member.
std::string CardTypeName(CardType type);

// The offset of each effect family above EffectsConst::ID_OFFSET.
enum class EffectType : std::int32_t {
  Trail = 0,
  Death = 1000,
  Landing = 2000,
};
ENGINE_ENUM_NAMES(EffectType, Trail, Death, Landing)

// A sized currency card id is the currency's offset plus the size.
enum class CurrencySize : std::int32_t {
  Default = 0,
  Tiny = 10,
  Small = 20,
  Medium = 30,
  Large = 40,
  Huge = 50,
};
ENGINE_ENUM_NAMES(CurrencySize, Default, Tiny, Small, Medium, Large, Huge)

// The id scheme: where each kind's ids begin and end.
struct VehicleConst {
  static constexpr std::int32_t ID_OFFSET = 10000;
  static constexpr std::int32_t LOWER_LIMIT = 10000;
  static constexpr std::int32_t UPPER_LIMIT = 19999;
};

// Colours come in groups of WORLD_OFFSET per world.
struct ColorConst {
  static constexpr std::int32_t ID_OFFSET = 20000;
  static constexpr std::int32_t WORLD_OFFSET = 100;
  static constexpr std::int32_t LOWER_LIMIT = 20000;
  static constexpr std::int32_t UPPER_LIMIT = 29999;
};

// Effects come in groups of WORLD_OFFSET per world within each family.
struct EffectsConst {
  static constexpr std::int32_t ID_OFFSET = 30000;
  static constexpr std::int32_t DEATH_OFFSET = 1000;
  static constexpr std::int32_t LANDING_OFFSET = 2000;
  static constexpr std::int32_t WORLD_OFFSET = 10;
  static constexpr std::int32_t LOWER_LIMIT_TRAIL = 30000;
  static constexpr std::int32_t UPPER_LIMIT_TRAIL = 30999;
  static constexpr std::int32_t LOWER_LIMIT_DEATH = 31000;
  static constexpr std::int32_t UPPER_LIMIT_DEATH = 31999;
  static constexpr std::int32_t LOWER_LIMIT_LANDING = 32000;
  static constexpr std::int32_t UPPER_LIMIT_LANDING = 32999;
};

struct BoosterConst {
  static constexpr std::int32_t ID_OFFSET = 40000;
  static constexpr std::int32_t BOOSTER_TYPE_OFFSET = 1000;
  static constexpr std::int32_t LOWER_LIMIT = 40000;
  static constexpr std::int32_t UPPER_LIMIT = 49999;
};

struct CurrencyConst {
  static constexpr std::int32_t LOWER_LIMIT = 2000000000;
  static constexpr std::int32_t TYPE_FACTOR = 100;
  static constexpr std::int32_t UPPER_LIMIT = 2000009999;
  static constexpr std::int32_t CURRENCY_SOFT_OFFSET = 2000000100;
  static constexpr std::int32_t CURRENCY_HARD_OFFSET = 2000000300;
  static constexpr std::int32_t CURRENCY_EVENT_TICKET_OFFSET = 2000000500;
};

}  // namespace ZK::CardSystem

namespace flipride {
// The game's own code names the card framework through this.
namespace CardSystem = ZK::CardSystem;
}  // namespace flipride
