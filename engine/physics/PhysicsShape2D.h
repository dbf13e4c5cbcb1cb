#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ShapeDef2D.h"

class b2Fixture;

namespace engine {

class PhysicsBody2D;
class PhysicsWorld2D;
class Collider2D;

// The collision geometry of one collider on a body: one or more Box2D pieces
// (a concave polygon is split, a two-sided edge is a chain each way) that
// act as one for contacts and queries. Bad geometry is reported with an error
// line and leaves the shape without pieces until it is fixed.
class PhysicsShape2D {
 public:
  // `name` is used in error lines about the geometry.
  PhysicsShape2D(PhysicsBody2D& body, ShapeDef2D def, std::string name = {});
  ~PhysicsShape2D();
  PhysicsShape2D(const PhysicsShape2D&) = delete;
  PhysicsShape2D& operator=(const PhysicsShape2D&) = delete;

  // Unique in its world; 0 once the world is gone.
  std::uint32_t id() const { return id_; }
  PhysicsBody2D* body() const { return body_; }
  PhysicsWorld2D* world() const;

  const ShapeDef2D& def() const { return def_; }
  // Replaces the whole description. A box or circle that stays a box or
  // circle is resized in place, keeping its contacts.
  void SetDef(ShapeDef2D def);
  // Moves the shape onto another body of the same world.
  void SetBody(PhysicsBody2D& body, const ShapePlacement2D& placement);
  void SetPlacement(const ShapePlacement2D& placement);

  bool enabled() const { return enabled_; }
  // A disabled shape has no pieces: it ends its contacts and is not found.
  void SetEnabled(bool value);

  bool isTrigger() const { return def_.isTrigger; }
  void SetTrigger(bool value);
  float friction() const { return def_.friction; }
  void SetFriction(float value);
  float bounciness() const { return def_.bounciness; }
  void SetBounciness(float value);
  float density() const { return def_.density; }
  void SetDensity(float value);
  int layer() const { return def_.layer; }
  void SetLayer(int layer);

  // Number of Box2D pieces (0 while disabled or invalid).
  int pieceCount() const { return static_cast<int>(fixtures_.size()); }
  // World-space bounding box (zero size at the body when there are no pieces).
  Rect bounds() const;
  bool OverlapPoint(Vector2 worldPoint) const;
  // True when a Box2D piece of this shape.
  bool Owns(const b2Fixture* fixture) const;

  Collider2D* collider() const { return collider_; }
  void SetCollider(Collider2D* c) { collider_ = c; }
  const std::string& name() const { return name_; }
  void SetName(std::string name);

 private:
  friend class PhysicsWorld2D;
  friend class PhysicsBody2D;

  void Build(bool allowInPlace);
  void DestroyFixtures();
  void ResetContactMaterials();
  void OnBodyGone();

  PhysicsWorld2D* world_ = nullptr;
  PhysicsBody2D* body_ = nullptr;
  ShapeDef2D def_;
  std::vector<b2Fixture*> fixtures_;
  std::uint32_t id_ = 0;
  bool enabled_ = true;
  Collider2D* collider_ = nullptr;
  std::string name_;
};

}  // namespace engine
