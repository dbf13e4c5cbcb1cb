/*
 * Casts a fan of rays from each wheel on every physics step, pulls the wheel towards the nearest
 * magnetic road the scan finds, and sets gravity and drag to match. Awake has to run first, since
 * it builds the ray angles and stores the normal drag and gravity that are put back when no road
 * is found. The step leaves its result in isBeingAttracted, which HandleEffects reads to start or
 * stop the particles.
 */
#include "gameplay/player/PlayerMagnetismChecker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/asset/TypeRegistry.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/player/BikeParts.h"
#include "gameplay/player/Physics2DExtension.h"
#include "gameplay/player/PlayerCollisionChecker.h"
#include "gameplay/player/PlayerInput.h"
#include "gameplay/player/PlayerMovement.h"
#include "gameplay/track/RoadPiece.h"

namespace flipride {
namespace {

engine::Vector2 Rotate(engine::Vector2 v, float degrees) {
  const float r = degrees * 0.017453292f;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// Spaces the rays evenly over the fan, then sorts them outwards from the middle, an order
// FindAttractionPoint relies on when it stops early. With 5 rays over 180 degrees the step is 45
// and the result is 0, -45, 45, -90, 90.
std::vector<float> PlayerMagnetismChecker::BuildAngles(int resolution, float totalAngle) {
  std::vector<float> angles;
  if (resolution <= 0) return angles;
  if (resolution == 1) {
    // One ray has no spacing: it sits at the start of the fan.
    angles.push_back(-totalAngle / 2.0f);
    return angles;
  }
  angles.reserve(static_cast<size_t>(resolution));
  const float stepAngle = totalAngle / static_cast<float>(resolution - 1);
  for (int i = 0; i < resolution; ++i) angles.push_back(-totalAngle / 2.0f + static_cast<float>(i) * stepAngle);
  // The sort must be stable: -45 and 45 compare equal, and only their original order keeps the
  // negative angle first.
  std::stable_sort(angles.begin(), angles.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); });
  return angles;
}

// The front wheel's gravity scale is what both wheels and the frame return to, and the frame's
// drag is what both wheels return to. The angles are built once here, so later changes to the ray
// settings don't reach them.
void PlayerMagnetismChecker::Awake() {
  anglesToCast = BuildAngles(raycastResolution, raycastAngle);
  if (frameRigidbody) defaultDrag = frameRigidbody->drag();
  if (frontWheel) defaultGravityScale = frontWheel->gravityScale();
}

void PlayerMagnetismChecker::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

bool PlayerMagnetismChecker::IsSpeedBoosting() const { return movement && movement->SpeedBoostActive(); }

void PlayerMagnetismChecker::OnPhysicsStep() {
  // Both calls finish before their results are combined, so a pull on the front wheel can't
  // short-circuit the back wheel's.
  const bool front = Attract(frontWheel.Get(), backWheel.Get());
  const bool back = Attract(backWheel.Get(), frontWheel.Get());
  isBeingAttracted = front || back;
  if (frameRigidbody) frameRigidbody->SetGravityScale(isBeingAttracted ? magneticGravityScale : defaultGravityScale);

  // The timer moves on after the pulls, so CoastingDrag works with the previous step's value.
  timeSinceLastGroundedInput += engine::Time::fixedDeltaTime();
  const bool touching = input && input->Touching();
  const bool anyGrounded = collisionCheck && collisionCheck->IsPartiallyGrounded();
  if (touching || !anyGrounded) timeSinceLastGroundedInput = 0.0f;
}

// Gravity and drag are written whether or not road is found, so a wheel that leaves magnetic road
// is back at its defaults in the same step.
bool PlayerMagnetismChecker::Attract(engine::Rigidbody2D* target, engine::Rigidbody2D* other) {
  if (!target) return false;
  engine::RaycastHit2D hit;
  const bool found = FindAttractionPoint(*target, hit);
  target->SetGravityScale(found ? magneticGravityScale : defaultGravityScale);
  float drag = defaultDrag;
  if (found) {
    Pull(*target, other, hit);
    drag = CoastingDrag();
  }
  target->SetDrag(drag);
  return found;
}

float PlayerMagnetismChecker::CoastingDrag() const {
  const float coasting = std::max(0.0f, timeSinceLastGroundedInput);
  // No ramp time means the drag is at its coasting value at once.
  float t;
  if (dragMaximizationTime > 0.0f) {
    // For example, 0.25 s into a 0.5 s ramp gives 0.5. The ratio isn't capped here and passes 1 on
    // a longer coast.
    t = coasting / dragMaximizationTime;
  } else {
    t = coasting > 0.0f ? 1.0f : 0.0f;
  }
  return dragRange.Lerp(speedDragCurve.Evaluate(t));
}

// A collider with no RoadPiece on it or its parents counts as NonMagnetic, not None, so it ends
// the scan.
MagnetStatus PlayerMagnetismChecker::StatusOf(const engine::RaycastHit2D& hit) const {
  if (!hit || !hit.collider) return MagnetStatus::None;
  const RoadPiece* piece = hit.collider->gameObject()->GetComponentInParent<RoadPiece>(true);
  return piece && piece->IsMagnetic() ? MagnetStatus::Magnetic : MagnetStatus::NonMagnetic;
}

// Writes best only when it returns true.
bool PlayerMagnetismChecker::FindAttractionPoint(const engine::Rigidbody2D& wheel, engine::RaycastHit2D& best) const {
  const engine::Vector2 origin = wheel.position();
  const engine::Vector2 down = -engine::Vector2(transform()->up());
  float bestDistance = std::numeric_limits<float>::max();
  bool found = false;
  for (float angle : anglesToCast) {
    const engine::RaycastHit2D hit =
        Physics2DExtension::RaycastNoTriggers(origin, Rotate(down, angle), attractionRange.max, magneticMask);
    const MagnetStatus status = StatusOf(hit);
    if (status == MagnetStatus::None) continue;
    // Plain ground ends the scan, but a magnetic hit from an earlier, more central ray is kept.
    // Plain road straight below therefore rules out magnetic road to the side.
    if (status == MagnetStatus::NonMagnetic) break;
    if (hit.distance < bestDistance) {
      bestDistance = hit.distance;
      best = hit;
      found = true;
    }
  }
  return found;
}

void PlayerMagnetismChecker::Pull(engine::Rigidbody2D& target, engine::Rigidbody2D* other,
                                  const engine::RaycastHit2D& hit) {
  const engine::Vector2 goal = hit.point + hit.normal * roadSnapOffset;
  const engine::Vector2 toGoal = goal - target.position();
  const float distance = toGoal.magnitude();
  const engine::Vector2 direction = distance > 0.00001f ? toGoal / distance : engine::Vector2{0.0f, 0.0f};

  // Strength depends on the ray's length, not on the distance to the goal. With a range of 0.1 to
  // 4, a hit at 2.05 gives 1.95 / 3.9 = 0.5 as curve input, and hits closer than 0.1 give 0.
  const float d = attractionRange.Clamp(hit.distance);
  const float span = attractionRange.max - attractionRange.min;
  // An empty range has a single grade: the curve's start.
  const float graded = span > 0.0f ? (d - attractionRange.min) / span : 0.0f;
  const float f = forceCurve.Evaluate(graded);
  const float strength = IsSpeedBoosting() ? attractionForceBoosted.Lerp(f) : attractionForce.Lerp(f);
  const engine::Vector2 force = direction * strength;
  target.AddForce(force);

  if (!other || force.sqrMagnitude() == 0.0f) return;
  // The other wheel shares this force only if a ray from it along the force meets magnetic road.
  // That comes on top of the pull from its own Attract call.
  const engine::RaycastHit2D stabilise =
      Physics2DExtension::RaycastNoTriggers(other->position(), force, stabilizationDistance, magneticMask);
  if (StatusOf(stabilise) == MagnetStatus::Magnetic) other->AddForce(force);
}

void PlayerMagnetismChecker::HandleEffects() {
  const engine::ParticleSystem* first = magnetismEffect.empty() ? nullptr : magnetismEffect.front().Get();
  // The first system tells whether they play; without any, a flag stands in.
  const bool playing = first ? first->isPlaying() : effectsPlaying_;
  // Acts only when the wanted state differs from the current one. A first system that ends by
  // itself is started again while the attraction lasts.
  if (isBeingAttracted && !playing) {
    effectsPlaying_ = true;
    for (const auto& ps : magnetismEffect) {
      if (ps) ps->Play();
    }
  } else if (!isBeingAttracted && playing) {
    effectsPlaying_ = false;
    for (const auto& ps : magnetismEffect) {
      if (ps) ps->Stop();
    }
  }
}

}  // namespace flipride
