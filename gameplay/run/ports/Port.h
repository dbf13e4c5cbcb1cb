#pragma once

// The port template lives in core so that every library can declare its
// upward interfaces; gameplay's ports include it from here.
#include "core/util/Port.h"
