/*
 * Turns a value, colour or scale change into a routine on the owner component. Each entry point
 * wraps its interpolation in a `step` function of the eased progress, and one shared coroutine
 * drives that function frame by frame and then calls the completion.
 */
#include "engine/feedback/Tween.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine {

namespace {

// Calls `step` with the eased progress each frame, ending with 1.
Routine Progress(float duration, std::function<void(float)> step, std::function<void()> onComplete, AnimationCurve ease,
                 bool unscaled) {
  // The arguments are taken by value because the coroutine outlives the call that made it. With a
  // duration of 1 and frames of 0.4, the curve is read at 0, 0.4 and 0.8, then at exactly 1.
  float elapsed = 0.0f;
  while (elapsed < duration) {
    step(ease.Evaluate(std::clamp(elapsed / duration, 0.0f, 1.0f)));
    co_await NextFrame{};
    elapsed += unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
  }
  // The tween ends on whatever the curve gives at 1, so a curve that ends elsewhere does not land
  // on `to`.
  step(ease.Evaluate(1.0f));
  if (onComplete) onComplete();
}

}  // namespace

RoutineHandle Tween::Value(Component& owner, float from, float to, float duration, std::function<void(float)> set,
                           std::function<void()> onComplete, AnimationCurve ease, bool unscaled) {
  // The factor is not clamped, so an easing curve may overshoot: from 10 to 20, a k of 1.2 sets
  // 22.
  auto step = [from, to, set = std::move(set)](float k) { set(from + (to - from) * k); };
  return owner.StartRoutine(Progress(duration, std::move(step), std::move(onComplete), std::move(ease), unscaled));
}

RoutineHandle Tween::ColorTo(Component& owner, Color from, Color to, float duration, std::function<void(Color)> set,
                             std::function<void()> onComplete, AnimationCurve ease, bool unscaled) {
  auto step = [from, to, set = std::move(set)](float k) { set(Color::LerpUnclamped(from, to, k)); };
  return owner.StartRoutine(Progress(duration, std::move(step), std::move(onComplete), std::move(ease), unscaled));
}

RoutineHandle Tween::ScaleTo(Component& owner, Transform& target, Vector3 to, float duration,
                             std::function<void()> onComplete, AnimationCurve ease, bool unscaled) {
  // The start scale is taken at the call, so later changes to the target's scale do not shift the
  // path; each step overwrites them.
  const Vector3 from = target.localScale();
  Ref<Transform> ref(&target);
  auto step = [from, to, ref](float k) {
    // A destroyed target only turns the steps into no-ops: the routine runs on and `onComplete` is
    // still called.
    if (Transform* t = ref.Get()) t->SetLocalScale(Vector3::LerpUnclamped(from, to, k));
  };
  return owner.StartRoutine(Progress(duration, std::move(step), std::move(onComplete), std::move(ease), unscaled));
}

}  // namespace engine
