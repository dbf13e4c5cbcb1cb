#pragma once

#include <functional>

#include "engine/math/Vector2.h"

namespace engine {

// Hears Physics2D::originShifted() from Listen() until Stop() or its end:
// for whatever keeps world positions across frames or physics steps and
// must move them back with the world. A copy hears nothing (the original's
// callback names the original), and an assignment keeps what the target
// hears, so owners may be copied freely and listen again where they start.
class OriginShiftListener {
 public:
  OriginShiftListener() = default;
  OriginShiftListener(const OriginShiftListener& /*other*/) {}
  OriginShiftListener& operator=(const OriginShiftListener& /*other*/) { return *this; }
  ~OriginShiftListener() { Stop(); }

  // `onShift` gets the amount everything moved back by; it replaces any
  // callback heard before.
  void Listen(std::function<void(Vector2)> onShift);
  void Stop();
  bool listening() const { return connection_ >= 0; }

 private:
  int connection_ = -1;
};

}  // namespace engine
