/*
 * Checks at initialisation that the target has a body to move, then leaves the animation to the
 * base step, with position reads and writes routed to that body. ready_ is the gate: CustomPlay
 * drops plays until Initialization has got through its checks. GetPosition and SetPosition both
 * ask ThroughBody, so they read and write the same source.
 */
#include "gameplay/track/feedback/PhysicsPositionFeedback.h"

#include <algorithm>

#include "core/log/DevLog.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace flipride {

void PhysicsPositionFeedback::Initialization() {
  if (!active) {
    // An inactive step skips the checks and their warnings, yet counts as ready.
    ready_ = true;
    engine::FeedbackPosition::Initialization();
    return;
  }
  const std::string start = "The animate position target for " + label;
  engine::GameObject* target = animatePositionTarget.Get();
  if (target == nullptr) {
    ZK::DevLog::LogWarning(owner(), kLogCategory, start + " is null, you have to define it in the inspector");
    return;
  }
  rb2D = target->GetComponent<engine::Rigidbody2D>();
  if (space == engine::FeedbackPositionSpace::RectTransform) {
    ZK::DevLog::LogWarning(owner(), kLogCategory,
                           start + " is in the rect-transform space, which cannot work with physics.");
    return;
  }
  if (!rb2D && !rb3D) {
    ZK::DevLog::LogWarning(owner(), kLogCategory, start + " has no rigidbody, so we can't move it by physics.");
    return;
  }
  is3D = static_cast<bool>(rb3D);
  ready_ = true;
  engine::FeedbackPosition::Initialization();
}

bool PhysicsPositionFeedback::ThroughBody(const engine::GameObject& target) const {
  // The body holds a world position, so other spaces, and objects other than the body's own, go
  // through the base step's path.
  return space == engine::FeedbackPositionSpace::World && rb2D && rb2D->gameObject() == &target;
}

engine::Vector3 PhysicsPositionFeedback::GetPosition(engine::GameObject& target) const {
  if (ThroughBody(target)) return engine::Vector3(rb2D->position());
  return engine::FeedbackPosition::GetPosition(target);
}

void PhysicsPositionFeedback::SetPosition(engine::GameObject& target, engine::Vector3 position) {
  if (ThroughBody(target)) {
    rb2D->MovePosition(engine::Vector2(position));
  } else {
    engine::FeedbackPosition::SetPosition(target, position);
  }
}

void PhysicsPositionFeedback::CustomPlay(engine::Vector3 position, float intensity) {
  if (ready_) engine::FeedbackPosition::CustomPlay(position, intensity);
}

}  // namespace flipride
