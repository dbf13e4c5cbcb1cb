/*
 * Counts the flips of a jump from its accumulated rotation and sorts jumps by their number of
 * flips. CheckFlip scores a turn through AddFlip, so isFlippingForward must be set before it is
 * called.
 */
#include "gameplay/player/Flips.h"

#include <cmath>

namespace flipride {

void Flips::AddFlip() {
  ++currentFlips;
  if (isFlippingForward) {
    ++forwardFlips;
  } else {
    ++backwardFlips;
  }
}

bool Flips::CheckFlip(float last, float& current, float leniency) {
  // floor finds the turn that `last` lies in: 350 gives 360, 370 gives 720. With a leniency of 60,
  // the first flip counts from just above 300.
  const float threshold = FULL_ROTATION * (std::floor(last / FULL_ROTATION) + 1.0f);
  float accumulated = current;
  if (TotalFlips() == 0) {
    accumulated = current + leniency;
    // The leniency stays granted once used, so later turns count from the
    // raised value.
    if (accumulated > threshold) current += leniency;
  }
  if (accumulated > threshold) {
    AddFlip();
    return true;
  }
  return false;
}

void Flips::AddFlipCount(std::int32_t flipsInJump) {
  switch (flipsInJump) {
    case 0:
      break;
    case 1:
      ++singleFlips;
      break;
    case 2:
      ++doubleFlips;
      break;
    case 3:
      ++tripleFlips;
      break;
    case 4:
      ++quadrupleFlips;
      break;
    default:
      ++quintupleFlips;
      break;
  }
}

}  // namespace flipride
