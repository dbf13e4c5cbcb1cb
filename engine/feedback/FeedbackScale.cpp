/*
 * Multiplies the captured start scale, not the current one, by the remapped curve value, so
 * successive writes do not compound.
 */
#include "engine/feedback/FeedbackScale.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace engine {

void FeedbackScale::Begin() {
  if (GameObject* target = animateScaleTarget.Get()) {
    startScale_ = target->transform()->localScale();
    hasStart_ = true;
  }
}

void FeedbackScale::Apply(float progress) {
  GameObject* target = animateScaleTarget.Get();
  if (target == nullptr) return;
  // Catches up when Begin found no target to read a scale from.
  if (!hasStart_) Begin();
  const float k = remapCurveZero + (remapCurveOne - remapCurveZero) * animateScaleCurve.Evaluate(progress);
  target->transform()->SetLocalScale(startScale_ * k);
}

}  // namespace engine
