/*
 * Places the camera so that the target lands at the chosen share of the view, easing from the
 * previous result when there is one.
 */
#include "engine/render/FramingTransposer.h"

#include <cmath>

#include "engine/render/CameraState.h"

namespace engine {

namespace {

// Share of the remaining distance made up in one frame.
float Follow(float damping, float deltaTime) {
  if (!(damping > 0.0f)) return 1.0f;
  // Exponential, so two half steps cover as much as one full step.
  return 1.0f - std::exp(-deltaTime / damping);
}

}  // namespace

void FramingTransposer::MutateCameraState(CameraState& state, Vector2 target, float aspect, float deltaTime,
                                          bool previousValid) {
  const float height = 2.0f * state.orthographicSize;
  const float width = height * aspect;
  // With `screenX` 0.25 and width 20, the camera sits 5 units right of the target.
  Vector2 desired{target.x + (0.5f - screenX) * width, target.y + (0.5f - screenY) * height};
  if (previousValid) {
    desired.x = previous_.x + (desired.x - previous_.x) * Follow(xDamping, deltaTime);
    desired.y = previous_.y + (desired.y - previous_.y) * Follow(yDamping, deltaTime);
  }
  previous_ = desired;
  state.rawPosition.x = desired.x;
  state.rawPosition.y = desired.y;
}

}  // namespace engine
