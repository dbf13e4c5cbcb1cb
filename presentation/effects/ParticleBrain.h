#pragma once

#include "engine/math/Color.h"
#include "engine/render/MinMaxGradient.h"
#include "engine/render/ParticleSystem.h"

namespace flipride {

// A particle system as the effect components drive it.
class ParticleBrain {
 public:
  explicit ParticleBrain(engine::ParticleSystem* ps) : system(ps), transform(ps ? ps->transform() : nullptr) {}
  virtual ~ParticleBrain() = default;

  // World space, no play on creation, stopped: the system only emits when told.
  virtual void SetupForBursting();

  engine::MinMaxGradient StartGradient() const { return system->main.startColor; }
  void SetStartGradient(const engine::MinMaxGradient& g) { system->main.startColor = g; }
  engine::Color StartColor() const { return system->main.startColor.color(); }
  void SetStartColor(engine::Color c) { system->main.startColor = engine::MinMaxGradient(c); }

  engine::ParticleSystem* system;
  engine::Transform* transform;
};

}  // namespace flipride
