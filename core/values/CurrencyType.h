#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"

namespace flipride {

// Run pickups accept the first three.
enum class CurrencyType : std::int32_t {
  Soft = 0,
  Hard = 1,
  Bonus = 2,
  Star = 3,
  Ticket = 4,
};

ENGINE_ENUM_NAMES(CurrencyType, Soft, Hard, Bonus, Star, Ticket)

}  // namespace flipride
