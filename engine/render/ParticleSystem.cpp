/*
 * Runs a particle emitter: Update passes frame time to Simulate, which ages and moves the live
 * particles, then advances the cycle clock and emits bursts and a steady rate through Spawn.
 * Positions are kept in the simulation space chosen in `main`, and WorldPosition turns them into
 * world points for bounds and drawing. playing_ lets the clock run, emitting_ lets it release
 * particles, and paused_ holds Update back altogether. Particles outlive emission, so a system
 * goes on playing until the last one dies.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/DrawContext.h"
#include "engine/render/ParticleDrawing.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.283185307179586f;

Vector2 Xy(Vector3 v) { return {v.x, v.y}; }

}  // namespace

XorShiftRandomSource& ParticleSystem::Rng() {
  // Seeded on first use; a randomSeed of 0 means the instance ID is the seed.
  if (!seeded_) {
    seeded_ = true;
    rng_.InitState(randomSeed != 0 ? randomSeed : GetInstanceID());
  }
  return rng_;
}

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
  if (!withChildren || !gameObject()) {
    f(*this);
    return;
  }
  for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

// Particles simulated in world space keep world positions: they move back
// with the world.
void ParticleSystem::Awake() {
  originShift_.Listen([this](Vector2 offset) {
    // Local particles are stored relative to the object and need no shift of their own.
    if (main.simulationSpace != ParticleSimulationSpace::World) return;
    for (Particle& p : particles_) p.position -= offset;
  });
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (main.playOnAwake && !playing_) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& ps) {
    // Resuming keeps the clock, the emission carry and the fired bursts, so the cycle goes on
    // where it stopped.
    if (ps.paused_) {
      ps.paused_ = false;
      return;
    }
    // A system still emitting is left alone, but one that only waits for its last particles starts
    // a new cycle and keeps them.
    if (ps.playing_ && ps.emitting_) return;
    ps.playing_ = true;
    ps.emitting_ = true;
    ps.time_ = 0.0f;
    ps.emitCarry_ = 0.0f;
    ps.delayLeft_ = ps.main.startDelay;
    ps.burstsFired_.assign(ps.emission.bursts.size(), false);
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& ps) {
    ps.playing_ = false;
    // The pause must go too: Update does nothing while paused, and particles left alive would hang
    // still instead of ageing out.
    ps.paused_ = false;
    ps.emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) ps.particles_.clear();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& ps) {
    if (ps.playing_) ps.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

// Works whether or not the system is playing; Spawn drops whatever exceeds maxParticles.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleEmissionModule::SetBurst(int index, ParticleBurst burst) {
  if (index < 0) return;
  // Setting index 3 in an empty list also makes default bursts at 0 to 2.
  if (static_cast<int>(bursts.size()) <= index) bursts.resize(static_cast<std::size_t>(index) + 1);
  bursts[static_cast<std::size_t>(index)] = burst;
}

int ParticleSystem::GetParticles(Particle* out, int capacity) const {
  const int n = std::min(capacity, static_cast<int>(particles_.size()));
  if (n > 0) std::copy_n(particles_.begin(), n, out);
  return std::max(n, 0);
}

// Replaces all live particles and cuts the input at maxParticles: 150 given with a limit of 100
// keeps the first 100.
void ParticleSystem::SetParticles(const Particle* in, int count) {
  const int n = std::clamp(count, 0, std::max(main.maxParticles, 0));
  particles_.assign(in, in + n);
}

// Bursts whose time the cycle has reached and that have not fired in it.
void ParticleSystem::EmitBursts() {
  // Flags match bursts by index, so a change in the number of bursts resets them all.
  if (burstsFired_.size() != emission.bursts.size()) burstsFired_.assign(emission.bursts.size(), false);
  for (std::size_t i = 0; i < emission.bursts.size(); ++i) {
    if (burstsFired_[i] || time_ < emission.bursts[i].time) continue;
    burstsFired_[i] = true;
    Emit(emission.bursts[i].count);
  }
}

Vector2 ParticleSystem::FromWorld(Vector2 world) const {
  const Transform* space = main.customSimulationSpace.Get();
  return space ? Xy(space->InverseTransformPoint({world.x, world.y, 0.0f})) : world;
}

void ParticleSystem::Spawn() {
  // The limit counts live particles, and a negative one acts as 0.
  if (static_cast<int>(particles_.size()) >= std::max(main.maxParticles, 0)) return;
  XorShiftRandomSource& rng = Rng();
  Vector2 pos{0.0f, 0.0f};
  Vector2 dir{0.0f, 1.0f};
  if (shape.enabled) {
    switch (shape.shapeType) {
      case ParticleShapeType::Point:
        break;
      case ParticleShapeType::Circle: {
        const float a = rng.Range(0.0f, kTwoPi);
        // The square root spreads points evenly over the area: a random 0.25 gives half the
        // radius, and that inner disc holds a quarter of the area.
        const float r = shape.radius * std::sqrt(rng.value());
        dir = {std::cos(a), std::sin(a)};
        pos = dir * r;
        break;
      }
      case ParticleShapeType::Outline: {
        const auto& pts = shape.points;
        if (pts.size() == 1) pos = pts[0];
        if (pts.size() < 2) break;
        float total = 0.0f;
        for (size_t i = 1; i < pts.size(); ++i) total += Vector2::Distance(pts[i - 1], pts[i]);
        // Picks a distance along the whole outline, so long segments get more particles. With
        // segments of 3 and 1, a distance of 3.5 passes the first and lands halfway along the
        // second.
        float at = rng.Range(0.0f, total);
        for (size_t i = 1; i < pts.size(); ++i) {
          const float len = Vector2::Distance(pts[i - 1], pts[i]);
          // The last segment takes any distance left over from rounding.
          if (at <= len || i + 1 == pts.size()) {
            const float t = len > 0.0f ? std::clamp(at / len, 0.0f, 1.0f) : 0.0f;
            pos = Vector2::LerpUnclamped(pts[i - 1], pts[i], t);
            const Vector2 d = (pts[i] - pts[i - 1]).normalized();
            // Particles leave at a right angle, to the left of the segment's direction: one
            // running along +x emits towards +y.
            dir = {-d.y, d.x};
            break;
          }
          at -= len;
        }
        break;
      }
    }
  }
  Particle p;
  const float cycle = main.duration > 0.0f ? std::clamp(time_ / main.duration, 0.0f, 1.0f) : 0.0f;
  // The tiny minimum keeps later divisions by lifetime valid.
  p.lifetime = std::max(main.startLifetime.Evaluate(rng.value(), cycle), 1e-4f);
  p.remaining = p.lifetime;
  p.size = main.startSize.Evaluate(rng.value(), cycle) * main.startSizeMultiplier;
  p.startColor = main.startColor.Evaluate(rng.value(), rng.value());
  // Kept for life, so colorOverLifetime blends its two sides in the same proportion each frame
  // instead of flickering.
  p.pick = rng.value();
  const float speed = main.startSpeed.Evaluate(rng.value());
  p.position = pos;
  p.velocity = dir * speed;
  // Outside Local space the object's placement is applied once, at birth, so moving the object
  // later does not drag these particles along.
  if (main.simulationSpace != ParticleSimulationSpace::Local && gameObject()) {
    const Transform* t = transform();
    p.position = Xy(t->TransformPoint({pos.x, pos.y, 0.0f}));
    p.velocity = Xy(t->TransformDirection({dir.x, dir.y, 0.0f})) * speed;
    if (main.simulationSpace == ParticleSimulationSpace::Custom) {
      if (const Transform* space = main.customSimulationSpace.Get()) {
        // The position is in world space by now and goes on into the custom space.
        p.position = FromWorld(p.position);
        p.velocity = Xy(space->InverseTransformDirection({p.velocity.x, p.velocity.y, 0.0f}));
      }
    }
  }
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  // Existing particles move first and emission follows, so a new particle is not aged until the
  // next step.
  if (dt <= 0.0f) return;
  if (!particles_.empty()) {
    Vector2 g = Physics2D::gravity() * main.gravityModifier;
    if (main.simulationSpace == ParticleSimulationSpace::Local && gameObject()) {
      // Gravity pulls down in the world, whatever the object's turn.
      g = Xy(transform()->InverseTransformDirection({g.x, g.y, 0.0f}));
    }
    for (Particle& p : particles_) {
      p.remaining -= dt;
      // Velocity changes before position: from rest, gravity -10 over 0.1 seconds gives speed -1
      // and a move of -0.1.
      p.velocity += g * dt;
      p.position += p.velocity * dt;
    }
    // Runs even when the system is stopped. Survivors keep their order, which the ribbon needs to
    // run from oldest to newest.
    std::erase_if(particles_, [](const Particle& p) { return p.remaining <= 0.0f; });
  }
  if (!playing_) return;
  if (delayLeft_ > 0.0f) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0.0f) return;
    // Only the time past the delay counts: a delay of 0.05 with a step of 0.08 leaves 0.03 for the
    // cycle.
    dt = -delayLeft_;
    delayLeft_ = 0.0f;
  }
  time_ += dt;
  if (emitting_ && emission.enabled) EmitBursts();
  if (emitting_ && emission.enabled) {
    // Fractions carry over between steps: at rate 10 and a step of 0.16, 1.6 emits one and keeps
    // 0.6, then 2.2 emits two.
    emitCarry_ += std::max(emission.rateOverTime.Evaluate(Rng().value()), 0.0f) * dt;
    const int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    Emit(n);
  }
  if (time_ >= main.duration) {
    if (main.looping && main.duration > 0.0f) {
      // Keeps the overshoot, so a 2 second cycle at 2.1 restarts at 0.1, and bursts due by then
      // fire at once.
      time_ = std::fmod(time_, main.duration);
      burstsFired_.assign(emission.bursts.size(), false);
      if (emitting_ && emission.enabled) EmitBursts();
    } else {
      // Also taken by a looping system of zero duration, which keeps fmod from dividing by zero.
      emitting_ = false;
      time_ = main.duration;
      if (particles_.empty()) playing_ = false;
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Update() {
  if (paused_) return;
  Simulate(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

Color ParticleSystem::ParticleColor(const Particle& p) const {
  Color c = p.startColor;
  if (colorOverLifetime.enabled) {
    const float age = 1.0f - p.remaining / p.lifetime;
    // The colour over lifetime multiplies the start colour, and the renderer's tint multiplies the
    // result.
    c = c * colorOverLifetime.color.Evaluate(std::clamp(age, 0.0f, 1.0f), p.pick);
  }
  return c * tint(0);
}

// Undoes the storage space chosen in Spawn; a custom space that is not set leaves the position as
// it is.
Vector2 ParticleSystem::WorldPosition(const Particle& p) const {
  if (main.simulationSpace == ParticleSimulationSpace::Custom) {
    const Transform* space = main.customSimulationSpace.Get();
    return space ? Xy(space->TransformPoint({p.position.x, p.position.y, 0.0f})) : p.position;
  }
  if (main.simulationSpace == ParticleSimulationSpace::World || !gameObject()) return p.position;
  return Xy(transform()->TransformPoint({p.position.x, p.position.y, 0.0f}));
}

Rect ParticleSystem::bounds() const {
  if (particles_.empty()) {
    const Vector3 p = transform()->position();
    return Rect(p.x, p.y, 0.0f, 0.0f);
  }
  // Starts inside out, so the first particle sets all four edges.
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (const Particle& p : particles_) {
    const Vector2 w = WorldPosition(p);
    const float r = std::abs(p.size) * 0.5f;
    minX = std::min(minX, w.x - r);
    maxX = std::max(maxX, w.x + r);
    minY = std::min(minY, w.y - r);
    maxY = std::max(maxY, w.y + r);
  }
  return Rect::MinMaxRect(minX, minY, maxX, maxY);
}

void ParticleSystem::Render(DrawContext& context) { DrawParticles(context, *this); }

}  // namespace engine
