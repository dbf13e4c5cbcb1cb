/*
 * Ties a physics body to a GameObject's transform while the component is awake. config_ holds the
 * settings, and body_ exists from Awake to OnDestroy; pose, velocity and mass are read from the
 * body when there is one and from config_ otherwise. The pose travels both ways: PullFromTransform
 * copies the transform into the body, PushToTransform copies the body back. The written values
 * remember the last pose both sides agreed on, so a body that has not moved causes no transform
 * write.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsShape2D.h"

namespace engine {

// Velocities set while a body exists live in that body and not in config_, so a copy does not take
// over the current motion.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other) : Component(other), config_(other.config_) {}

// Handles destruction without a preceding OnDestroy. After OnDestroy body_ is null, so nothing is
// unregistered twice.
Rigidbody2D::~Rigidbody2D() {
  if (body_) {
    Physics2D::Unregister(this);
    body_.reset();
  }
}

void Rigidbody2D::Awake() {
  Transform* t = transform();
  // A copy is changed here, so config_.simulated keeps the chosen setting although the body starts
  // switched off.
  BodyDef2D d = config_;
  Vector3 p = t->position();
  d.position = Vector2{p.x, p.y};
  d.rotation = t->angle();
  d.simulated = false;  // until enabled
  body_ = std::make_unique<PhysicsBody2D>(Physics2D::world(), d);
  body_->SetRigidbody(this);
  // Read back from the body rather than taken from the transform, because PushToTransform compares
  // these values exactly with what the body reports.
  writtenX_ = body_->position().x;
  writtenY_ = body_->position().y;
  writtenAngle_ = body_->rotation();
  Resnapshot();
  Physics2D::Register(this);
  // Colliders that woke before this body move onto it now.
  for (Collider2D* c : GetComponentsInChildren<Collider2D>(true)) c->ResolveAttachment();
  Physics2D::MarkAttachmentsDirty();
  Physics2D::ConnectWaitingJoints();
}

void Rigidbody2D::OnEnable() {
  live_ = true;
  // The transform may have moved while the component was disabled, so the body takes its pose
  // before it starts to simulate.
  PullFromTransform();
  UpdateSimulated();
}

void Rigidbody2D::OnDisable() {
  live_ = false;
  UpdateSimulated();
}

void Rigidbody2D::OnDestroy() {
  if (!body_) return;
  Physics2D::Unregister(this);
  // The list is read from the body's shapes, so it must be gathered before the body goes. The
  // colliders resolve afterwards, when body() already returns null.
  std::vector<Collider2D*> attached = GetAttachedColliders();
  body_.reset();
  for (Collider2D* c : attached) c->ResolveAttachment();
  Physics2D::MarkAttachmentsDirty();
}

// Both the setting and the enabled state must hold. SetSimulated(true) on a disabled component is
// therefore only remembered, and takes effect in OnEnable.
void Rigidbody2D::UpdateSimulated() {
  if (body_) body_->SetSimulated(config_.simulated && live_);
}

void Rigidbody2D::Resnapshot() { snapshot_.Take(transform()); }

void Rigidbody2D::PullFromTransform() {
  if (!body_) return;
  Transform* t = transform();
  Vector3 p = t->position();
  body_->SetPositionAndRotation(Vector2{p.x, p.y}, t->angle());
  writtenX_ = body_->position().x;
  writtenY_ = body_->position().y;
  writtenAngle_ = body_->rotation();
  Resnapshot();
}

// Returns true only when the transform was written. It does not retake the snapshot; SetPosition
// and SetRotation do that themselves right after.
bool Rigidbody2D::PushToTransform() {
  if (!body_ || config_.bodyType == RigidbodyType2D::Static) return false;
  Vector2 p = body_->position();
  float a = body_->rotation();
  // Exact comparison is intended: an untouched body reports the same floats again, while any
  // tolerance would let slow movement go unwritten.
  if (p.x == writtenX_ && p.y == writtenY_ && a == writtenAngle_) return false;
  Transform* t = transform();
  // Physics is flat, so the transform keeps its own z.
  t->SetPositionAndAngle(Vector3{p.x, p.y, t->position().z}, a);
  writtenX_ = p.x;
  writtenY_ = p.y;
  writtenAngle_ = a;
  return true;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  config_.bodyType = type;
  if (body_) body_->SetBodyType(type);
}

void Rigidbody2D::SetSimulated(bool value) {
  config_.simulated = value;
  UpdateSimulated();
}

Vector2 Rigidbody2D::position() const { return body_ ? body_->position() : config_.position; }
float Rigidbody2D::rotation() const { return body_ ? body_->rotation() : config_.rotation; }

void Rigidbody2D::SetPosition(Vector2 p) {
  if (!body_) {
    config_.position = p;
    return;
  }
  body_->SetPosition(p);
  // NaN equals nothing, not even itself, so the unchanged test in PushToTransform cannot hold and
  // a non-static body's pose is written at once.
  writtenX_ = writtenY_ = writtenAngle_ = NAN;
  PushToTransform();
  Resnapshot();
}

void Rigidbody2D::SetRotation(float degrees) {
  if (!body_) {
    config_.rotation = degrees;
    return;
  }
  body_->SetRotation(degrees);
  writtenX_ = writtenY_ = writtenAngle_ = NAN;
  PushToTransform();
  Resnapshot();
}

Vector2 Rigidbody2D::velocity() const { return body_ ? body_->velocity() : config_.velocity; }

void Rigidbody2D::SetVelocity(Vector2 v) {
  if (body_) {
    body_->SetVelocity(v);
  } else {
    config_.velocity = v;
  }
}

float Rigidbody2D::angularVelocity() const { return body_ ? body_->angularVelocity() : config_.angularVelocity; }

void Rigidbody2D::SetAngularVelocity(float w) {
  if (body_) {
    body_->SetAngularVelocity(w);
  } else {
    config_.angularVelocity = w;
  }
}

// The value is read back from the body, so config_ and the getter report what the body accepted.
// SetDrag and SetAngularDrag work the same way.
void Rigidbody2D::SetGravityScale(float scale) {
  if (body_) {
    body_->SetGravityScale(scale);
    config_.gravityScale = body_->gravityScale();
  } else {
    config_.gravityScale = scale;
  }
}

void Rigidbody2D::SetDrag(float drag) {
  if (body_) {
    body_->SetDrag(drag);
    config_.drag = body_->drag();
  } else {
    config_.drag = drag;
  }
}

void Rigidbody2D::SetAngularDrag(float drag) {
  if (body_) {
    body_->SetAngularDrag(drag);
    config_.angularDrag = body_->angularDrag();
  } else {
    config_.angularDrag = drag;
  }
}

float Rigidbody2D::mass() const { return body_ ? body_->mass() : config_.mass; }

void Rigidbody2D::SetMass(float mass) {
  if (body_) {
    body_->SetMass(mass);
    // With automatic mass the body's figure is not the configured one, so config_.mass is left as
    // it was.
    if (!config_.useAutoMass) config_.mass = body_->mass();
  } else if (mass > 0.0f) {
    config_.mass = mass;
  }
}

void Rigidbody2D::SetUseAutoMass(bool value) {
  config_.useAutoMass = value;
  if (body_) body_->SetUseAutoMass(value);
}

// Without a body, and with no override set, this gives a default vector; the colliders'
// contribution is known only to the body.
Vector2 Rigidbody2D::centerOfMass() const {
  return body_ ? body_->centerOfMass() : config_.centerOfMass.value_or(Vector2{});
}

void Rigidbody2D::SetCenterOfMass(Vector2 local) {
  config_.centerOfMass = local;
  if (body_) body_->SetCenterOfMass(local);
}

void Rigidbody2D::ResetCenterOfMass() {
  // An empty optional means no override, which is also what a body created later will start from.
  config_.centerOfMass.reset();
  if (body_) body_->ResetCenterOfMass();
}

Vector2 Rigidbody2D::worldCenterOfMass() const { return body_ ? body_->worldCenterOfMass() : position(); }
float Rigidbody2D::inertia() const { return body_ ? body_->inertia() : 0.0f; }

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D c) {
  config_.constraints = c & RigidbodyConstraints2D::FreezeAll;
  if (body_) body_->SetConstraints(c);
}

// Clears the rotation bit first and then sets it if asked, so position freezes already chosen
// survive either way.
void Rigidbody2D::SetFreezeRotation(bool value) {
  RigidbodyConstraints2D c = config_.constraints & ~RigidbodyConstraints2D::FreezeRotation;
  SetConstraints(value ? (c | RigidbodyConstraints2D::FreezeRotation) : c);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
  config_.collisionDetectionMode = mode;
  if (body_) body_->SetCollisionDetectionMode(mode);
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->isAwake(); }
void Rigidbody2D::WakeUp() {
  if (body_) body_->WakeUp();
}
void Rigidbody2D::Sleep() {
  if (body_) body_->Sleep();
}

// Forces, torques and moves are dropped when there is no body, not queued. A velocity set that
// early is kept in config_ and reaches the body in Awake.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (body_) body_->AddForce(force, mode);
}
void Rigidbody2D::AddRelativeForce(Vector2 localForce, ForceMode2D mode) {
  if (body_) body_->AddRelativeForce(localForce, mode);
}
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
  if (body_) body_->AddForceAtPosition(force, worldPoint, mode);
}
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (body_) body_->AddTorque(torque, mode);
}
void Rigidbody2D::MovePosition(Vector2 target) {
  if (body_) body_->MovePosition(target);
}
void Rigidbody2D::MoveRotation(float degrees) {
  if (body_) body_->MoveRotation(degrees);
}

// Without a body the conversions return their input unchanged, as if the body frame were the world
// frame.
Vector2 Rigidbody2D::GetPoint(Vector2 p) const { return body_ ? body_->GetPoint(p) : p; }
Vector2 Rigidbody2D::GetRelativePoint(Vector2 p) const { return body_ ? body_->GetRelativePoint(p) : p; }
Vector2 Rigidbody2D::GetVector(Vector2 v) const { return body_ ? body_->GetVector(v) : v; }
Vector2 Rigidbody2D::GetRelativeVector(Vector2 v) const { return body_ ? body_->GetRelativeVector(v) : v; }
Vector2 Rigidbody2D::GetPointVelocity(Vector2 p) const { return body_ ? body_->GetPointVelocity(p) : Vector2{}; }

// Walks the shapes, skipping bare ones that have no collider. A collider with several shapes would
// appear once for each.
std::vector<Collider2D*> Rigidbody2D::GetAttachedColliders() const {
  std::vector<Collider2D*> out;
  if (!body_) return out;
  for (PhysicsShape2D* s : body_->shapes()) {
    if (s->collider()) out.push_back(s->collider());
  }
  return out;
}

}  // namespace engine
