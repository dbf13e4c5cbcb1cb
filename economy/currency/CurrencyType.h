#pragma once

// The wallet's currencies are shared with the run's pickups below the
// economy.
#include "core/values/CurrencyType.h"
