/*
 * Supplies the end points and body moves for the base class's blend. The same two positions serve
 * both directions, swapped for the way back. The origin shift listener runs from Initialization to
 * OnDestroy and corrects them, even in the middle of a blend.
 */
#include "gameplay/track/feedback/RoadPositionFeedback.h"

#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace flipride {

void RoadPositionFeedback::Initialization() {
  BaseRoadFeedback::Initialization();
  originShift_.Listen([this](engine::Vector2 offset) {
    startPosition -= offset;
    endPosition -= offset;
  });
}

void RoadPositionFeedback::OnDestroy() {
  originShift_.Stop();
  BaseRoadFeedback::OnDestroy();
}

void RoadPositionFeedback::DeterminePositions() {
  engine::Rigidbody2D* body = target.Get();
  if (body == nullptr) return;
  // A move target overrides the configured movement: a body at (2, 0) and a target at (5, 1) give
  // (3, 1).
  if (const engine::Transform* to = moveTarget.Get()) movement = engine::Vector2(to->position()) - body->position();
  startPosition = body->position();
  endPosition = startPosition + movement;
}

void RoadPositionFeedback::BeginBlend(bool outward) {
  if (engine::Rigidbody2D* body = target.Get()) body->MovePosition(outward ? startPosition : endPosition);
}

void RoadPositionFeedback::ApplyBlend(bool outward, float k) {
  const engine::Vector2 a = outward ? startPosition : endPosition;
  const engine::Vector2 b = outward ? endPosition : startPosition;
  target->MovePosition(a + (b - a) * k);
}

void RoadPositionFeedback::PutBack() { target->MovePosition(startPosition); }

}  // namespace flipride
