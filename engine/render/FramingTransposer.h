#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

namespace engine {

struct CameraState;

// The body of a virtual camera that follows a target: it places the camera
// so that the target sits at (screenX, screenY) of the view, as fractions
// of the view from its bottom left corner, and optionally lags behind the
// target by a damping time per axis.
class FramingTransposer : public Component {
 public:
  float screenX = 0.5f;
  float screenY = 0.5f;
  // Seconds for the camera to make up most of a jump of the target; 0
  // follows it exactly.
  float xDamping = 0.0f;
  float yDamping = 0.0f;

  template <class V>
  void Fields(V& v) {
    v("screenX", screenX);
    v("screenY", screenY);
    v("xDamping", xDamping);
    v("yDamping", yDamping);
  }

  // Sets the state's raw x and y for `target` on a view of the state's size
  // and `aspect` (width / height). Without a valid previous frame the
  // damping is skipped.
  void MutateCameraState(CameraState& state, Vector2 target, float aspect, float deltaTime, bool previousValid);
  // The damping goes on from the same place after the world moved back by
  // `offset`.
  void ShiftOrigin(Vector2 offset) { previous_ = previous_ - offset; }

 private:
  Vector2 previous_;
};

}  // namespace engine
