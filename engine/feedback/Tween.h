#pragma once

#include <functional>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

namespace engine {

class Component;
class Transform;

// Small animations run as routines of an owner component (they stop with
// it): a value, a colour or a scale moves from a start to an end over
// `duration` seconds of scaled time (real time when `unscaled`), shaped by
// `ease` (0..1 over 0..1), then `onComplete` runs. A duration of 0 or less
// ends in the first step. Stopping the returned routine stops the tween
// without its completion.
struct Tween {
  static AnimationCurve Linear() { return AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f); }

  static RoutineHandle Value(Component& owner, float from, float to, float duration, std::function<void(float)> set,
                             std::function<void()> onComplete = {}, AnimationCurve ease = Linear(),
                             bool unscaled = false);
  static RoutineHandle ColorTo(Component& owner, Color from, Color to, float duration, std::function<void(Color)> set,
                               std::function<void()> onComplete = {}, AnimationCurve ease = Linear(),
                               bool unscaled = false);
  // The target's local scale from where it is now to `to`; nothing happens
  // to a target destroyed meanwhile.
  static RoutineHandle ScaleTo(Component& owner, Transform& target, Vector3 to, float duration,
                               std::function<void()> onComplete = {}, AnimationCurve ease = Linear(),
                               bool unscaled = false);
};

}  // namespace engine
