#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// A raw change of one device slot, before the frame's sampling.
struct TouchEvent {
  enum class Type { Down, Move, Up };
  Type type = Type::Down;
  int index = 0;            // device slot (see Finger::index)
  Vector2 position;         // screen pixels, bottom-left origin
  bool hasPosition = true;  // false: the finger stays where it was
};

// Something that produces touch events: the window's devices, a script.
// Polled once per frame, when the input is sampled.
class TouchSource {
 public:
  virtual ~TouchSource() = default;
  // Appends the events gathered since the last poll, oldest first.
  virtual void Poll(std::vector<TouchEvent>& out) = 0;
};

}  // namespace engine
