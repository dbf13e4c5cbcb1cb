/*
 * Steers live particles toward a target. The base's LateUpdate reads them into a reused buffer,
 * asks BeginFrame whether to go on, converts the target into simulation space, calls Seek on each
 * particle and writes the buffer back, so moves and kills made in Seek count only after that
 * write. The variants supply Seek; the curved one also overrides BeginFrame to notice that its
 * particles have run out and to give its counts back to the tracker.
 */
#include "presentation/effects/ParticleSeekers.h"

#include <algorithm>
#include <cmath>

#include "core/audio/AudioSampleID.h"
#include "core/log/DevLog.h"
#include "core/util/ArgumentException.h"
#include "engine/loop/Time.h"
#include "engine/object/Transform.h"
#include "presentation/audio/AudioSamplesExtension.h"

namespace flipride {

namespace {

engine::Vector2 Xy(engine::Vector3 v) { return {v.x, v.y}; }

// Compares key values only, not the curve between them; a curve without keys gives 0.
float LowestKey(const engine::AnimationCurve& curve) {
  float lowest = curve.keys.empty() ? 0.0f : curve.keys.front().value;
  for (const engine::Keyframe& k : curve.keys) lowest = std::min(lowest, k.value);
  return lowest;
}

}  // namespace

// Copies the configuration only; the new seeker starts with an empty particle buffer and grows its
// own.
ParticleSeekBase::ParticleSeekBase(const ParticleSeekBase& other)
    : engine::Component(other),
      target(other.target),
      force(other.force),
      dieDistance(other.dieDistance),
      system(other.system) {}

void ParticleSeekBase::RemapReferences(const engine::CloneContext& context) {
  target = context.Remap(target);
  system = context.Remap(system);
}

engine::Vector2 ParticleSeekBase::TargetInSimulationSpace() const {
  // Without a target the particles head for the world origin.
  const engine::Vector3 world = target ? target->position() : engine::Vector3{0.0f, 0.0f, 0.0f};
  const engine::ParticleSimulationSpace space = system->main.simulationSpace;
  switch (space) {
    case engine::ParticleSimulationSpace::Local:
      return Xy(transform()->InverseTransformPoint(world));
    case engine::ParticleSimulationSpace::World:
      return Xy(world);
    case engine::ParticleSimulationSpace::Custom: {
      const engine::Transform* custom = system->main.customSimulationSpace.Get();
      // A custom space with no transform set is treated as world space.
      return custom ? Xy(custom->InverseTransformPoint(world)) : Xy(world);
    }
  }
  throw ZK::NotSupportedException(
      ZK::DevLog::FormatSafely("Unsupported simulation space '{0}'.", engine::EnumNameOrNumber(space)));
}

// One read and one write of the live particles a frame; the buffer grows to
// the system's maximum once and is reused.
void ParticleSeekBase::LateUpdate() {
  engine::ParticleSystem* ps = system.Get();
  if (!ps) return;
  const int capacity = std::max(ps->main.maxParticles, 0);
  if (static_cast<int>(particles.size()) < capacity) particles.resize(static_cast<std::size_t>(capacity));
  const int count = ps->GetParticles(particles.data(), capacity);
  if (!BeginFrame(count)) return;
  const engine::Vector2 toward = TargetInSimulationSpace();
  // ParticleSeek uses this as a gain in speed, the other variants as a distance: force 10 at 0.02
  // s per frame gives 0.2.
  const float step = force * engine::Time::deltaTime();
  for (int i = 0; i < count; ++i) Seek(particles[static_cast<std::size_t>(i)], toward, step);
  ps->SetParticles(particles.data(), count);
}

void ParticleSeek::Seek(engine::ParticleSystem::Particle& p, engine::Vector2 toward, float step) {
  const engine::Vector2 diff = toward - p.position;
  const float distance = diff.magnitude();
  // A negative remaining time ends the particle. The comparison is strict, so a dieDistance of 0
  // kills nothing, as does a negative one.
  if (dieDistance >= 0.0f && distance < dieDistance) p.remaining = -1.0f;
  // Skips the division when the particle practically sits on the target, where the direction is
  // undefined.
  if (distance > 0.00001f) p.velocity += diff / distance * step;
}

void ParticleSeekLinear::Seek(engine::ParticleSystem::Particle& p, engine::Vector2 toward, float step) {
  // The distance is tested before the move, so a particle brought into range by this step is
  // killed on a later frame.
  if (dieDistance > 0.0f && engine::Vector2::Distance(p.position, toward) <= dieDistance) p.remaining = -1.0f;
  p.position = engine::Vector2::MoveTowards(p.position, toward, step);
}

// The tracker and the flags are left out on purpose of the count: a copy holding the same tracker
// would give back a flight it had not registered.
ParticleSeekCurved::ParticleSeekCurved(const ParticleSeekCurved& other)
    : ParticleSeekBase(other),
      influenceOverLifetime(other.influenceOverLifetime),
      sampleWhenFirstParticleReachesEnd(other.sampleWhenFirstParticleReachesEnd) {}

// Finds the shortest start lifetime the setting's constants or keys name; Seek measures each
// particle's remaining time against it.
void ParticleSeekCurved::Start() {
  if (!system) return;
  const engine::MinMaxCurve& life = system->main.startLifetime;
  switch (life.mode) {
    case engine::MinMaxCurveMode::Constant:
      minimumLifetime = life.constant();
      return;
    case engine::MinMaxCurveMode::Curve:
      minimumLifetime = LowestKey(life.curveMax);
      return;
    case engine::MinMaxCurveMode::TwoCurves:
      minimumLifetime = std::min(LowestKey(life.curveMin), LowestKey(life.curveMax));
      return;
    case engine::MinMaxCurveMode::TwoConstants:
      minimumLifetime = std::min(life.constantMin, life.constantMax);
      return;
  }
  throw ZK::ArgumentOutOfRangeException("mode", engine::EnumNameOrNumber(life.mode), "Unknown start lifetime mode.");
}

void ParticleSeekCurved::OnDestroy() { ClearTrackerParticleCount(); }

void ParticleSeekCurved::IncrementTrackerParticleCount(IParticleTracker* t) {
  tracker = t;
  if (tracker) tracker->SetParticleInstanceCount(tracker->ParticleInstanceCount() + 1);
}

void ParticleSeekCurved::SetBurst(int particleCount) {
  if (!system) return;
  // Overwrites burst entry 0 with one at time 0.
  system->emission.SetBurst(0, engine::ParticleBurst{0.0f, particleCount});
}

void ParticleSeekCurved::ClearTrackerParticleCount() {
  if (!tracker) return;
  tracker->SetParticleInstanceCount(tracker->ParticleInstanceCount() - 1);
  if (firstParticleReachedEnd) tracker->SetFirstParticleReachedEndCount(tracker->FirstParticleReachedEndCount() - 1);
  // Dropping the tracker makes the give-back happen once: BeginFrame calls this on each empty
  // frame after spawning, and OnDestroy calls it again.
  tracker = nullptr;
}

bool ParticleSeekCurved::BeginFrame(int count) {
  if (count > 0) {
    particlesWereSpawned = true;
    return true;
  }
  // An empty frame before the first spawn means the flight has not begun, so its count must stay.
  if (particlesWereSpawned) ClearTrackerParticleCount();
  return false;
}

void ParticleSeekCurved::Seek(engine::ParticleSystem::Particle& p, engine::Vector2 toward, float step) {
  if (dieDistance > 0.0f && engine::Vector2::Distance(p.position, toward) <= dieDistance) {
    p.remaining = -1.0f;
    // Nothing resets this flag, so the sample and the delivered count are triggered once per
    // seeker, however many particles arrive.
    if (!firstParticleReachedEnd) {
      firstParticleReachedEnd = true;
      ZK::Audio::AudioSamplesExtension::Play(sampleWhenFirstParticleReachesEnd, 0.0f, nullptr, true);
      if (tracker) tracker->SetFirstParticleReachedEndCount(tracker->FirstParticleReachedEndCount() + 1);
    }
  }
  // With a minimum of 2 s, a particle with 3 s left is clamped to 1 and samples the curve at 0,
  // and one with 0.5 s left gives 0.25 and samples it at 0.75. A minimum of 0 samples the curve's
  // end at 1.
  const float life = minimumLifetime > 0.0f ? std::clamp(p.remaining / minimumLifetime, 0.0f, 1.0f) : 0.0f;
  const float factor = influenceOverLifetime.Evaluate(1.0f - life);
  p.position = engine::Vector2::MoveTowards(p.position, toward, factor * step);
}

}  // namespace flipride
