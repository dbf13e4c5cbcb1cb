#pragma once

#include <memory>
#include <string>

#include "engine/asset/Fields.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/ShapeDef2D.h"
#include "engine/physics/TransformSnapshot.h"

namespace engine {

class PhysicsBody2D;
class PhysicsShape2D;
class Rigidbody2D;

// Collision geometry of a GameObject. It belongs to the nearest Rigidbody2D
// on its object or above; without one it is static and follows its
// transform when that moves. Its layer is its GameObject's layer. Geometry
// scales with the transform. Only active, enabled colliders take part.
class Collider2D : public Component {
 public:
  Collider2D();
  Collider2D(const Collider2D& other);
  ~Collider2D() override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool value);
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);
  // The collider's own surface values, used while no shared material is set.
  float friction() const { return friction_; }
  void SetFriction(float value);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float value);
  // When set, its friction and bounciness are used instead.
  PhysicsMaterial2D* sharedMaterial() const { return sharedMaterial_.Get(); }
  void SetSharedMaterial(PhysicsMaterial2D* material);
  float density() const { return density_; }
  void SetDensity(float value);

  // The rigidbody this collider moves with, or null for a static collider.
  Rigidbody2D* attachedRigidbody() const;
  int layer() const;
  // World-space bounding box of the geometry.
  Rect bounds() const;
  bool OverlapPoint(Vector2 worldPoint) const;
  bool IsTouching(const Collider2D& other) const;
  bool IsTouchingLayers(int layerMask = -1) const;

  // The physics shape while the collider takes part (null otherwise).
  PhysicsShape2D* shape() const { return shape_.get(); }

  template <class V>
  void Fields(V& v) {
    v("isTrigger", isTrigger_);
    v("offset", offset_);
    v("friction", friction_, FieldFlags::NonNegative);
    v("bounciness", bounciness_, FieldFlags::NonNegative);
    v("sharedMaterial", sharedMaterial_);
    v("density", density_, FieldFlags::NonNegative);
  }

 protected:
  // The type's own geometry (type, sizes, points).
  virtual void FillGeometry(ShapeDef2D& def) const = 0;
  // To be called by the types after their geometry changed.
  void GeometryChanged();

 private:
  friend class Physics2D;
  friend class Rigidbody2D;

  void ResolveAttachment();
  void Detach();
  void Sync();
  void Resnapshot();
  ShapeDef2D MakeDef(const ShapePlacement2D& placement) const;
  ShapePlacement2D PlacementIn(const Rigidbody2D* rb) const;
  void RefreshMaterial();

  bool isTrigger_ = false;
  Vector2 offset_{0.0f, 0.0f};
  float friction_ = 0.4f;
  float bounciness_ = 0.0f;
  float density_ = 1.0f;
  Ref<PhysicsMaterial2D> sharedMaterial_;

  std::unique_ptr<PhysicsShape2D> shape_;
  std::unique_ptr<PhysicsBody2D> ownBody_;
  Ref<Rigidbody2D> rigidbody_;
  TransformSnapshot snapshot_;
  bool live_ = false;
};

}  // namespace engine
