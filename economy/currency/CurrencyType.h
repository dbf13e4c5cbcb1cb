#pragma once

// The currency kinds live in core, where the presentation's term tables
// read them too.
#include "core/values/CurrencyType.h"
