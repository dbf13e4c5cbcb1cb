#pragma once

#include <vector>

#include "engine/asset/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Rigidbody2D;
}

namespace flipride {

// Receiver of gravity fields on a body. While at least one field acts, each
// affected body falls along the average of the acting fields' gravities
// instead of the world's. The bike's own is stepped by Player in its fixed
// order; other bodies use GravityModifiableSelfUpdate.
class GravityModifiable : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Rigidbody2D>> affectedRigidbodies;

  template <class V>
  void Fields(V& v) {
    v("affectedRigidbodies", affectedRigidbodies);
  }

  void RemapReferences(const engine::CloneContext& context) override;

  // One physics step of replaced gravity: the world's gravity still acts, so
  // each body gets the difference, scaled by its mass and gravity scale.
  virtual void OnPhysicsStep();

  // Each distinct gravity is averaged once. A gravity added again (two
  // overlapping fields pulling the same way) is counted, so it stays until
  // it has been removed as often as it was added.
  void AddGravityOverride(engine::Vector2 gravity);
  void RemoveGravityOverride(engine::Vector2 gravity);
  // Drops every gravity at once.
  void ResetState();

  bool IsBeingModified() const { return isBeingModified; }
  engine::Vector2 CurrentGravityModifier() const { return currentGravityModifier; }
  const std::vector<engine::Vector2>& ActiveGravityModifiers() const { return activeGravityModifiers; }

 private:
  void Recompute();

  std::vector<engine::Vector2> activeGravityModifiers;
  // How many fields hold each entry of activeGravityModifiers.
  std::vector<int> overrideCounts;
  bool isBeingModified = false;
  engine::Vector2 currentGravityModifier{0.0f, 0.0f};
};

// A gravity receiver that runs its own physics step (bodies other than the
// bike).
class GravityModifiableSelfUpdate : public GravityModifiable {
 public:
  template <class V>
  void Fields(V& v) {
    GravityModifiable::Fields(v);
  }

  void FixedUpdate() override { OnPhysicsStep(); }
};

}  // namespace flipride
