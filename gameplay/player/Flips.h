#pragma once

#include <cstdint>

namespace flipride {

// Flip counters: of one jump (stunt checker, JumpData) and summed per run
// (run statistics). The default value is a fresh jump.
struct Flips {
  static constexpr float FULL_ROTATION = 360.0f;
  static constexpr float ROTATION_MARGIN = 60.0f;

  std::int32_t currentFlips = 0;
  // Direction of the rotation being accumulated; forward = clockwise.
  bool isFlippingForward = false;
  std::int32_t forwardFlips = 0;
  std::int32_t backwardFlips = 0;
  // Jumps counted by their number of flips (run statistics).
  std::int32_t singleFlips = 0;
  std::int32_t doubleFlips = 0;
  std::int32_t tripleFlips = 0;
  std::int32_t quadrupleFlips = 0;
  std::int32_t quintupleFlips = 0;

  std::int32_t TotalFlips() const { return forwardFlips + backwardFlips; }

  // One flip in the current direction.
  void AddFlip();

  // Counts at most one flip when `current` passes the next full turn above
  // `last`. The first flip of a jump is granted `leniency` degrees, which
  // then stay added to `current`.
  bool CheckFlip(float last, float& current, float leniency);

  // One more jump with that many flips; 5 or more (or a negative count) go
  // to quintupleFlips.
  void AddFlipCount(std::int32_t flipsInJump);

  bool operator==(const Flips&) const = default;

  template <class V>
  void Fields(V& v) {
    v("currentFlips", currentFlips);
    v("isFlippingForward", isFlippingForward);
    v("forwardFlips", forwardFlips);
    v("backwardFlips", backwardFlips);
    v("singleFlips", singleFlips);
    v("doubleFlips", doubleFlips);
    v("tripleFlips", tripleFlips);
    v("quadrupleFlips", quadrupleFlips);
    v("quintupleFlips", quintupleFlips);
  }
};

}  // namespace flipride
