/*
 * Simulates particles in the component's local space and draws them as one batch of textured
 * quads. Emit adds particles, Update advances them each frame, and Populate turns the current list
 * into a screen-space command. With a target they steer towards it and end on arrival or after the
 * maximum flight time; without one they fall, slow down and fade over their lifetime.
 */
#include "engine/ui/UIParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

void UIParticleSystem::Emit(int count, Vector2 localPoint) {
  // Arrival numbers restart only when nothing is in flight; a burst added to a running one
  // continues its count.
  if (particles_.empty()) arrivedCount_ = 0;
  const UIParticleSettings& s = settings;
  for (int i = 0; i < count; ++i) {
    // The spread is centred on the direction: 90 degrees with a spread of 40 gives angles from 70
    // to 110.
    const float angle = (s.directionDegrees + rng_.Range(-0.5f, 0.5f) * s.spreadDegrees) * Mathf::Deg2Rad;
    const float speed = rng_.Range(std::min(s.minSpeed, s.maxSpeed), std::max(s.minSpeed, s.maxSpeed));
    particles_.push_back({localPoint, Vector2(std::cos(angle), std::sin(angle)) * speed, 0.0f});
  }
}

void UIParticleSystem::EmitFromWorld(int count, Vector3 worldPoint) {
  const Vector3 local = transform()->InverseTransformPoint(worldPoint);
  Emit(count, {local.x, local.y});
}

// Requires a target, as does Arrived; callers check for one first.
Vector2 UIParticleSystem::TargetCentre() const {
  const RectTransform* t = target.Get();
  const Vector3 world = t->transform()->TransformPoint({t->rect().center().x, t->rect().center().y, 0.0f});
  const Vector3 local = transform()->InverseTransformPoint(world);
  return {local.x, local.y};
}

bool UIParticleSystem::Arrived(const Particle& p) const {
  const RectTransform* t = target.Get();
  const Vector3 world = transform()->TransformPoint({p.position.x, p.position.y, 0.0f});
  // Tested in the target's own space, so a rotated or scaled target is matched by its real
  // rectangle.
  const Vector3 inTarget = t->transform()->InverseTransformPoint(world);
  return t->rect().Contains(Vector2(inTarget.x, inTarget.y));
}

void UIParticleSystem::Simulate(float dt) {
  // A zero time step, as in a pause, changes nothing. Returning on an empty list also keeps the
  // finished signal from repeating every frame.
  if (particles_.empty() || !(dt > 0.0f)) return;
  const UIParticleSettings& s = settings;
  const bool homing = target.Get() != nullptr;
  const Vector2 goal = homing ? TargetCentre() : Vector2();
  // Held at zero so a long frame stops a particle rather than reversing it: drag 2 gives 0.8 at
  // 0.1 s and 0 at 0.6 s.
  const float damping = std::max(0.0f, 1.0f - s.drag * dt);
  std::vector<Particle> live;
  live.reserve(particles_.size());
  int arrivedNow = 0;
  for (Particle p : particles_) {
    p.age += dt;
    const float homingTime = p.age - s.attractDelay;
    if (homing && homingTime > 0.0f) {
      // The pull grows with the time in flight, so no particle circles the
      // target for ever.
      const Vector2 wanted = (goal - p.position).normalized() * s.homingSpeed;
      // Turn rate 5, one second of homing and a 0.02 s step give 5 * 5 * 0.02 = 0.5. The cap at 1
      // stops the velocity overshooting the wanted one.
      const float pull = std::min(1.0f, s.turnRate * (1.0f + homingTime * homingTime * 4.0f) * dt);
      p.velocity = p.velocity + (wanted - p.velocity) * pull;
    } else {
      p.velocity = p.velocity * damping + Vector2(0.0f, -s.gravity * dt);
    }
    p.position = p.position + p.velocity * dt;
    // Checked before the age limit, so a particle that arrives on its last step still counts.
    if (homing && Arrived(p)) {
      ++arrivedNow;
      continue;
    }
    if (p.age >= (homing ? s.maxFlightTime : s.lifetime)) continue;
    live.push_back(p);
  }
  // The signals come after the swap, so a listener that calls Emit does not change the list while
  // it is being walked.
  particles_.swap(live);
  for (int i = 0; i < arrivedNow; ++i) arrived_.Raise(++arrivedCount_);
  if (particles_.empty()) finished_.Raise();
}

void UIParticleSystem::Update() {
  Graphic::Update();
  Simulate(settings.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

float UIParticleSystem::Alpha(const Particle& p) const {
  if (target.Get() != nullptr) return 1.0f;
  // Fades linearly: age 0.5 of a lifetime of 2 gives 0.75.
  return Mathf::Clamp01(1.0f - p.age / settings.lifetime);
}

void UIParticleSystem::Populate(UIDrawContext& context) {
  if (particles_.empty()) return;
  const Color base = DrawColor(context.groupAlpha()) * settings.color;
  if (base.a <= 0.0f) return;
  // Half the side in screen pixels; quads are built around the mapped centre, so they stay upright
  // when the transform is turned.
  const float half = settings.size * 0.5f * context.PixelsPerUnit(*transform());
  DrawCommand c;
  c.kind = DrawCommand::Kind::Geometry;
  c.color = base;
  c.texture = settings.texture;
  c.blend = settings.blend;
  c.antialias = false;
  c.vertices.reserve(particles_.size() * 4);
  c.indices.reserve(particles_.size() * 6);
  for (const Particle& p : particles_) {
    Color col = base;
    col.a *= Alpha(p);
    const Vector2 at = context.ToScreen(*transform(), p.position);
    const int k = static_cast<int>(c.vertices.size());
    c.vertices.push_back({{at.x - half, at.y - half}, col, {0.0f, 1.0f}});
    c.vertices.push_back({{at.x + half, at.y - half}, col, {1.0f, 1.0f}});
    c.vertices.push_back({{at.x + half, at.y + half}, col, {1.0f, 0.0f}});
    c.vertices.push_back({{at.x - half, at.y + half}, col, {0.0f, 0.0f}});
    // Two triangles share the diagonal from k to k + 2, with k the quad's first vertex.
    c.indices.insert(c.indices.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
  }
  context.Screen(std::move(c));
}

}  // namespace engine
