/*
 * Declares a booster as an interactable with three tuning values and three particle systems, which
 * Fields lists after those of its base. The values are read at the moment of contact, so a change
 * affects the next boost.
 */
#pragma once

#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "gameplay/track/Interactable.h"

namespace engine {
class ParticleSystem;
}

namespace flipride {

class ModeVisualSettings;

// Pushes the bike towards a higher top speed for a while.
class SpeedBooster : public Interactable {
 public:
  float acceleration = 100000.0f;
  float topSpeed = 25.0f;
  float duration = 2.0f;
  engine::Ref<engine::ParticleSystem> particles;
  engine::Ref<engine::ParticleSystem> glowParticles;
  engine::Ref<engine::ParticleSystem> sparksParticles;

  template <class V>
  void Fields(V& v) {
    Interactable::Fields(v);
    v("acceleration", acceleration);
    v("topSpeed", topSpeed);
    // Of the three tuning values, this alone carries the NonNegative flag.
    v("duration", duration, engine::FieldFlags::NonNegative);
    v("particles", particles);
    v("glowParticles", glowParticles);
    v("sparksParticles", sparksParticles);
  }

  void RemapReferences(const engine::CloneContext& context) override;
  void Start() override;
  // Null leaves the particle colours as they are.
  void SetVisuals(const ModeVisualSettings* settings);

 protected:
  void HandleInteraction(engine::Collider2D& other) override;
};

}  // namespace flipride
