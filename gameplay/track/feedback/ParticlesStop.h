#pragma once

#include "engine/feedback/FeedbackStep.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace flipride {

// Stops a particle system (an element's glow when it is switched off).
class ParticlesStop : public engine::FeedbackStep {
 public:
  engine::Ref<engine::ParticleSystem> particle;

  template <class V>
  void Fields(V& v) {
    engine::FeedbackStep::Fields(v);
    v("particle", particle);
  }

  std::string DefaultLabel() const override { return "Particles Stop"; }

 protected:
  void CustomPlay(engine::Vector3 /*position*/, float /*intensity*/) override {
    if (engine::ParticleSystem* p = particle.Get()) p->Stop();
  }
};

}  // namespace flipride
