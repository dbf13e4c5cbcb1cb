#pragma once

#include "engine/asset/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/render/CameraExtension.h"

namespace engine {

// The shape of one shake: the camera is thrown along the impulse's velocity
// by `amplitude` times its length at once, then swings back and forth at
// `frequency` while the swing dies away linearly over `duration` seconds of
// scaled time.
struct CameraImpulseDefinition {
  float amplitude = 0.3f;
  float frequency = 12.0f;
  float duration = 0.4f;

  template <class V>
  void Fields(V& v) {
    v("amplitude", amplitude);
    v("frequency", frequency);
    v("duration", duration);
  }
};

// The shakes under way, shared by every listening camera. Cleared with the
// engine.
class CameraImpulse {
 public:
  static void Raise(const CameraImpulseDefinition& definition, Vector2 velocity);
  // The summed displacement of every shake under way at the current scaled
  // time; shakes that have ended are dropped.
  static Vector2 Displacement();
  static int ActiveCount();
};

// Raises shakes of one configured shape (landings, hits).
class CameraImpulseSource : public Component {
 public:
  CameraImpulseDefinition definition;
  Vector2 defaultVelocity{0.0f, -1.0f};

  template <class V>
  void Fields(V& v) {
    v("definition", definition);
    v("defaultVelocity", defaultVelocity);
  }

  void GenerateImpulse() { CameraImpulse::Raise(definition, defaultVelocity); }
  void GenerateImpulse(Vector2 velocity) { CameraImpulse::Raise(definition, velocity); }
  void GenerateImpulse(float force) { CameraImpulse::Raise(definition, defaultVelocity * force); }
};

// Makes its virtual camera feel the shakes: adds their displacement, times
// `gain`, as a correction at the noise stage.
class CameraImpulseListener : public CameraExtension {
 public:
  float gain = 1.0f;

  template <class V>
  void Fields(V& v) {
    v("gain", gain);
  }

  void PostPipelineStageCallback(VirtualCamera& camera, CameraStage stage, CameraState& state,
                                 float deltaTime) override;
};

}  // namespace engine
