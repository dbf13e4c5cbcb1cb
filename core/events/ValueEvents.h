#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Signal.h"

namespace ZK {

// Events with one argument that scenes wire to their listeners (the
// editor-wired events of the framework); raising calls the listeners in the
// order connected.
using StringEvent = engine::Signal<const std::string&>;
using ColorEvent = engine::Signal<engine::Color>;
using IntEvent = engine::Signal<std::int32_t>;
using FloatEvent = engine::Signal<float>;
// An event without argument.
using VoidEvent = engine::Signal<>;

}  // namespace ZK
