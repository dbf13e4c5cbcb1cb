#pragma once

#include "engine/asset/Fields.h"
#include "engine/feedback/FeedbackSpriteColor.h"
#include "engine/feedback/FeedbackStepRef.h"
#include "engine/object/Ref.h"
#include "engine/render/ShapeRenderer.h"
#include "gameplay/track/Interactable.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace flipride {

class ModeVisualSettings;
class RunState;

// The end of a timed level: a running run that reaches it is won. Its glow
// pulses through a colour tween (a sprite-colour step of a feedback player
// that plays on its own), whose end colour comes from the mode's colours.
class FinishlineTrigger : public Interactable {
 public:
  engine::Ref<RunState> runState;
  engine::Ref<engine::ShapeRenderer> glow;
  engine::FeedbackStepRef<engine::FeedbackSpriteColor> glowAnimation;
  engine::Ref<engine::ParticleSystem> sparks;
  engine::Ref<engine::Renderer> mesh;

  template <class V>
  void Fields(V& v) {
    Interactable::Fields(v);
    v("runState", runState);
    v("glow", glow);
    v("glowAnimation", glowAnimation);
    v("sparks", sparks);
    v("mesh", mesh);
  }

  void RemapReferences(const engine::CloneContext& context) override;
  void Start() override;
  void SetVisuals(const ModeVisualSettings* settings);

 protected:
  void HandleInteraction(engine::Collider2D& other) override;
};

// Sparks beside a finish line, coloured like it.
class FinishlineEffect : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> sparks;

  template <class V>
  void Fields(V& v) {
    v("sparks", sparks);
  }

  void RemapReferences(const engine::CloneContext& context) override;
  void Start() override;
  void SetVisuals(const ModeVisualSettings* settings);
};

}  // namespace flipride
