#pragma once

#include <array>

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/LineRenderer.h"

namespace engine {
class BoxCollider2D;
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine

namespace flipride {

// A beam from the projector along its right direction that kills the bike.
// It ends at the first thing on `hitLayer` that stops it; triggers and
// glass road do not.
class LaserProjector : public engine::Component {
 public:
  static constexpr int MAXIMUM_HITS = 3;

  // Two points in world space.
  engine::Ref<engine::LineRenderer> laserLine;
  // Sparks where the beam hits.
  engine::Ref<engine::ParticleSystem> impactParticle;
  float maximumLength = 50.0f;
  int hitLayer = 0;

  template <class V>
  void Fields(V& v) {
    v("laserLine", laserLine);
    v("impactParticle", impactParticle);
    v("maximumLength", maximumLength, engine::FieldFlags::Positive);
    v("hitLayer", hitLayer);
  }

  void RemapReferences(const engine::CloneContext& context) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Casts the beam: up to MAXIMUM_HITS hits, nearest first, triggers left out.
  void LaserCast();
  // Ends the line at the first valid hit (sparks there) or at full length.
  void UpdateVisuals();
  // No collider, a trigger, or glass road: the beam goes on.
  static bool HitInvalidTarget(const engine::RaycastHit2D& hit);
  static bool CheckGlassRoadHit(const engine::RaycastHit2D& hit);
  // Kills the bike when `body` is its frame or one of its first two wheels.
  static bool CheckPlayerHit(engine::Rigidbody2D* body);

  // The first valid hit of the last cast, or null.
  const engine::RaycastHit2D* FirstValidHit() const;
  int LastHitCount() const { return lastHitCount; }

 protected:
  virtual void InitializeLaser() = 0;

  std::array<engine::RaycastHit2D, MAXIMUM_HITS> lastHits{};
  int lastHitCount = 0;
};

// A beam cast again on every physics step: whatever moves into it is hit.
class DynamicLaserProjector : public LaserProjector {
 public:
  template <class V>
  void Fields(V& v) {
    LaserProjector::Fields(v);
  }

  void FixedUpdate() override;
  void Update() override { UpdateVisuals(); }

 protected:
  void InitializeLaser() override {}
};

// A beam measured once, when it starts; a box trigger along it detects the
// bike from then on.
class StaticLaserProjector : public LaserProjector {
 public:
  engine::Ref<engine::BoxCollider2D> triggerBox;

  template <class V>
  void Fields(V& v) {
    LaserProjector::Fields(v);
    v("triggerBox", triggerBox);
  }

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  void InitializeLaser() override;
};

}  // namespace flipride
