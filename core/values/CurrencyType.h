#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"

namespace flipride {

// The game's five currencies. The wallet keeps them and the run's pickups
// grant them (the first three only), so the type sits below both.
enum class CurrencyType : std::int32_t {
  Soft = 0,
  Hard = 1,
  Bonus = 2,
  Star = 3,
  Ticket = 4,
};

ENGINE_ENUM_NAMES(CurrencyType, Soft, Hard, Bonus, Star, Ticket)

}  // namespace flipride
