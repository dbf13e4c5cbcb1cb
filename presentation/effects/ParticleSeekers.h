#pragma once

#include <vector>

#include "core/audio/AudioSampleID.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace flipride {

// A counter that receives seeking particles: how many flights are under
// way toward it and how many have delivered their first particle.
class IParticleTracker {
 public:
  virtual ~IParticleTracker() = default;
  virtual int ParticleInstanceCount() const = 0;
  virtual void SetParticleInstanceCount(int count) = 0;
  virtual int FirstParticleReachedEndCount() const = 0;
  virtual void SetFirstParticleReachedEndCount(int count) = 0;
};

// Pulls the live particles of its system toward `target` every frame
// (after the regular updates, on scaled time) and kills those that come
// close enough. The variants differ in how a particle moves and dies.
class ParticleSeekBase : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  float force = 10.0f;
  float dieDistance = 1.0f;
  engine::Ref<engine::ParticleSystem> system;

  void LateUpdate() override;

  // The target in the system's simulation space; an unknown space throws
  // "Unsupported simulation space '{0}'.".
  engine::Vector2 TargetInSimulationSpace() const;

 protected:
  ParticleSeekBase() = default;
  ParticleSeekBase(const ParticleSeekBase& other);
  void RemapReferences(const engine::CloneContext& context) override;
  template <class V>
  void SeekFields(V& v) {
    v("target", target);
    v("force", force);
    v("dieDistance", dieDistance);
    v("system", system);
  }

  // Called with the particles read this frame (possibly none); false skips
  // the frame.
  virtual bool BeginFrame(int count) { return count > 0; }
  virtual void Seek(engine::ParticleSystem::Particle& p, engine::Vector2 toward, float step) = 0;

  std::vector<engine::ParticleSystem::Particle> particles;
};

// Velocity grows toward the target; dies nearer than `dieDistance`.
class ParticleSeek : public ParticleSeekBase {
 public:
  template <class V>
  void Fields(V& v) {
    SeekFields(v);
  }

 protected:
  void Seek(engine::ParticleSystem::Particle& p, engine::Vector2 toward, float step) override;
};

// Moves straight toward the target; dies within `dieDistance` (above 0).
class ParticleSeekLinear : public ParticleSeekBase {
 public:
  template <class V>
  void Fields(V& v) {
    SeekFields(v);
  }

 protected:
  void Seek(engine::ParticleSystem::Particle& p, engine::Vector2 toward, float step) override;
};

// Moves toward the target at a speed shaped over each particle's age,
// plays a sample when the first particle arrives and keeps a tracker's
// counts: +1 flight when registered, +1 delivered at the first arrival,
// both given back once when the particles are gone or the seeker goes.
class ParticleSeekCurved : public ParticleSeekBase {
 public:
  engine::AnimationCurve influenceOverLifetime = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  ZK::Audio::AudioSampleID sampleWhenFirstParticleReachesEnd = ZK::Audio::AudioSampleID::Silent;
  float minimumLifetime = 0.0f;

  template <class V>
  void Fields(V& v) {
    SeekFields(v);
    v("influenceOverLifetime", influenceOverLifetime);
    v("sampleWhenFirstParticleReachesEnd", sampleWhenFirstParticleReachesEnd);
  }

  ParticleSeekCurved() = default;
  ParticleSeekCurved(const ParticleSeekCurved& other);

  // From the start lifetime setting; an unknown mode throws.
  void Start() override;
  void OnDestroy() override;

  void IncrementTrackerParticleCount(IParticleTracker* tracker);
  void SetBurst(int particleCount);
  void ClearTrackerParticleCount();
  bool FirstParticleReachedEnd() const { return firstParticleReachedEnd; }

 protected:
  bool BeginFrame(int count) override;
  void Seek(engine::ParticleSystem::Particle& p, engine::Vector2 toward, float step) override;

 private:
  IParticleTracker* tracker = nullptr;
  bool particlesWereSpawned = false;
  bool firstParticleReachedEnd = false;
};

}  // namespace flipride
