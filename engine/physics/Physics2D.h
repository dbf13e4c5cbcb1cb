#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Signal.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class PhysicsWorld2D;
class Collider2D;
class Rigidbody2D;
class WheelJoint2D;

// The scene's physics as the components see it: one world shared by every
// Rigidbody2D and Collider2D, stepped by the frame loop after the
// FixedUpdate callbacks, its contacts delivered to the components right after
// each step (OnCollisionEnter2D/Exit2D and OnTriggerEnter2D/Exit2D go to the
// collider's object and, when different, to its rigidbody's object).
//
// Transforms and bodies are kept in step: before each step a moved transform
// moves its body (or reshapes its collider), after it each moving body writes
// its pose into its transform. Queries see the world as of the last step or
// SyncTransforms().
class Physics2D {
 public:
  // The shared world, made on first use; the engine's reset replaces it.
  static PhysicsWorld2D& world();

  static Vector2 gravity();
  static void SetGravity(Vector2 gravity);

  // One step: transforms to bodies, the world step, bodies to transforms.
  // The frame loop calls it with Time::fixedDeltaTime().
  static void Simulate(float dt);
  // Hands the queued contacts to the components.
  static void DeliverContacts();
  // Applies moved transforms to bodies and colliders now.
  static void SyncTransforms();

  // Nearest first, one hit per collider, triggers skipped unless asked.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = physics2d::kInfinity,
                              int layerMask = physics2d::kAllLayers, bool includeTriggers = false);
  static int Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask, std::span<RaycastHit2D> results,
                     bool includeTriggers = false);
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = physics2d::kInfinity,
                                              int layerMask = physics2d::kAllLayers, int maxHits = -1,
                                              bool includeTriggers = false);

  // Overlaps (triggers included unless told otherwise), ordered by creation.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = physics2d::kAllLayers, bool includeTriggers = true);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = physics2d::kAllLayers,
                                                  bool includeTriggers = true);
  static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = physics2d::kAllLayers,
                                   bool includeTriggers = true);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = physics2d::kAllLayers,
                                                   bool includeTriggers = true);
  static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask = physics2d::kAllLayers,
                                bool includeTriggers = true);
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                int layerMask = physics2d::kAllLayers, bool includeTriggers = true);

  // The layer collision matrix.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  static int GetLayerCollisionMask(int layer);
  static void SetLayerCollisionMask(int layer, int mask);

  // Moves everything so that `newOrigin` becomes (0, 0): the root of every
  // loaded scene (so every object under it) and the physics world with its
  // contacts and velocities, without teleport effects. For long runs.
  // Refused (false, nothing moved) for a non-finite origin or while the
  // world steps; otherwise originShifted() is raised with `newOrigin`, so
  // whatever keeps a world position across frames can subtract it.
  static bool ShiftOrigin(Vector2 newOrigin);
  // Raised after every shift with the amount everything moved back by. It
  // outlives engine resets: listeners disconnect themselves.
  static Signal<Vector2>& originShifted();

  // Forgets the shared world (the engine's reset does this).
  static void Reset();

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  friend class WheelJoint2D;
  static void Register(Rigidbody2D* rb);
  static void Unregister(Rigidbody2D* rb);
  static void Register(Collider2D* c);
  static void Unregister(Collider2D* c);
  static void Register(WheelJoint2D* j);
  static void Unregister(WheelJoint2D* j);
  // A rigidbody came or went: colliders look for theirs again.
  static void MarkAttachmentsDirty();
  // A body came: joints waiting for it connect now.
  static void ConnectWaitingJoints();
  static void WriteTransforms();
};

}  // namespace engine
