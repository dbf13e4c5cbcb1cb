/*
 * Drives a body's rotation from the base step's angle calculation. Initialization finds the body
 * and creates the working object, ApplyRotation writes the angle to that object and passes the
 * result to the body, and OnDestroy removes the object. ready_ holds back plays until the checks
 * have passed.
 */
#include "gameplay/track/feedback/PhysicsRotateFeedback.h"

#include <cmath>

#include "core/log/DevLog.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace flipride {

void PhysicsRotateFeedback::Initialization() {
  if (!active) {
    ready_ = true;
    engine::FeedbackRotation::Initialization();
    return;
  }
  engine::Transform* target = animateRotationTarget.Get();
  if (target == nullptr) {
    ZK::DevLog::LogWarning(
        owner(), kLogCategory,
        "The animate rotation target for " + label + " is null, you have to define it in the inspector");
    return;
  }
  rb2D = target->GetComponent<engine::Rigidbody2D>();
  // Created before the remaining checks, so a step refused by them also owns a working object,
  // which OnDestroy removes.
  calculationTransform = engine::GameObject::Create(kWorkingObjectName)->transform();
  if (mode == engine::FeedbackRotationMode::Additive || mode == engine::FeedbackRotationMode::ToDestination) {
    ZK::DevLog::LogWarning(owner(), kLogCategory, "The animate Mode for " + label + " is unsupported in physics.");
    return;
  }
  if (!rb2D && !rb3D) {
    ZK::DevLog::LogWarning(
        owner(), kLogCategory,
        "The animate rotation target for " + label + " has no rigidbody, so we can't move it by physics.");
    return;
  }
  is3D = static_cast<bool>(rb3D);
  ready_ = true;
  engine::FeedbackRotation::Initialization();
}

void PhysicsRotateFeedback::OnDestroy() {
  if (engine::Transform* working = calculationTransform.Get()) engine::Object::Destroy(working->gameObject());
}

void PhysicsRotateFeedback::CustomPlay(engine::Vector3 position, float intensity) {
  if (ready_) engine::FeedbackRotation::CustomPlay(position, intensity);
}

void PhysicsRotateFeedback::ApplyRotation(float percent) {
  engine::Transform* working = calculationTransform.Get();
  if (working == nullptr || !rb2D) return;
  WriteAngle(*working, AngleAt(percent));
  // Brings the angle into the range from 0 to below 360: -30 becomes 330, 400 becomes 40, and the
  // outer fmod turns 360 back into 0.
  const float z = std::fmod(std::fmod(working->angle(), 360.0f) + 360.0f, 360.0f);
  rb2D->MoveRotation(z);
}

}  // namespace flipride
