#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// What a virtual camera computes each frame and the brain puts on the real
// camera: where it stands, how it is turned and how much it shows.
struct CameraState {
  // The position the body stage chose (and extensions may adjust).
  Vector3 rawPosition;
  // Added on top of the raw position: shake and other noise, which must
  // never feed back into the next frame's framing.
  Vector3 positionCorrection;
  // Degrees, counter-clockwise positive.
  float rotation = 0.0f;
  // Half the view's height in world units.
  float orthographicSize = 5.0f;

  Vector3 FinalPosition() const { return rawPosition + positionCorrection; }
  // `t` = 0 gives `a`, 1 gives `b`; the result carries no correction of its
  // own.
  static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

}  // namespace engine
