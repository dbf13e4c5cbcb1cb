/*
 * Declares the magnet component's settings, references and per-step state. Awake captures the
 * defaults, OnPhysicsStep refreshes the attraction flag, and HandleEffects turns that flag into
 * particle playback, so an update shows the result of the latest physics step.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/values/MinMaxFloat.h"
#include "engine/asset/Fields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine

namespace flipride {

class PlayerCollisionChecker;
class PlayerInput;
class PlayerMovement;

// The three outcomes steer the ray scan: None moves on to the next ray, NonMagnetic ends the scan,
// and Magnetic makes the hit a candidate.
enum class MagnetStatus : std::int32_t { None = 0, NonMagnetic = 1, Magnetic = 2 };

// Holds the wheels to magnetic road: each wheel near such a piece is pulled
// onto a point just above it, gravity takes a configured scale, and the wheel
// drag grows while the rider coasts. Stepped by Player.
class PlayerMagnetismChecker : public engine::Component {
 public:
  void Awake() override;
  void RemapReferences(const engine::CloneContext& context) override;

  virtual void OnPhysicsStep();
  virtual void HandleEffects();
  void OnUpdate() { HandleEffects(); }

  // True if at least one wheel found magnetic road in the last physics step. PlayerMovement uses
  // it to pick the boost direction.
  bool IsBeingAttracted() const { return isBeingAttracted; }
  bool IsSpeedBoosting() const;
  const std::vector<float>& AnglesToCast() const { return anglesToCast; }
  bool EffectsPlaying() const { return effectsPlaying_; }
  float DefaultDrag() const { return defaultDrag; }
  float DefaultGravityScale() const { return defaultGravityScale; }

  // The ray angles for a fan: smallest absolute angle first, -a before +a.
  static std::vector<float> BuildAngles(int resolution, float totalAngle);

  // Ray count and fan width in degrees, centred on the bike's down direction. Zero rays leave the
  // angle list empty, so nothing is attracted.
  std::int32_t raycastResolution = 5;
  float raycastAngle = 180.0f;
  int magneticMask = 0;
  float magneticGravityScale = 1.0f;
  // Distance from the road surface, along its normal, of the point a wheel is pulled to.
  float roadSnapOffset = 0.2f;
  // Seconds of coasting after which the drag curve is read at 1.
  float dragMaximizationTime = 0.5f;
  // Ray length used to decide whether the opposite wheel shares a pull.
  float stabilizationDistance = 4.0f;
  ZK::MinMaxFloat dragRange{3.0f, 10.0f};
  // The maximum is also the length of the attraction rays, so road beyond it isn't found. The
  // minimum only affects how the force is graded.
  ZK::MinMaxFloat attractionRange{0.1f, 4.0f};
  ZK::MinMaxFloat attractionForce{250.0f, 1000.0f};
  ZK::MinMaxFloat attractionForceBoosted{250.0f, 1000.0f};
  engine::AnimationCurve forceCurve;
  engine::AnimationCurve speedDragCurve;
  engine::Ref<PlayerInput> input;
  engine::Ref<PlayerMovement> movement;
  engine::Ref<PlayerCollisionChecker> collisionCheck;
  engine::Ref<engine::Rigidbody2D> frameRigidbody;
  engine::Ref<engine::Rigidbody2D> frontWheel;
  engine::Ref<engine::Rigidbody2D> backWheel;
  // The magnet particles, played while the bike is attracted.
  std::vector<engine::Ref<engine::ParticleSystem>> magnetismEffect;

  // Visits the configured members and references. The private runtime state isn't listed; it is
  // set by Awake and the steps.
  template <class V>
  void Fields(V& v) {
    v("raycastResolution", raycastResolution, engine::FieldFlags::NonNegative);
    v("raycastAngle", raycastAngle);
    v("magneticMask", magneticMask);
    v("magneticGravityScale", magneticGravityScale);
    v("roadSnapOffset", roadSnapOffset);
    v("dragMaximizationTime", dragMaximizationTime, engine::FieldFlags::NonNegative);
    v("stabilizationDistance", stabilizationDistance, engine::FieldFlags::NonNegative);
    v("dragRange", dragRange);
    v("attractionRange", attractionRange);
    v("attractionForce", attractionForce);
    v("attractionForceBoosted", attractionForceBoosted);
    v("forceCurve", forceCurve);
    v("speedDragCurve", speedDragCurve);
    v("input", input);
    v("movement", movement);
    v("collisionCheck", collisionCheck);
    v("frameRigidbody", frameRigidbody);
    v("frontWheel", frontWheel);
    v("backWheel", backWheel);
    v("magnetismEffect", magnetismEffect);
  }

 private:
  // The other wheel may be null, in which case only the target is pulled.
  bool Attract(engine::Rigidbody2D* target, engine::Rigidbody2D* other);
  bool FindAttractionPoint(const engine::Rigidbody2D& wheel, engine::RaycastHit2D& best) const;
  MagnetStatus StatusOf(const engine::RaycastHit2D& hit) const;
  void Pull(engine::Rigidbody2D& target, engine::Rigidbody2D* other, const engine::RaycastHit2D& hit);
  float CoastingDrag() const;

  // Values captured by Awake. If the frame or front wheel reference is empty, these initial values
  // are used instead.
  float defaultDrag = 0.0f;
  float defaultGravityScale = 1.0f;
  // Seconds spent grounded without touch input, which drive the coasting drag.
  float timeSinceLastGroundedInput = 0.0f;
  bool isBeingAttracted = false;
  // Stands in for the particle state when the first entry of the effect list is missing.
  bool effectsPlaying_ = false;
  std::vector<float> anglesToCast;
};

}  // namespace flipride
