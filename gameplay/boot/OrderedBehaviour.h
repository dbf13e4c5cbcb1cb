#pragma once

// Scene managers of every layer share the one base in core.
#include "core/lifecycle/OrderedBehaviour.h"
