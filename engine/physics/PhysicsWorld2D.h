#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/ContactEvent2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Contact;

namespace engine {

class PhysicsBody2D;
class PhysicsShape2D;
class PhysicsWheelJoint2D;

// A 2D physics world over Box2D in the engine's units: metres, seconds,
// degrees, counter-clockwise positive. Bodies, shapes and joints are separate
// objects that register here and may be destroyed in any order (also after the
// world, when they simply go dead).
//
// A step runs the pending kinematic moves, the Box2D step, then holds frozen
// axes; contacts that began or ended meanwhile are queued and only handed out
// by DeliverContacts, so listeners may destroy, disable or move anything.
// No outside code runs while Box2D is stepping.
class PhysicsWorld2D {
 public:
  using ContactListener = std::function<void(const ContactEvent2D&)>;

  explicit PhysicsWorld2D(Vector2 gravity = Vector2{0.0f, -9.81f});
  ~PhysicsWorld2D();
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  Vector2 gravity() const;
  void SetGravity(Vector2 gravity);
  int velocityIterations() const { return velocityIterations_; }
  void SetVelocityIterations(int n);
  int positionIterations() const { return positionIterations_; }
  void SetPositionIterations(int n);
  bool allowSleeping() const;
  void SetAllowSleeping(bool allow);
  // A ray that starts inside a shape hits it at distance 0 (default true).
  bool queriesStartInColliders() const { return queriesStartInColliders_; }
  void SetQueriesStartInColliders(bool value) { queriesStartInColliders_ = value; }

  // Advances the world by dt seconds (positive and finite, else refused with
  // an error line).
  void Step(float dt);
  // Steps taken so far.
  std::int64_t stepCount() const { return stepCount_; }
  bool isStepping() const { return stepping_; }

  // Hands every queued contact to the listener, one call per receiving shape,
  // in the order they happened. Contacts whose shapes were destroyed in the
  // meantime are dropped. Contacts caused by the listener itself (disabling a
  // shape ends its contacts) are delivered in the same call, after the rest.
  void DeliverContacts();
  void SetContactListener(ContactListener listener) { listener_ = std::move(listener); }
  int pendingContactCount() const { return static_cast<int>(queue_.size()); }
  // Forgets queued contacts without delivering them.
  void ClearContacts() { queue_.clear(); }

  // Layer collision matrix (symmetric; every pair collides by default).
  void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;
  // Mask of the layers that `layer` collides with.
  int GetLayerCollisionMask(int layer) const;
  void SetLayerCollisionMask(int layer, int mask);
  void ResetLayerCollisionMatrix();
  bool LayersCollide(int layer1, int layer2) const;

  // Rays: the direction need not be unit length; a zero direction or a
  // negative distance hits nothing. Hits come nearest first, one per shape.
  RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = physics2d::kInfinity,
                       int layerMask = physics2d::kAllLayers, bool includeTriggers = false) const;
  int Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask, std::span<RaycastHit2D> results,
              bool includeTriggers = false) const;
  std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = physics2d::kInfinity,
                                       int layerMask = physics2d::kAllLayers, int maxHits = -1,
                                       bool includeTriggers = false) const;

  // Overlap queries; results are ordered by shape creation.
  PhysicsShape2D* OverlapPoint(Vector2 point, int layerMask = physics2d::kAllLayers, bool includeTriggers = true) const;
  std::vector<PhysicsShape2D*> OverlapPointAll(Vector2 point, int layerMask = physics2d::kAllLayers,
                                               bool includeTriggers = true) const;
  PhysicsShape2D* OverlapCircle(Vector2 center, float radius, int layerMask = physics2d::kAllLayers,
                                bool includeTriggers = true) const;
  std::vector<PhysicsShape2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = physics2d::kAllLayers,
                                                bool includeTriggers = true) const;
  PhysicsShape2D* OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask = physics2d::kAllLayers,
                             bool includeTriggers = true) const;
  std::vector<PhysicsShape2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                             int layerMask = physics2d::kAllLayers, bool includeTriggers = true) const;

  // Whether the two shapes touch now (a trigger overlap counts).
  bool IsTouching(const PhysicsShape2D& a, const PhysicsShape2D& b) const;
  // Whether the shape touches any shape on the layers of the mask.
  bool IsTouchingLayers(const PhysicsShape2D& shape, int layerMask = physics2d::kAllLayers) const;

  // Moves the world so that `newOrigin` becomes (0, 0): every body, joint,
  // frozen axis, pending move and queued contact point shifts by -newOrigin.
  // Contacts and velocities are kept. False (with an error line, nothing
  // moved) for a non-finite origin or while the world steps.
  bool ShiftOrigin(Vector2 newOrigin);

  int bodyCount() const { return static_cast<int>(bodies_.size()); }
  const std::vector<PhysicsBody2D*>& bodies() const { return bodies_; }
  PhysicsShape2D* FindShape(std::uint32_t id) const;

 private:
  friend class PhysicsBody2D;
  friend class PhysicsShape2D;
  friend class PhysicsWheelJoint2D;
  struct Callbacks;
  struct QueuedContact {
    ContactEventType2D type;
    std::uint32_t a, b;
    float nx, ny;
    int pointCount;
    float px[2], py[2], sep[2];
    float rvx, rvy;  // velocity of b minus a at the first point
  };
  struct PairState {
    int count = 0;
    bool trigger = false;
  };

  void OnBegin(b2Contact* contact);
  void OnEnd(b2Contact* contact);
  void Refilter();
  bool Locked(const char* what) const;
  void QueryShapes(int kind, Vector2 center, Vector2 size, float angle, int layerMask, bool includeTriggers,
                   std::vector<PhysicsShape2D*>& out, bool firstOnly) const;
  void RawRaycast(Vector2 origin, Vector2 direction, float distance, int layerMask, bool includeTriggers,
                  int maxHits) const;

  std::uint32_t RegisterShape(PhysicsShape2D* shape);
  void UnregisterShape(std::uint32_t id);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<Callbacks> callbacks_;
  b2Body* ground_ = nullptr;
  std::vector<PhysicsBody2D*> bodies_;
  std::vector<PhysicsWheelJoint2D*> joints_;
  std::unordered_map<std::uint32_t, PhysicsShape2D*> shapes_;
  std::unordered_map<std::uint64_t, PairState> pairs_;
  std::vector<QueuedContact> queue_;
  std::uint32_t nextShapeId_ = 1;
  std::uint32_t collideMasks_[physics2d::kLayerCount];
  ContactListener listener_;
  int velocityIterations_ = 8;
  int positionIterations_ = 3;
  bool queriesStartInColliders_ = true;
  bool stepping_ = false;
  bool delivering_ = false;
  std::int64_t stepCount_ = 0;
  mutable std::vector<RaycastHit2D> hitScratch_;
};

}  // namespace engine
