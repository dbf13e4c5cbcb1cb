/*
 * Wraps one Box2D body and keeps its settings in def_, so they outlast the Box2D body and can be
 * set without one. Setters generally check the value, store it in def_ and pass it on if a Box2D
 * body exists. ApplyMass() and ApplyConstraints() rebuild mass data and the freeze joint from
 * def_, and whatever alters their inputs runs them again. PreStep() and PostStep() bracket a world
 * step: the first turns requested moves into velocities, the second restores the old velocities
 * and corrects drift on frozen axes.
 */
#include "engine/physics/PhysicsBody2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsLog.h"
#include "engine/physics/PhysicsShape2D.h"
#include "engine/physics/PhysicsWheelJoint2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

using physics2d::Finite;
using physics2d::FromB2;
using physics2d::kDegToRad;
using physics2d::kRadToDeg;
using physics2d::ToB2;

namespace {

bool Check(bool ok, const char* what) {
  if (!ok) physics2d::LogError(std::string(what) + " refused: not a finite value");
  return ok;
}

// Repairs a starting definition without logging, whereas the setters refuse bad values. A mass of
// -2 becomes 1 and a NaN drag becomes 0; a bad angular drag also becomes 0, not the 0.05 that
// BodyDef2D starts with.
BodyDef2D Sanitize(BodyDef2D d) {
  if (!Finite(d.position)) d.position = {};
  if (!Finite(d.rotation)) d.rotation = 0.0f;
  if (!Finite(d.velocity)) d.velocity = {};
  if (!Finite(d.angularVelocity)) d.angularVelocity = 0.0f;
  if (!Finite(d.gravityScale)) d.gravityScale = 1.0f;
  if (!Finite(d.drag) || d.drag < 0.0f) d.drag = 0.0f;
  if (!Finite(d.angularDrag) || d.angularDrag < 0.0f) d.angularDrag = 0.0f;
  if (!Finite(d.mass) || d.mass <= 0.0f) d.mass = 1.0f;
  if (d.centerOfMass && !Finite(*d.centerOfMass)) d.centerOfMass.reset();
  return d;
}

}  // namespace

PhysicsBody2D::PhysicsBody2D(PhysicsWorld2D& world, const BodyDef2D& def) : world_(&world), def_(Sanitize(def)) {
  // Listed even if Create() then makes no Box2D body, so the world can still tell this object when
  // it goes away.
  world.bodies_.push_back(this);
  Create();
}

PhysicsBody2D::~PhysicsBody2D() {
  // Loops over copies here and below, because shapes and joints may take themselves off the member
  // lists while they let go.
  std::vector<PhysicsShape2D*> shapes = shapes_;
  for (PhysicsShape2D* s : shapes) s->OnBodyGone();
  std::vector<PhysicsWheelJoint2D*> joints = joints_;
  for (PhysicsWheelJoint2D* j : joints) j->Destroy();
  // world_ is null once the world has gone; Box2D has then freed its bodies and joints itself, and
  // touching them would be a double free.
  if (world_) {
    // Goes before DestroyBody(), which also destroys the joints attached to the body and would
    // leave freezeJoint_ dangling.
    DestroyFreezeJoint();
    if (body_) world_->world_->DestroyBody(body_);
    auto& list = world_->bodies_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  body_ = nullptr;
}

// Box2D allows no body to be created during a step. If the world is locked body_ stays null, and
// the object only holds settings.
void PhysicsBody2D::Create() {
  if (!world_ || world_->Locked("Creating a body")) return;
  b2BodyDef bd;
  bd.type = physics2d::ToB2(static_cast<int>(def_.bodyType));
  bd.position = ToB2(def_.position);
  bd.angle = def_.rotation * kDegToRad;
  bd.linearVelocity = ToB2(def_.velocity);
  bd.angularVelocity = def_.angularVelocity * kDegToRad;
  bd.linearDamping = def_.drag;
  bd.angularDamping = def_.angularDrag;
  bd.allowSleep = def_.allowSleep;
  bd.fixedRotation = freezeRotation();
  bd.bullet = def_.collisionDetectionMode == CollisionDetectionMode2D::Continuous;
  bd.enabled = def_.simulated;
  bd.gravityScale = def_.gravityScale;
  // Leads from a Box2D body back to this object, whose address therefore has to stay fixed; the
  // deleted copy operations help to ensure that.
  bd.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world_->world_->CreateBody(&bd);
  // Mass comes first because ApplyConstraints() anchors the freeze joint at the centre of mass.
  ApplyMass();
  ApplyConstraints();
}

// Only forgets pointers, since the Box2D objects die with their world. From here on the getters
// answer from def_.
void PhysicsBody2D::OnWorldDestroyed() {
  for (PhysicsShape2D* s : shapes_) {
    s->fixtures_.clear();
  }
  joints_.clear();
  body_ = nullptr;
  freezeJoint_ = nullptr;
  world_ = nullptr;
}

// Guards calls that Box2D forbids during a step. It is asked after def_ has been updated, so an
// object without a Box2D body still remembers the setting.
bool PhysicsBody2D::Usable(const char* what) const {
  if (!body_) return false;
  return !world_->Locked(what);
}

// ---- type, simulation ----

void PhysicsBody2D::SetBodyType(RigidbodyType2D type) {
  if (type == def_.bodyType) return;
  def_.bodyType = type;
  if (!Usable("Changing a body type")) return;
  // A move requested for the old type is dropped rather than carried out under the new one.
  hasMovePosition_ = hasMoveRotation_ = false;
  body_->SetType(physics2d::ToB2(static_cast<int>(type)));
  // SetType() makes Box2D recompute mass from the fixtures, so the configured mass and centre have
  // to be put back.
  ApplyMass();
  // Only dynamic bodies have a freeze joint, so a type change may have to create or remove it.
  ApplyConstraints();
}

void PhysicsBody2D::SetSimulated(bool value) {
  if (value == def_.simulated) return;
  def_.simulated = value;
  if (!Usable("Changing the simulated flag")) return;
  // Without this a stale target would pull the body away as soon as it is simulated again.
  if (!value) hasMovePosition_ = hasMoveRotation_ = false;
  body_->SetEnabled(value);
}

// ---- pose ----

Vector2 PhysicsBody2D::position() const { return body_ ? FromB2(body_->GetPosition()) : def_.position; }
float PhysicsBody2D::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : def_.rotation; }

void PhysicsBody2D::SetPosition(Vector2 p) { SetPositionAndRotation(p, rotation()); }
void PhysicsBody2D::SetRotation(float degrees) { SetPositionAndRotation(position(), degrees); }

void PhysicsBody2D::SetPositionAndRotation(Vector2 p, float degrees) {
  if (!Check(Finite(p) && Finite(degrees), "Body pose")) return;
  def_.position = p;
  def_.rotation = degrees;
  if (!Usable("Moving a body")) return;
  body_->SetTransform(ToB2(p), degrees * kDegToRad);
  // The joint and freezeX_/freezeY_ still hold the old place, and PostStep() would drag the body
  // back there unless they are anchored anew.
  if (freezeJoint_) ApplyConstraints();
}

Vector2 PhysicsBody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : def_.velocity; }

void PhysicsBody2D::SetVelocity(Vector2 v) {
  if (!Check(Finite(v), "Body velocity")) return;
  // A static body has no velocity in Box2D, so the call is ignored and def_ stays unchanged.
  if (def_.bodyType == RigidbodyType2D::Static) return;
  def_.velocity = v;
  if (body_) body_->SetLinearVelocity(ToB2(v));
}

float PhysicsBody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : def_.angularVelocity;
}

void PhysicsBody2D::SetAngularVelocity(float w) {
  if (!Check(Finite(w), "Body angular velocity")) return;
  if (def_.bodyType == RigidbodyType2D::Static) return;
  def_.angularVelocity = w;
  if (body_) body_->SetAngularVelocity(w * kDegToRad);
}

// ---- material of motion ----

void PhysicsBody2D::SetGravityScale(float scale) {
  if (!Check(Finite(scale), "Gravity scale")) return;
  if (scale == def_.gravityScale) return;
  def_.gravityScale = scale;
  if (body_) {
    body_->SetGravityScale(scale);
    // Box2D does not integrate sleeping bodies, so one at rest would not react to the new gravity
    // until something else woke it.
    body_->SetAwake(true);
  }
}

void PhysicsBody2D::SetDrag(float drag) {
  if (!Check(Finite(drag), "Drag")) return;
  // A negative drag is clamped rather than refused: -3 is stored as 0.
  def_.drag = std::max(0.0f, drag);
  if (body_) body_->SetLinearDamping(def_.drag);
}

void PhysicsBody2D::SetAngularDrag(float drag) {
  if (!Check(Finite(drag), "Angular drag")) return;
  def_.angularDrag = std::max(0.0f, drag);
  if (body_) body_->SetAngularDamping(def_.angularDrag);
}

// ---- mass ----

float PhysicsBody2D::mass() const {
  // Box2D reports zero mass for static and kinematic bodies, so for those the configured value is
  // returned.
  if (body_ && def_.bodyType == RigidbodyType2D::Dynamic) return body_->GetMass();
  return def_.mass;
}

void PhysicsBody2D::SetMass(float mass) {
  if (!Finite(mass) || mass <= 0.0f) {
    physics2d::LogError("Body mass " + physics2d::Num(mass) + " refused: it must be positive");
    return;
  }
  // Stored even while auto mass is on, and takes effect once that is switched off.
  def_.mass = mass;
  ApplyMass();
}

void PhysicsBody2D::SetUseAutoMass(bool value) {
  def_.useAutoMass = value;
  ApplyMass();
}

Vector2 PhysicsBody2D::centerOfMass() const {
  if (body_ && def_.bodyType == RigidbodyType2D::Dynamic) return FromB2(body_->GetLocalCenter());
  return def_.centerOfMass.value_or(Vector2{});
}

void PhysicsBody2D::SetCenterOfMass(Vector2 local) {
  if (!Check(Finite(local), "Centre of mass")) return;
  def_.centerOfMass = local;
  ApplyMass();
  // The frozen point is the centre of mass, which has just moved within the body, so it needs a
  // new anchor.
  if (freezeJoint_) ApplyConstraints();
}

void PhysicsBody2D::ResetCenterOfMass() {
  def_.centerOfMass.reset();
  ApplyMass();
  if (freezeJoint_) ApplyConstraints();
}

Vector2 PhysicsBody2D::worldCenterOfMass() const {
  if (body_) return FromB2(body_->GetWorldCenter());
  return GetRelativePoint(centerOfMass());
}

float PhysicsBody2D::inertia() const {
  if (!body_ || def_.bodyType != RigidbodyType2D::Dynamic) return 0.0f;
  b2Vec2 c = body_->GetLocalCenter();
  // Box2D gives inertia about the body's origin; the parallel axis theorem moves it to the centre.
  // With 10 about the origin, mass 2 and centre (1, 0), the result is 10 - 2 * 1 = 8. The clamp
  // absorbs rounding below zero.
  return std::max(0.0f, body_->GetInertia() - body_->GetMass() * b2Dot(c, c));
}

// Derives mass, centre and inertia from the fixtures, then applies the overrides in def_. Only
// dynamic bodies carry mass.
void PhysicsBody2D::ApplyMass() {
  if (!body_ || def_.bodyType != RigidbodyType2D::Dynamic) return;
  if (world_->Locked("Changing a body's mass")) return;
  // Starts from the fixtures' own values, so repeated calls do not scale an already scaled
  // inertia.
  body_->ResetMassData();
  b2MassData md;
  body_->GetMassData(&md);
  float m0 = md.mass;
  b2Vec2 c0 = md.center;
  float ic = std::max(0.0f, md.I - m0 * b2Dot(c0, c0));
  float m = def_.useAutoMass ? m0 : def_.mass;
  // Inertia grows in proportion to mass at the same shape: fixtures of 4 kg with ic = 2 and a
  // configured mass of 1 give 0.5. Without fixture mass there is no ratio to apply.
  if (m0 > 0.0f) ic *= m / m0;
  b2Vec2 c = def_.centerOfMass ? ToB2(*def_.centerOfMass) : c0;
  md.mass = m;
  md.center = c;
  // Back to inertia about the origin, as SetMassData() expects: ic = 0.5, m = 1 and c = (2, 0)
  // give 0.5 + 4 = 4.5.
  md.I = ic + m * b2Dot(c, c);
  // Box2D needs inertia about the centre to survive its own subtraction.
  if (!(ic > 0.0f) || !(md.I - m * b2Dot(c, c) > 0.0f)) md.I = 0.0f;
  body_->SetMassData(&md);
}

// ---- constraints ----

void PhysicsBody2D::SetConstraints(RigidbodyConstraints2D c) {
  // Bits outside FreezeAll are dropped.
  def_.constraints = c & RigidbodyConstraints2D::FreezeAll;
  ApplyConstraints();
}

void PhysicsBody2D::SetFreezeRotation(bool value) {
  RigidbodyConstraints2D c = def_.constraints & ~RigidbodyConstraints2D::FreezeRotation;
  if (value) c = c | RigidbodyConstraints2D::FreezeRotation;
  SetConstraints(c);
}

// The joint is destroyed only while its world exists, but the pointer is cleared either way, so
// calling this twice is harmless.
void PhysicsBody2D::DestroyFreezeJoint() {
  if (freezeJoint_ && world_ && world_->world_) world_->world_->DestroyJoint(freezeJoint_);
  freezeJoint_ = nullptr;
}

// Replaces the freeze joint with one that fits def_, anchored at the present centre of mass.
// Calling it again therefore moves the anchor to wherever the body is now.
void PhysicsBody2D::ApplyConstraints() {
  if (!body_ || world_->Locked("Changing body constraints")) return;
  bool rot = freezeRotation();
  if (body_->IsFixedRotation() != rot) {
    body_->SetFixedRotation(rot);
    // SetFixedRotation() resets mass data from the fixtures, so the overrides have to be applied
    // again.
    ApplyMass();
  }
  DestroyFreezeJoint();
  bool fx = HasConstraint(def_.constraints, RigidbodyConstraints2D::FreezePositionX);
  bool fy = HasConstraint(def_.constraints, RigidbodyConstraints2D::FreezePositionY);
  if (!(fx || fy) || def_.bodyType != RigidbodyType2D::Dynamic) return;
  b2Vec2 c = body_->GetWorldCenter();
  freezeX_ = c.x;
  freezeY_ = c.y;
  // With both axes frozen, a revolute joint to the ground body pins the centre and leaves rotation
  // free.
  if (fx && fy) {
    b2RevoluteJointDef jd;
    jd.Initialize(world_->ground_, body_, c);
    freezeJoint_ = world_->world_->CreateJoint(&jd);
  } else {
    b2WheelJointDef jd;
    // With one axis frozen, a wheel joint lets the body slide along the other and still rotate:
    // freezing x gives the axis (0, 1).
    jd.Initialize(world_->ground_, body_, c, fx ? b2Vec2(0.0f, 1.0f) : b2Vec2(1.0f, 0.0f));
    // Zero stiffness and damping switch off the joint's spring, so nothing pulls along the free
    // axis.
    jd.stiffness = 0.0f;
    jd.damping = 0.0f;
    freezeJoint_ = world_->world_->CreateJoint(&jd);
  }
  b2Vec2 v = body_->GetLinearVelocity();
  // Speed along a frozen axis is removed at once: (3, 4) with x frozen becomes (0, 4).
  if (fx) v.x = 0.0f;
  if (fy) v.y = 0.0f;
  body_->SetLinearVelocity(v);
}

void PhysicsBody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
  def_.collisionDetectionMode = mode;
  if (body_) body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

// ---- sleep ----

bool PhysicsBody2D::isAwake() const { return body_ && body_->IsAwake(); }
void PhysicsBody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}
void PhysicsBody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}

// ---- forces ----

void PhysicsBody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!Check(Finite(force), "Force")) return;
  // Forces on a body that is not dynamic or has no Box2D body are dropped, not kept for later.
  if (!body_ || def_.bodyType != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse) {
    // An impulse changes the velocity immediately, while a force accumulates until the next step.
    // Passing true wakes the body in both cases.
    body_->ApplyLinearImpulseToCenter(ToB2(force), true);
  } else {
    body_->ApplyForceToCenter(ToB2(force), true);
  }
}

void PhysicsBody2D::AddRelativeForce(Vector2 localForce, ForceMode2D mode) {
  if (!Check(Finite(localForce), "Force")) return;
  AddForce(GetRelativeVector(localForce), mode);
}

void PhysicsBody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
  if (!Check(Finite(force) && Finite(worldPoint), "Force at a position")) return;
  if (!body_ || def_.bodyType != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
  } else {
    body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
  }
}

void PhysicsBody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!Check(Finite(torque), "Torque")) return;
  if (!body_ || def_.bodyType != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyAngularImpulse(torque, true);
  } else {
    body_->ApplyTorque(torque, true);
  }
}

// ---- kinematic moves ----

void PhysicsBody2D::MovePosition(Vector2 target) {
  if (!Check(Finite(target), "MovePosition")) return;
  // Only records the target, which PreStep() consumes. Position and rotation have separate flags,
  // so both can be requested for the same step.
  hasMovePosition_ = true;
  moveX_ = target.x;
  moveY_ = target.y;
}

void PhysicsBody2D::MoveRotation(float degrees) {
  if (!Check(Finite(degrees), "MoveRotation")) return;
  hasMoveRotation_ = true;
  moveAngle_ = degrees * kDegToRad;
}

// Gives the body the velocity that covers the requested move in one step. dt has to be above zero
// when a move is pending, because it is divided by.
void PhysicsBody2D::PreStep(float dt) {
  if (!hasMovePosition_ && !hasMoveRotation_) return;
  if (!body_ || !def_.simulated || def_.bodyType == RigidbodyType2D::Static) {
    hasMovePosition_ = hasMoveRotation_ = false;
    return;
  }
  b2Vec2 p0 = body_->GetPosition();
  float a0 = body_->GetAngle();
  // The half that was not requested keeps its current value, so moving alone does not turn the
  // body.
  b2Vec2 p1 = hasMovePosition_ ? b2Vec2(moveX_, moveY_) : p0;
  float a1 = hasMoveRotation_ ? moveAngle_ : a0;
  hasMovePosition_ = hasMoveRotation_ = false;
  // Saved for PostStep(), so the velocity needed for the move does not outlast the step.
  savedVx_ = body_->GetLinearVelocity().x;
  savedVy_ = body_->GetLinearVelocity().y;
  savedW_ = body_->GetAngularVelocity();
  b2Vec2 lc = body_->GetLocalCenter();
  b2Vec2 c0 = body_->GetWorldCenter();
  // Box2D's linear velocity is that of the centre of mass, so the path is measured between
  // centres, not origins. A centre that has to travel 0.1 in a step of 0.02 gets a speed of 5.
  b2Vec2 c1 = p1 + b2Mul(b2Rot(a1), lc);
  float inv = 1.0f / dt;
  body_->SetLinearVelocity(inv * (c1 - c0));
  // The difference is not wrapped to the shorter way round: going from 350 to 10 degrees turns
  // back through 340.
  body_->SetAngularVelocity((a1 - a0) * inv);
  // The complete target pose is stored, including the half that was filled in, because PostStep()
  // sets both together.
  moveX_ = p1.x;
  moveY_ = p1.y;
  moveAngle_ = a1;
  moving_ = true;
}

void PhysicsBody2D::PostStep() {
  if (!body_) return;
  if (moving_) {
    moving_ = false;
    // Integration may miss the target by rounding, so a kinematic body is placed on it exactly. A
    // dynamic body stays where the solver left it, as contacts may have stopped it.
    if (def_.bodyType == RigidbodyType2D::Kinematic) {
      b2Vec2 target(moveX_, moveY_);
      if (body_->GetPosition() != target || body_->GetAngle() != moveAngle_) body_->SetTransform(target, moveAngle_);
    }
    // Whatever the step did to the velocity of a body moved this way is overwritten here.
    body_->SetLinearVelocity(b2Vec2(savedVx_, savedVy_));
    body_->SetAngularVelocity(savedW_);
  }
  // The solver enforces joints approximately, so the centre can drift a little and is put back
  // after each step.
  if (freezeJoint_ && def_.bodyType == RigidbodyType2D::Dynamic && body_->IsEnabled()) {
    bool fx = HasConstraint(def_.constraints, RigidbodyConstraints2D::FreezePositionX);
    bool fy = HasConstraint(def_.constraints, RigidbodyConstraints2D::FreezePositionY);
    b2Vec2 c = body_->GetWorldCenter();
    b2Vec2 goal = c;
    if (fx) goal.x = freezeX_;
    if (fy) goal.y = freezeY_;
    // Moves the origin by the centre's error: a centre at x = 2.003 frozen at 2 shifts the body by
    // -0.003. The angle is unchanged, so the centre lands on the goal.
    if (goal != c) body_->SetTransform(body_->GetPosition() + (goal - c), body_->GetAngle());
    b2Vec2 v = body_->GetLinearVelocity();
    b2Vec2 held = v;
    if (fx) held.x = 0.0f;
    if (fy) held.y = 0.0f;
    // Written only on a difference, because SetLinearVelocity() wakes the body when the velocity
    // is not zero.
    if (held != v) body_->SetLinearVelocity(held);
  }
}

// Covers the world positions held outside Box2D. They are shifted whether or not a move or freeze
// is active, since they are read only after being set.
void PhysicsBody2D::ShiftOrigin(float dx, float dy) {
  moveX_ -= dx;
  moveY_ -= dy;
  freezeX_ -= dx;
  freezeY_ -= dy;
  def_.position = def_.position - Vector2{dx, dy};
}

// ---- spaces ----

Vector2 PhysicsBody2D::GetPoint(Vector2 worldPoint) const {
  if (body_) return FromB2(body_->GetLocalPoint(ToB2(worldPoint)));
  // Without a Box2D body the same transform is built from the stored pose, so conversions keep
  // working.
  b2Transform xf(ToB2(def_.position), b2Rot(def_.rotation * kDegToRad));
  return FromB2(b2MulT(xf, ToB2(worldPoint)));
}

Vector2 PhysicsBody2D::GetRelativePoint(Vector2 localPoint) const {
  if (body_) return FromB2(body_->GetWorldPoint(ToB2(localPoint)));
  b2Transform xf(ToB2(def_.position), b2Rot(def_.rotation * kDegToRad));
  return FromB2(b2Mul(xf, ToB2(localPoint)));
}

// Directions are only rotated; the body's position plays no part. At 90 degrees the world vector
// (0, 1) is (1, 0) in body space.
Vector2 PhysicsBody2D::GetVector(Vector2 worldVector) const {
  b2Rot q(rotation() * kDegToRad);
  if (body_) q = body_->GetTransform().q;
  return FromB2(b2MulT(q, ToB2(worldVector)));
}

Vector2 PhysicsBody2D::GetRelativeVector(Vector2 localVector) const {
  b2Rot q(rotation() * kDegToRad);
  if (body_) q = body_->GetTransform().q;
  return FromB2(b2Mul(q, ToB2(localVector)));
}

Vector2 PhysicsBody2D::GetPointVelocity(Vector2 worldPoint) const {
  // This fallback leaves out the part that rotation would add at the point.
  if (!body_) return def_.velocity;
  return FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint)));
}

// ---- shapes ----

void PhysicsBody2D::AddShape(PhysicsShape2D* shape) { shapes_.push_back(shape); }

void PhysicsBody2D::RemoveShape(PhysicsShape2D* shape) {
  shapes_.erase(std::remove(shapes_.begin(), shapes_.end(), shape), shapes_.end());
  // The fixtures supply the inertia and default centre, and the mass too under auto mass, so all
  // of it is derived again once a shape has left.
  ApplyMass();
}

}  // namespace engine
