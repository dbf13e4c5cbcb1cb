#pragma once

#include "engine/asset/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "gameplay/track/Interactable.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace flipride {

class ModeVisualSettings;

// Throws the bike along its direction; the faster the bike comes, the more
// of the spin it gets.
class JumpPad : public Interactable {
 public:
  float forceStrength = 250.0f;
  float torqueStrength = 0.0f;
  // The speed that earns the whole spin.
  float maxPlayerSpeed = 10.0f;
  // Normalised when used.
  engine::Vector2 forceDirection{0.0f, 1.0f};
  engine::Ref<engine::ParticleSystem> glowParticles;
  engine::Ref<engine::ParticleSystem> sparksParticles;
  engine::Ref<engine::Renderer> buttonRenderer;
  engine::Ref<engine::Renderer> rampRenderer;

  template <class V>
  void Fields(V& v) {
    Interactable::Fields(v);
    v("forceStrength", forceStrength);
    v("torqueStrength", torqueStrength);
    v("maxPlayerSpeed", maxPlayerSpeed, engine::FieldFlags::NonNegative);
    v("forceDirection", forceDirection);
    v("glowParticles", glowParticles);
    v("sparksParticles", sparksParticles);
    v("buttonRenderer", buttonRenderer);
    v("rampRenderer", rampRenderer);
  }

  void RemapReferences(const engine::CloneContext& context) override;
  void Start() override;
  void SetVisuals(const ModeVisualSettings* settings);

  // The launch direction: forceDirection normalised, or none when it is
  // (almost) zero.
  engine::Vector2 Direction() const;
  // Share of the spin for a bike moving at `speed`.
  float SpinShare(float speed) const;

 protected:
  void HandleInteraction(engine::Collider2D& other) override;
};

}  // namespace flipride
