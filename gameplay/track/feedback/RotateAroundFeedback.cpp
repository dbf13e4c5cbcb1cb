/*
 * Swings a target about a pivot in the XY plane, working out each step afresh from the captured
 * start pose.
 */
#include "gameplay/track/feedback/RotateAroundFeedback.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"

namespace flipride {

void RotateAroundFeedback::Initialization() {
  engine::FeedbackRotation::Initialization();
  originShift_.Listen([this](engine::Vector2 offset) { initialPosition -= engine::Vector3(offset); });
}

void RotateAroundFeedback::GetInitialRotation() {
  if (const engine::Transform* target = animateRotationTarget.Get()) initialPosition = target->position();
  engine::FeedbackRotation::GetInitialRotation();
}

void RotateAroundFeedback::ApplyRotation(float percent) {
  engine::Transform* target = animateRotationTarget.Get();
  if (target == nullptr) return;
  // Going back to the start pose first keeps repeated calls from adding up. Without a pivot, or
  // with animateZ off, the target stays at that pose.
  target->SetPosition(initialPosition);
  WriteAngle(*target, initialAngle_);
  const engine::Transform* pivot = rotateAroundPoint.Get();
  if (pivot == nullptr || !animateZ) return;
  const float k = animateRotationZ.Evaluate(std::clamp(percent, 0.0f, 1.0f));
  const float degrees = remapCurveZero + (remapCurveOne - remapCurveZero) * k;
  const float rad = degrees * engine::Mathf::Deg2Rad;
  const engine::Vector3 around = pivot->position();
  const engine::Vector3 arm = initialPosition - around;
  const float c = std::cos(rad);
  const float s = std::sin(rad);
  // A 2D rotation of the arm that keeps z: at 90 degrees an arm of (2, 0) becomes (0, 2).
  target->SetPosition(around + engine::Vector3(arm.x * c - arm.y * s, arm.x * s + arm.y * c, arm.z));
  target->SetAngle(target->angle() + degrees);
}

}  // namespace flipride
