#pragma once

// The port holder lives in core so every subsystem can declare ports.
#include "core/lifecycle/Port.h"
