#pragma once

// Ports are shared by every layer that calls upward; they live in core.
#include "core/util/Port.h"
