/*
 * Runs a Box2D world for the engine's own body, shape and joint objects, which Box2D reaches
 * through the user data of its fixtures and joints. During a step, Box2D's begin and end callbacks
 * are folded into one count per pair of shapes, and a change between zero and one queues an event.
 * DeliverContacts later turns each queued entry into a call for either shape, looking shapes up by
 * id so that entries of destroyed shapes drop out. Ray and overlap queries gather fixtures from
 * Box2D, filter them by layer and trigger flag, and merge them into one sorted result per shape.
 * The layer matrix is consulted whenever Box2D asks whether two fixtures may collide.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsBody2D.h"
#include "engine/physics/PhysicsLog.h"
#include "engine/physics/PhysicsShape2D.h"
#include "engine/physics/PhysicsWheelJoint2D.h"

namespace engine {

using physics2d::Finite;
using physics2d::FromB2;
using physics2d::ToB2;

namespace {

// The fixture's user data holds the address of its shape object; zero there gives null, so callers
// have to test the result.
PhysicsShape2D* ShapeOf(const b2Fixture* f) {
  return f ? reinterpret_cast<PhysicsShape2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}

// Sorting the ids first makes the key the same for both orders: (7, 3) and (3, 7) both give 3 in
// the high half and 7 in the low half. IsTouchingLayers takes the halves apart again, so the
// layout must stay in step with it.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<std::uint64_t>(a) << 32) | b;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < physics2d::kLayerCount; }

// Common filter of the ray and overlap queries. A fixture without a shape object is turned down,
// so code running after this test can use ShapeOf without a null check.
bool Accept(const b2Fixture* f, int layerMask, bool includeTriggers) {
  PhysicsShape2D* s = ShapeOf(f);
  if (!s) return false;
  if (f->IsSensor() && !includeTriggers) return false;
  return physics2d::MaskIncludes(layerMask, s->layer());
}

// A shape can own several fixtures, so the same shape may be offered more than once.
void AddUnique(std::vector<PhysicsShape2D*>& out, PhysicsShape2D* s) {
  if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
}

}  // namespace

// Box2D keeps plain pointers to this object, so it has to outlive its use by the world.
struct PhysicsWorld2D::Callbacks : b2ContactListener, b2ContactFilter, b2DestructionListener {
  explicit Callbacks(PhysicsWorld2D* o) : owner(o) {}
  void BeginContact(b2Contact* c) override { owner->OnBegin(c); }
  void EndContact(b2Contact* c) override { owner->OnEnd(c); }
  // Replaces Box2D's default filter, so the category, mask and group bits of fixtures play no
  // part; only the layer matrix decides. Fixtures without a shape object collide with everything.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    PhysicsShape2D* sa = ShapeOf(a);
    PhysicsShape2D* sb = ShapeOf(b);
    if (!sa || !sb) return true;
    return owner->LayersCollide(sa->layer(), sb->layer());
  }
  // Box2D calls this when a joint dies because one of its bodies is destroyed, not when the joint
  // is destroyed directly. The wrapper must hear of it here, as its joint pointer is about to
  // dangle.
  void SayGoodbye(b2Joint* joint) override {
    if (auto* j = reinterpret_cast<PhysicsWheelJoint2D*>(joint->GetUserData().pointer)) j->OnGone();
  }
  void SayGoodbye(b2Fixture*) override {}
  PhysicsWorld2D* owner;
};

PhysicsWorld2D::PhysicsWorld2D(Vector2 gravity)
    : world_(std::make_unique<b2World>(Finite(gravity) ? ToB2(gravity) : b2Vec2(0.0f, -9.81f))),
      callbacks_(std::make_unique<Callbacks>(this)) {
  if (!Finite(gravity)) physics2d::LogError("World gravity is not a finite vector; using (0, -9.81)");
  world_->SetContactListener(callbacks_.get());
  world_->SetContactFilter(callbacks_.get());
  world_->SetDestructionListener(callbacks_.get());
  b2BodyDef gd;
  gd.type = b2_staticBody;
  // The ground is a static body owned by Box2D alone; it is not entered in bodies_, so bodyCount()
  // leaves it out.
  ground_ = world_->CreateBody(&gd);
  // The masks have no initial value in the class, so this call is what makes them defined before
  // the first contact test.
  ResetLayerCollisionMatrix();
}

PhysicsWorld2D::~PhysicsWorld2D() {
  // Joints and bodies are walked through copies, so the loops stay valid even if a callback takes
  // its object out of the member list.
  std::vector<PhysicsWheelJoint2D*> joints = joints_;
  for (PhysicsWheelJoint2D* j : joints) j->OnGone();
  std::vector<PhysicsBody2D*> bodies = bodies_;
  for (PhysicsBody2D* b : bodies) b->OnWorldDestroyed();
  // Shapes may outlive the world. Their fixture pointers are dropped before Box2D frees the
  // fixtures, and id 0 marks them as unregistered, which makes IsTouching answer false.
  for (auto& [id, shape] : shapes_) {
    shape->fixtures_.clear();
    shape->id_ = 0;
    shape->world_ = nullptr;
  }
  shapes_.clear();
  bodies_.clear();
  world_->SetContactListener(nullptr);
  world_->SetDestructionListener(nullptr);
  // The world goes explicitly here, while callbacks_ still exists.
  world_.reset();
}

Vector2 PhysicsWorld2D::gravity() const { return FromB2(world_->GetGravity()); }

void PhysicsWorld2D::SetGravity(Vector2 g) {
  if (!Finite(g)) {
    physics2d::LogError("Gravity refused: not a finite vector");
    return;
  }
  world_->SetGravity(ToB2(g));
}

// Zero and negative counts become 1, so the solver runs at least one pass.
void PhysicsWorld2D::SetVelocityIterations(int n) { velocityIterations_ = std::max(1, n); }
void PhysicsWorld2D::SetPositionIterations(int n) { positionIterations_ = std::max(1, n); }
bool PhysicsWorld2D::allowSleeping() const { return world_->GetAllowSleeping(); }
void PhysicsWorld2D::SetAllowSleeping(bool allow) { world_->SetAllowSleeping(allow); }

// Returns true when the caller has to give up, and has then already logged the reason under the
// name passed in.
bool PhysicsWorld2D::Locked(const char* what) const {
  if (!stepping_ && !world_->IsLocked()) return false;
  physics2d::LogError(std::string(what) + " refused: the physics world is stepping");
  return true;
}

void PhysicsWorld2D::Step(float dt) {
  // Written as !(dt > 0) so that NaN is refused too; dt < = 0 would let it through.
  if (!(dt > 0.0f) || !std::isfinite(dt)) {
    physics2d::LogError("Physics step of " + physics2d::Num(dt) + " s refused: not a positive finite time");
    return;
  }
  if (stepping_) return;
  // Springs and pending body moves are prepared before the flag goes up, because Box2D refuses
  // many changes while it is stepping.
  for (PhysicsWheelJoint2D* j : joints_) j->RefreshSpring();
  for (PhysicsBody2D* b : bodies_) b->PreStep(dt);
  stepping_ = true;
  world_->Step(dt, velocityIterations_, positionIterations_);
  stepping_ = false;
  // Runs after the flag is lowered, so bodies can correct the result of the step with the world
  // unlocked again.
  for (PhysicsBody2D* b : bodies_) b->PostStep();
  ++stepCount_;
}

// ---- contacts ----

void PhysicsWorld2D::OnBegin(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  PhysicsShape2D* sa = ShapeOf(fa);
  PhysicsShape2D* sb = ShapeOf(fb);
  // Contacts between two fixtures of the same shape are no event.
  if (!sa || !sb || sa == sb) return;
  PairState& st = pairs_[PairKey(sa->id_, sb->id_)];
  // Counts fixture contacts per shape pair; only the first one is reported. If two fixtures of one
  // shape land on another shape, the count goes 1, 2 and a single enter event is queued.
  if (st.count++ > 0) return;
  bool trigger = fa->IsSensor() || fb->IsSensor();
  // The kind is fixed by the first contact and kept, so that the exit event matches the enter
  // event.
  st.trigger = trigger;
  QueuedContact q{};
  q.type = trigger ? ContactEventType2D::TriggerEnter : ContactEventType2D::CollisionEnter;
  q.a = sa->id_;
  q.b = sb->id_;
  if (!trigger) {
    // Points, normal and velocities are copied now, because the contact may be gone and the bodies
    // may have moved by the time of delivery.
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    // The queue entry has room for two points, which is also Box2D's limit for a manifold.
    int n = std::min(contact->GetManifold()->pointCount, 2);
    q.pointCount = n;
    q.nx = wm.normal.x;
    q.ny = wm.normal.y;
    for (int i = 0; i < n; ++i) {
      q.px[i] = wm.points[i].x;
      q.py[i] = wm.points[i].y;
      q.sep[i] = wm.separations[i];
    }
    // With no contact point, the centre of mass of b's body is used as the place to measure the
    // velocity.
    b2Vec2 at = n > 0 ? wm.points[0] : fb->GetBody()->GetWorldCenter();
    b2Vec2 rv = fb->GetBody()->GetLinearVelocityFromWorldPoint(at) - fa->GetBody()->GetLinearVelocityFromWorldPoint(at);
    q.rvx = rv.x;
    q.rvy = rv.y;
  }
  queue_.push_back(q);
}

void PhysicsWorld2D::OnEnd(b2Contact* contact) {
  // Box2D also ends contacts outside a step, for instance when a touching fixture is destroyed, so
  // the queue can grow between steps.
  PhysicsShape2D* sa = ShapeOf(contact->GetFixtureA());
  PhysicsShape2D* sb = ShapeOf(contact->GetFixtureB());
  if (!sa || !sb || sa == sb) return;
  auto it = pairs_.find(PairKey(sa->id_, sb->id_));
  if (it == pairs_.end()) return;
  // Exit is reported only when the last fixture contact of the pair ends: from 2 to 1 nothing
  // happens, from 1 to 0 the event is queued.
  if (--it->second.count > 0) return;
  // Value initialisation leaves points, normal and velocity at zero; an exit event carries only
  // its type and the two ids.
  QueuedContact q{};
  q.type = it->second.trigger ? ContactEventType2D::TriggerExit : ContactEventType2D::CollisionExit;
  q.a = sa->id_;
  q.b = sb->id_;
  // Comes after the trigger flag is read, since erasing invalidates the iterator.
  pairs_.erase(it);
  queue_.push_back(q);
}

void PhysicsWorld2D::DeliverContacts() {
  // A listener that calls this again returns at once; the running loop picks up whatever was
  // added.
  if (delivering_) return;
  delivering_ = true;
  // Contacts queued by the listener itself land behind the current ones; the
  // bound only stops a listener that keeps making new ones.
  const size_t bound = queue_.size() + 100000;
  size_t i = 0;
  while (i < queue_.size() && i < bound) {
    // Taken by copy, because a listener may add contacts and make the vector reallocate.
    QueuedContact q = queue_[i++];
    for (int side = 0; side < 2; ++side) {
      // Looked up anew for each side: the listener's first call may have destroyed either shape,
      // and then the second side is skipped.
      PhysicsShape2D* own = FindShape(side == 0 ? q.a : q.b);
      PhysicsShape2D* other = FindShape(side == 0 ? q.b : q.a);
      if (!own || !other) break;
      ContactEvent2D e;
      e.type = q.type;
      e.shape = own;
      e.otherShape = other;
      e.pointCount = q.pointCount;
      for (int k = 0; k < q.pointCount; ++k) {
        e.points[k] = Vector2{q.px[k], q.py[k]};
        e.separations[k] = q.sep[k];
      }
      // Box2D's normal points from a to b; the receiver wants it towards itself.
      float s = side == 0 ? -1.0f : 1.0f;
      e.normal = Vector2{q.nx * s, q.ny * s};
      // Gives the other shape's velocity relative to the receiver. If a rests and b falls at -5,
      // the stored y is -5; a receives -5 and b receives 5.
      e.relativeVelocity = Vector2{-q.rvx * s, -q.rvy * s};
      if (listener_) listener_(e);
    }
  }
  if (i >= queue_.size()) {
    queue_.clear();
  } else {
    // The bound was reached: delivered entries are removed and the rest wait for the next call.
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  delivering_ = false;
}

bool PhysicsWorld2D::IsTouching(const PhysicsShape2D& a, const PhysicsShape2D& b) const {
  // Id 0 belongs to no registered shape, as ids start at 1.
  if (a.id_ == 0 || b.id_ == 0) return false;
  auto it = pairs_.find(PairKey(a.id_, b.id_));
  return it != pairs_.end() && it->second.count > 0;
}

bool PhysicsWorld2D::IsTouchingLayers(const PhysicsShape2D& shape, int layerMask) const {
  if (shape.id_ == 0) return false;
  // Walks all touching pairs of the world, so the cost grows with their number and not with the
  // contacts of this shape.
  for (const auto& [key, st] : pairs_) {
    if (st.count <= 0) continue;
    auto a = static_cast<std::uint32_t>(key >> 32), b = static_cast<std::uint32_t>(key & 0xFFFFFFFFu);
    if (a != shape.id_ && b != shape.id_) continue;
    PhysicsShape2D* other = FindShape(a == shape.id_ ? b : a);
    if (other && physics2d::MaskIncludes(layerMask, other->layer())) return true;
  }
  return false;
}

// ---- layers ----

void PhysicsWorld2D::ResetLayerCollisionMatrix() {
  for (auto& m : collideMasks_) m = 0xFFFFFFFFu;
  Refilter();
}

void PhysicsWorld2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
    physics2d::LogError("IgnoreLayerCollision(" + std::to_string(layer1) + ", " + std::to_string(layer2) +
                        ") refused: layers are 0-31");
    return;
  }
  std::uint32_t b1 = 1u << layer1, b2 = 1u << layer2;
  // Both masks are changed to keep the matrix symmetric. Ignoring layers 2 and 5 clears bit 5 in
  // the mask of layer 2 and bit 2 in that of layer 5.
  if (ignore) {
    collideMasks_[layer1] &= ~b2;
    collideMasks_[layer2] &= ~b1;
  } else {
    collideMasks_[layer1] |= b2;
    collideMasks_[layer2] |= b1;
  }
  Refilter();
}

bool PhysicsWorld2D::GetIgnoreLayerCollision(int layer1, int layer2) const {
  // Needed on its own: LayersCollide answers false for an invalid layer, which would read here as
  // an ignored pair.
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
  return !LayersCollide(layer1, layer2);
}

int PhysicsWorld2D::GetLayerCollisionMask(int layer) const {
  if (!ValidLayer(layer)) return 0;
  return static_cast<int>(collideMasks_[layer]);
}

void PhysicsWorld2D::SetLayerCollisionMask(int layer, int mask) {
  if (!ValidLayer(layer)) {
    physics2d::LogError("SetLayerCollisionMask(" + std::to_string(layer) + ") refused: layers are 0-31");
    return;
  }
  // Goes through IgnoreLayerCollision so that the masks of the other layers follow; each turn also
  // refilters all fixtures.
  for (int other = 0; other < physics2d::kLayerCount; ++other) {
    IgnoreLayerCollision(layer, other, !physics2d::MaskIncludes(mask, other));
  }
}

bool PhysicsWorld2D::LayersCollide(int layer1, int layer2) const {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
  return ((collideMasks_[layer1] >> static_cast<std::uint32_t>(layer2)) & 1u) != 0;
}

// Existing contacts were filtered under the old matrix. Refilter flags them for a new test and
// lets new pairs form, which takes effect in the next step.
void PhysicsWorld2D::Refilter() {
  if (!world_) return;
  for (PhysicsBody2D* b : bodies_) {
    for (PhysicsShape2D* s : b->shapes_) {
      for (b2Fixture* f : s->fixtures_) f->Refilter();
    }
  }
}

// ---- queries ----

void PhysicsWorld2D::RawRaycast(Vector2 origin, Vector2 direction, float distance, int layerMask, bool includeTriggers,
                                int maxHits) const {
  // The result is left in hitScratch_, which every ray query overwrites, even though the methods
  // are const. A maxHits of 0 finds nothing, 1 finds the nearest hit and a negative value sets no
  // limit.
  hitScratch_.clear();
  if (maxHits == 0) return;
  // Distance is tested for NaN only, since infinity is its default and is cut down below.
  if (!Finite(origin) || !Finite(direction) || std::isnan(distance)) {
    physics2d::LogError("Raycast refused: origin, direction or distance is not a number");
    return;
  }
  float len = direction.magnitude();
  if (!(len > 0.0f) || distance < 0.0f) return;
  Vector2 d = direction / len;
  // An infinite length would give Box2D an unusable end point.
  distance = std::min(distance, physics2d::kMaxRayDistance);

  // Keeps one hit per shape, the one with the smallest fraction, because Box2D reports fixtures in
  // no fixed order.
  auto record = [this](PhysicsShape2D* s, float fraction, b2Vec2 point, b2Vec2 normal) {
    for (RaycastHit2D& h : hitScratch_) {
      if (h.shape == s) {
        if (fraction < h.fraction) {
          h.fraction = fraction;
          h.point = FromB2(point);
          h.normal = FromB2(normal);
        }
        return;
      }
    }
    RaycastHit2D h;
    h.shape = s;
    h.fraction = fraction;
    h.point = FromB2(point);
    h.normal = FromB2(normal);
    hitScratch_.push_back(h);
  };

  // Box2D's ray does not report a circle or polygon that contains its start, so those are found
  // with a point test. They are recorded at fraction 0 with a normal facing back along the ray.
  if (queriesStartInColliders_) {
    struct Inside : b2QueryCallback {
      b2Vec2 p;
      int mask;
      bool triggers;
      std::vector<PhysicsShape2D*> found;
      bool ReportFixture(b2Fixture* f) override {
        // The box query compares only bounding boxes, so the exact point test is still needed.
        if (Accept(f, mask, triggers) && f->TestPoint(p)) AddUnique(found, ShapeOf(f));
        return true;
      }
    } inside;
    inside.p = ToB2(origin);
    inside.mask = layerMask;
    inside.triggers = includeTriggers;
    b2AABB box;
    box.lowerBound = inside.p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = inside.p + b2Vec2(1e-4f, 1e-4f);
    world_->QueryAABB(&inside, box);
    for (PhysicsShape2D* s : inside.found) record(s, 0.0f, ToB2(origin), ToB2(-d));
  }

  bool nearestOnly = maxHits == 1;
  // Nothing can be nearer than a hit at the origin, so a nearest-only query can skip the cast.
  if (distance > 0.0f && !(nearestOnly && !hitScratch_.empty())) {
    struct Ray : b2RayCastCallback {
      int mask;
      bool triggers;
      bool nearestOnly;
      const decltype(record)* rec;
      float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!Accept(f, mask, triggers)) return -1.0f;
        (*rec)(ShapeOf(f), fraction, point, normal);
        // The return value steers Box2D: -1 above ignores the fixture, the fraction shortens the
        // ray to this hit, and 1 goes on at full length. A nearest-only cast may still record
        // several hits, say 0.6 and then 0.2; the sort and cut below keep 0.2.
        return nearestOnly ? fraction : 1.0f;
      }
    } ray;
    ray.mask = layerMask;
    ray.triggers = includeTriggers;
    ray.nearestOnly = nearestOnly;
    ray.rec = &record;
    b2Vec2 p1 = ToB2(origin);
    b2Vec2 p2 = p1 + distance * ToB2(d);
    // Box2D asserts on a ray of zero length, which rounding can produce when a tiny distance is
    // added to a large coordinate.
    if ((p2 - p1).LengthSquared() > 0.0f) world_->RayCast(&ray, p1, p2);
  }

  std::sort(hitScratch_.begin(), hitScratch_.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    // Equal fractions, common for shapes that all contain the origin, are ordered by id so the
    // result is repeatable.
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return a.shape->id() < b.shape->id();
  });
  if (maxHits > 0 && static_cast<int>(hitScratch_.size()) > maxHits) hitScratch_.resize(static_cast<size_t>(maxHits));
  for (RaycastHit2D& h : hitScratch_) {
    // Uses the capped distance, the same one the fractions refer to: 0.25 of a 20 metre ray is 5
    // metres.
    h.distance = h.fraction * distance;
    h.collider = h.shape->collider();
    h.rigidbody = h.shape->body() ? h.shape->body()->rigidbody() : nullptr;
  }
}

RaycastHit2D PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                     bool includeTriggers) const {
  RawRaycast(origin, direction, distance, layerMask, includeTriggers, 1);
  return hitScratch_.empty() ? RaycastHit2D{} : hitScratch_.front();
}

int PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                            std::span<RaycastHit2D> results, bool includeTriggers) const {
  // Must return early. Otherwise the span's size is the hit limit, so the copy below cannot run
  // past its end.
  if (results.empty()) return 0;
  RawRaycast(origin, direction, distance, layerMask, includeTriggers, static_cast<int>(results.size()));
  std::copy(hitScratch_.begin(), hitScratch_.end(), results.begin());
  return static_cast<int>(hitScratch_.size());
}

std::vector<RaycastHit2D> PhysicsWorld2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                                     int maxHits, bool includeTriggers) const {
  RawRaycast(origin, direction, distance, layerMask, includeTriggers, maxHits < 0 ? -1 : maxHits);
  return hitScratch_;
}

void PhysicsWorld2D::QueryShapes(int kind, Vector2 center, Vector2 size, float angle, int layerMask,
                                 bool includeTriggers, std::vector<PhysicsShape2D*>& out, bool firstOnly) const {
  // Kind 1 is a circle with its radius in size.x, kind 2 a box with full side lengths, and
  // anything else a point. A circle without a positive radius or a box with a zero side also falls
  // back to testing the centre point.
  out.clear();
  if (!Finite(center) || !Finite(size) || !Finite(angle)) {
    physics2d::LogError("Overlap query refused: a position, size or angle is not a number");
    return;
  }
  b2CircleShape circle;
  b2PolygonShape box;
  const b2Shape* query = nullptr;
  b2Transform identity;
  identity.SetIdentity();
  if (kind == 1 && size.x > 0.0f) {
    circle.m_p = ToB2(center);
    circle.m_radius = size.x;
    query = &circle;
  } else if (kind == 2 && std::fabs(size.x) > 0.0f && std::fabs(size.y) > 0.0f) {
    // Box2D wants half sides and radians, so a 4 by 2 box passes 2 and 1. Centre and angle are
    // built into the shape, which is why the identity transform is used with it.
    box.SetAsBox(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, ToB2(center), angle * physics2d::kDegToRad);
    query = &box;
  }

  struct Query : b2QueryCallback {
    b2Vec2 point;
    const b2Shape* shape;
    const b2Transform* xf;
    int mask;
    bool triggers;
    std::vector<PhysicsShape2D*>* out;
    bool ReportFixture(b2Fixture* f) override {
      if (!Accept(f, mask, triggers)) return true;
      PhysicsShape2D* s = ShapeOf(f);
      // Another fixture, or another child of the same one, has already matched this shape.
      if (std::find(out->begin(), out->end(), s) != out->end()) return true;
      bool hit = false;
      if (!shape) {
        hit = f->TestPoint(point);
      } else {
        // A chain fixture consists of many child edges, and each has to be tested by itself.
        for (int c = 0, n = f->GetShape()->GetChildCount(); c < n && !hit; ++c) {
          hit = b2TestOverlap(shape, 0, f->GetShape(), c, *xf, f->GetBody()->GetTransform());
        }
      }
      if (hit) out->push_back(s);
      return true;
    }
  } q;
  q.point = ToB2(center);
  q.shape = query;
  q.xf = &identity;
  q.mask = layerMask;
  q.triggers = includeTriggers;
  q.out = &out;
  b2AABB aabb;
  if (query) {
    query->ComputeAABB(&aabb, identity, 0);
  } else {
    // A point has no extent, so a tiny box around it collects the candidates.
    aabb.lowerBound = q.point - b2Vec2(1e-4f, 1e-4f);
    aabb.upperBound = q.point + b2Vec2(1e-4f, 1e-4f);
  }
  world_->QueryAABB(&q, aabb);
  // Ids are handed out in ascending order, so this is creation order. The single-result queries
  // therefore return the oldest matching shape, not the one closest to the centre.
  std::sort(out.begin(), out.end(), [](PhysicsShape2D* a, PhysicsShape2D* b) { return a->id() < b->id(); });
  if (firstOnly && out.size() > 1) out.resize(1);
}

PhysicsShape2D* PhysicsWorld2D::OverlapPoint(Vector2 point, int layerMask, bool includeTriggers) const {
  std::vector<PhysicsShape2D*> out;
  QueryShapes(0, point, {}, 0.0f, layerMask, includeTriggers, out, true);
  return out.empty() ? nullptr : out.front();
}

std::vector<PhysicsShape2D*> PhysicsWorld2D::OverlapPointAll(Vector2 point, int layerMask, bool includeTriggers) const {
  std::vector<PhysicsShape2D*> out;
  QueryShapes(0, point, {}, 0.0f, layerMask, includeTriggers, out, false);
  return out;
}

PhysicsShape2D* PhysicsWorld2D::OverlapCircle(Vector2 center, float radius, int layerMask, bool includeTriggers) const {
  std::vector<PhysicsShape2D*> out;
  QueryShapes(1, center, {radius, radius}, 0.0f, layerMask, includeTriggers, out, true);
  return out.empty() ? nullptr : out.front();
}

std::vector<PhysicsShape2D*> PhysicsWorld2D::OverlapCircleAll(Vector2 center, float radius, int layerMask,
                                                              bool includeTriggers) const {
  std::vector<PhysicsShape2D*> out;
  QueryShapes(1, center, {radius, radius}, 0.0f, layerMask, includeTriggers, out, false);
  return out;
}

PhysicsShape2D* PhysicsWorld2D::OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask,
                                           bool includeTriggers) const {
  std::vector<PhysicsShape2D*> out;
  QueryShapes(2, center, size, angle, layerMask, includeTriggers, out, true);
  return out.empty() ? nullptr : out.front();
}

std::vector<PhysicsShape2D*> PhysicsWorld2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask,
                                                           bool includeTriggers) const {
  std::vector<PhysicsShape2D*> out;
  QueryShapes(2, center, size, angle, layerMask, includeTriggers, out, false);
  return out;
}

// ---- origin and registry ----

bool PhysicsWorld2D::ShiftOrigin(Vector2 o) {
  if (!Finite(o)) {
    physics2d::LogError("ShiftOrigin refused: the new origin is not a finite vector");
    return false;
  }
  if (Locked("ShiftOrigin")) return false;
  world_->ShiftOrigin(ToB2(o));
  // Box2D has shifted its own bodies and joints; this lets the body wrappers adjust the positions
  // they hold themselves.
  for (PhysicsBody2D* b : bodies_) b->ShiftOrigin(o.x, o.y);
  // Only points depend on the origin; normals, separations and velocities stay. With a new origin
  // of (100, 0), a queued point at x = 103 becomes 3.
  for (QueuedContact& q : queue_) {
    for (int i = 0; i < q.pointCount; ++i) {
      q.px[i] -= o.x;
      q.py[i] -= o.y;
    }
  }
  return true;
}

PhysicsShape2D* PhysicsWorld2D::FindShape(std::uint32_t id) const {
  auto it = shapes_.find(id);
  return it == shapes_.end() ? nullptr : it->second;
}

std::uint32_t PhysicsWorld2D::RegisterShape(PhysicsShape2D* shape) {
  std::uint32_t id = nextShapeId_++;
  // Skips 0 when the counter wraps, since 0 means unregistered.
  if (nextShapeId_ == 0) nextShapeId_ = 1;
  shapes_[id] = shape;
  return id;
}

// Queued contacts that still name this id find no shape on delivery and are dropped.
void PhysicsWorld2D::UnregisterShape(std::uint32_t id) { shapes_.erase(id); }

}  // namespace engine
