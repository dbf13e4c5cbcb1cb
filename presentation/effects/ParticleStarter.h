#pragma once

#include <vector>

#include "core/events/ScorePosition.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"

namespace engine {
class Collision2D;
}

namespace flipride {

// Bursts of particles at queued places, bound to events in scenes: plays
// the system there, or emits a count at once, one by one with a pause, or
// as a list of delayed bursts.
class ParticleStarter : public engine::Component {
 public:
  struct DelayedBurst {
    float delay = -1.0f;
    int emit = 1;

    template <class V>
    void Fields(V& v) {
      v("delay", delay);
      v("emit", emit, engine::FieldFlags::NonNegative);
    }
  };

  engine::Ref<engine::ParticleSystem> system;
  bool justPlay = true;
  int burstAmount = 10;
  // Above -1: one particle at a time with this pause (scaled seconds).
  float betweenDelay = -1.0f;
  // When set, replaces the plain burst.
  std::vector<DelayedBurst> emitBursts;

  template <class V>
  void Fields(V& v) {
    v("system", system);
    v("justPlay", justPlay);
    v("burstAmount", burstAmount);
    v("betweenDelay", betweenDelay);
    v("emitBursts", emitBursts);
  }

  ParticleStarter() = default;
  ParticleStarter(const ParticleStarter& other);
  void RemapReferences(const engine::CloneContext& context) override { system = context.Remap(system); }
  void Awake() override;
  void Update() override;

  bool HasEmitArray() const { return !emitBursts.empty(); }
  // The system's start colour, as a gradient or as one colour.
  engine::MinMaxGradient StartGradient() const {
    return particleMain ? particleMain->startColor : engine::MinMaxGradient();
  }
  void SetStartGradient(const engine::MinMaxGradient& g) {
    if (particleMain) particleMain->startColor = g;
  }
  engine::Color StartColor() const { return StartGradient().color(); }
  void SetStartColor(engine::Color c) { SetStartGradient(engine::MinMaxGradient(c)); }
  void Burst() { Burst(burstAmount); }
  // A negative amount is the system's maximum particle count.
  void Burst(int amount);
  void Burst(const engine::Component& at);
  void Burst(engine::Vector3 position);
  void Burst(const engine::Collision2D& collision);
  void Burst(const ZK::ScorePosition& score);
  std::size_t queuedPositions() const { return bursts.size(); }

 private:
  engine::Routine BurstRoutine(int amount);

  std::vector<engine::Vector3> bursts;
  engine::ParticleMainModule* particleMain = nullptr;
};

}  // namespace flipride
