/*
 * Drives the particles and simple motion of road effects. The magnetic and glass effects are
 * started by a Setup call, which scales emission by the piece's length and can make particles
 * spray from its outline. The glass effects then start a routine that destroys their object after
 * a delay. The move and rotate scripts need no setup and advance every frame by the elapsed time.
 */
#include "gameplay/player/RoadVisualEffects.h"

#include <cmath>

#include "engine/asset/TypeRegistry.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/CameraImpulse.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "gameplay/run/RunState.h"
#include "gameplay/track/ElementColors.h"
#include "gameplay/track/RoadPiece.h"
#include "gameplay/worlds/ModeVisualSettings.h"

namespace flipride {

namespace {

void EmitAlong(engine::ParticleSystem* ps, float rate, const std::vector<engine::Vector2>& shape) {
  if (!ps) return;
  ps->emission.rateOverTime = engine::MinMaxCurve(rate);
  // The rate is already set by now; an empty outline only leaves the system's own shape settings
  // in place.
  if (shape.empty()) return;
  ps->shape.enabled = true;
  ps->shape.shapeType = engine::ParticleShapeType::Outline;
  ps->shape.points = shape;
}

// The outline a renderer draws, when it is a shape (the road's band).
std::vector<engine::Vector2> ShapeOf(const engine::Renderer* renderer) {
  // A null renderer or one of another kind fails the cast and gives an empty outline.
  const auto* shape = dynamic_cast<const engine::ShapeRenderer*>(renderer);
  return shape ? shape->points() : std::vector<engine::Vector2>{};
}

// A burst of the whole part of `count` and a rate of `count` per second.
void Burst(engine::ParticleSystem* ps, float count, const std::vector<engine::Vector2>& shape) {
  if (!ps) return;
  EmitAlong(ps, count, shape);
  // At 5 per unit and a length of 2.5 the count is 12.5: 12 particles at once, then a rate of 12.5
  // per second.
  ps->Emit(static_cast<int>(std::trunc(count)));
}

}  // namespace

void MagneticRoadEffect::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

const ModeVisualSettings* MagneticRoadEffect::Settings() const { return ModeVisualsOf(runState.Get()); }

// At the default rates a piece of length 8 gets 40 glow and 8 electricity particles per second.
// Without mode settings the glow keeps its own colour.
void MagneticRoadEffect::Setup(RoadPiece& parent) {
  const std::vector<engine::Vector2>& mesh = parent.SharedMesh();
  const float length = parent.Length();
  EmitAlong(particlesGlow.Get(), emitGlowPerUnitSize * length, mesh);
  if (const ModeVisualSettings* s = Settings()) SetColorOverLifetime(particlesGlow.Get(), s->magneticGlow);
  EmitAlong(particlesElectricity.Get(), emitElectricPerUnitSize * length, mesh);
}

void GlassRoadShatterEffect::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void GlassRoadShatterEffect::Setup(engine::Renderer* meshRenderer, float length) {
  if (triggerCamShake) {
    const CameraShakeProperties& p = breakCamShakeProperties;
    // Only the x and y amplitudes are passed on, so `amplitudeZ` has no effect on this shake.
    engine::CameraImpulse::Raise({p.amplitude, p.frequency, p.duration}, {p.amplitudeX, p.amplitudeY});
  }
  const std::vector<engine::Vector2> shape = ShapeOf(meshRenderer);
  for (const auto& target : roadShapeTargets) {
    if (!target || shape.empty()) continue;
    target->shape.enabled = true;
    target->shape.shapeType = engine::ParticleShapeType::Outline;
    target->shape.points = shape;
  }
  // The empty outline keeps the crack system's own shape; only `roadShapeTargets` take the road's.
  Burst(particlesCrack.Get(), emitPerUnitSize * length, {});
  StartRoutine(DestroyAfter(selfDestroyAfter));
}

engine::Routine GlassRoadShatterEffect::DestroyAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  // Removes the whole game object, not just this component, so everything on it goes too.
  engine::Object::Destroy(gameObject());
}

void GlassRoadEffect::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void GlassRoadEffect::Setup(RoadPiece& parent) {
  // Unlike the shatter effect, the crack particles here spray along the piece's outline.
  Burst(particlesCrack.Get(), emitPerUnitSize * parent.Length(), parent.SharedMesh());
  StartRoutine(DestroyAfter(selfDestroyAfter));
}

engine::Routine GlassRoadEffect::DestroyAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  engine::Object::Destroy(gameObject());
}

void MoveScript::Step(float deltaTime) {
  engine::Transform* t = transform();
  const float d = deltaTime * speed;
  // The object's own axes, in its parent's space.
  const float a = t->localAngle() * 0.017453292f;
  // The factor above turns degrees into radians. At 90 degrees x is (0, 1) and y is (-1, 0).
  const engine::Vector3 x(std::cos(a), std::sin(a), 0.0f), y(-std::sin(a), std::cos(a), 0.0f), z(0.0f, 0.0f, 1.0f);
  // The flags add up: X and Y together with a step of 1 move the object about 1.41 units
  // diagonally, not 1.
  if (ForwardX) t->SetLocalPosition(t->localPosition() + x * d);
  if (ForwardY) t->SetLocalPosition(t->localPosition() + y * d);
  if (ForwardZ) t->SetLocalPosition(t->localPosition() + z * d);
}

void MoveScript::Update() { Step(engine::Time::deltaTime()); }

void RotateScript::Step(float deltaTime) {
  // In the plane only turns about z show; x and y turns are kept out.
  const float d = deltaTime * speed;
  float turn = 0.0f;
  if (ForwardZ) turn += d;
  if (ReverseZ) turn -= d;
  // At speed 90, half a second with only ForwardZ set turns 45 degrees; a zero turn leaves the
  // transform unwritten.
  if (turn != 0.0f) transform()->SetLocalAngle(transform()->localAngle() + turn);
}

void RotateScript::Update() { Step(engine::Time::deltaTime()); }

}  // namespace flipride
