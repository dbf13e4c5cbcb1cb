/*
 * Supplies the angles for the base class's blend, swapping start and end for the way back.
 */
#include "gameplay/track/feedback/RoadRotateFeedback.h"

#include "engine/physics/Rigidbody2D.h"

namespace flipride {

void RoadRotateFeedback::DetermineRotations() {
  engine::Rigidbody2D* body = target.Get();
  if (body == nullptr) return;
  startRotation = body->rotation();
  endRotation = startRotation + rotation;
}

void RoadRotateFeedback::ApplyBlend(bool outward, float k) {
  const float a = outward ? startRotation : endRotation;
  const float b = outward ? endRotation : startRotation;
  // From a start of 10 with a turn of 30, k = 0.5 gives 25 in either direction.
  target->SetRotation(a + (b - a) * k);
}

void RoadRotateFeedback::PutBack() { target->SetRotation(startRotation); }

}  // namespace flipride
