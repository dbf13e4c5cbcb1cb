#pragma once

#include <vector>

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "gameplay/track/RoadPieceEffects.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace flipride {

class ModeVisualSettings;
class RoadPiece;
class RunState;

// The glow and crackle along a magnetic piece: both rates grow with the
// piece's length, the glow takes the current mode's magnetic colour.
class MagneticRoadEffect : public engine::Component, public IMagneticRoadEffect {
 public:
  engine::Ref<RunState> runState;
  engine::Ref<engine::ParticleSystem> particlesGlow;
  float emitGlowPerUnitSize = 5.0f;
  engine::Ref<engine::ParticleSystem> particlesElectricity;
  float emitElectricPerUnitSize = 1.0f;

  void Setup(RoadPiece& parent);
  void SetupForPiece(RoadPiece& piece) override { Setup(piece); }
  void RemapReferences(const engine::CloneContext& context) override;
  const ModeVisualSettings* Settings() const;

  template <class V>
  void Fields(V& v) {
    v("runState", runState);
    v("particlesGlow", particlesGlow);
    v("emitGlowPerUnitSize", emitGlowPerUnitSize, engine::FieldFlags::NonNegative);
    v("particlesElectricity", particlesElectricity);
    v("emitElectricPerUnitSize", emitElectricPerUnitSize, engine::FieldFlags::NonNegative);
  }
};

// How a break shakes the camera.
struct CameraShakeProperties {
  float duration = 0.3f;
  float amplitude = 0.3f;
  float frequency = 14.0f;
  float amplitudeX = 0.0f;
  float amplitudeY = 1.0f;
  float amplitudeZ = 0.0f;

  template <class V>
  void Fields(V& v) {
    v("duration", duration, engine::FieldFlags::NonNegative);
    v("amplitude", amplitude);
    v("frequency", frequency, engine::FieldFlags::NonNegative);
    v("amplitudeX", amplitudeX);
    v("amplitudeY", amplitudeY);
    v("amplitudeZ", amplitudeZ);
  }
};

// A piece of glass bursting into shards: a burst and a rate that grow with
// its length, systems that spray from the piece's shape, an optional camera
// shake, and the effect gone `selfDestroyAfter` seconds of game time later.
class GlassRoadShatterEffect : public engine::Component, public IGlassShatterEffect {
 public:
  bool triggerCamShake = false;
  CameraShakeProperties breakCamShakeProperties;
  engine::Ref<engine::ParticleSystem> particlesCrack;
  std::vector<engine::Ref<engine::ParticleSystem>> roadShapeTargets;
  float emitPerUnitSize = 5.0f;
  float selfDestroyAfter = 2.0f;

  void Setup(engine::Renderer* meshRenderer, float length) override;
  void RemapReferences(const engine::CloneContext& context) override;

  template <class V>
  void Fields(V& v) {
    v("triggerCamShake", triggerCamShake);
    v("breakCamShakeProperties", breakCamShakeProperties);
    v("particlesCrack", particlesCrack);
    v("roadShapeTargets", roadShapeTargets);
    v("emitPerUnitSize", emitPerUnitSize, engine::FieldFlags::NonNegative);
    v("selfDestroyAfter", selfDestroyAfter, engine::FieldFlags::NonNegative);
  }

 private:
  engine::Routine DestroyAfter(float seconds);
};

// A crack on a glass piece (no track code uses it).
class GlassRoadEffect : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> particlesCrack;
  float emitPerUnitSize = 5.0f;
  float selfDestroyAfter = 2.0f;

  void Setup(RoadPiece& parent);
  void RemapReferences(const engine::CloneContext& context) override;

  template <class V>
  void Fields(V& v) {
    v("particlesCrack", particlesCrack);
    v("emitPerUnitSize", emitPerUnitSize, engine::FieldFlags::NonNegative);
    v("selfDestroyAfter", selfDestroyAfter, engine::FieldFlags::NonNegative);
  }

 private:
  engine::Routine DestroyAfter(float seconds);
};

// Moves its object along its own axes at `speed` units per second.
class MoveScript : public engine::Component {
 public:
  float speed = 0.0f;
  bool ForwardX = false, ForwardY = false, ForwardZ = false;

  void Update() override;
  void Step(float deltaTime);

  template <class V>
  void Fields(V& v) {
    v("speed", speed);
    v("ForwardX", ForwardX);
    v("ForwardY", ForwardY);
    v("ForwardZ", ForwardZ);
  }
};

// Spins its object about its own axes at `speed` degrees per second; a
// reverse flag turns the other way, so both on one axis cancel.
class RotateScript : public engine::Component {
 public:
  float speed = 0.0f;
  bool ForwardX = false, ForwardY = false, ForwardZ = false;
  bool ReverseX = false, ReverseY = false, ReverseZ = false;

  void Update() override;
  void Step(float deltaTime);

  template <class V>
  void Fields(V& v) {
    v("speed", speed);
    v("ForwardX", ForwardX);
    v("ForwardY", ForwardY);
    v("ForwardZ", ForwardZ);
    v("ReverseX", ReverseX);
    v("ReverseY", ReverseY);
    v("ReverseZ", ReverseZ);
  }
};

}  // namespace flipride
