#pragma once

#include "engine/asset/Fields.h"
#include "engine/feedback/FeedbackStep.h"
#include "engine/object/Ref.h"

namespace engine {

class ParticleSystem;

enum class FeedbackParticlesMode { Play = 0, Stop = 1, Pause = 2, Emit = 3 };
ENGINE_ENUM_NAMES(FeedbackParticlesMode, Play, Stop, Pause, Emit)

// Works a bound particle system when played: plays it, stops it, pauses
// it, or emits `emitCount` particles at once. The system is often made at
// run time (an effect created from a template) and bound then by whoever
// made it. Stopping the step stops the system; resetting it also clears it.
class FeedbackParticles : public FeedbackStep {
 public:
  Ref<ParticleSystem> boundParticles;
  FeedbackParticlesMode mode = FeedbackParticlesMode::Play;
  int emitCount = 100;
  // Moves the system to the play's position first.
  bool moveToPosition = false;
  // Stops the system when the step is initialised (a system that plays on
  // its own when created waits for the first play).
  bool stopSystemOnInit = true;

  template <class V>
  void Fields(V& v) {
    FeedbackStep::Fields(v);
    v("boundParticles", boundParticles);
    v("mode", mode);
    v("emitCount", emitCount, FieldFlags::NonNegative);
    v("moveToPosition", moveToPosition);
    v("stopSystemOnInit", stopSystemOnInit);
  }

  std::string DefaultLabel() const override { return "Particles Play"; }

 protected:
  void Initialization() override;
  void CustomPlay(Vector3 position, float intensity) override;
  void CustomStop(Vector3 position, float intensity) override;
  void CustomReset() override;
};

}  // namespace engine
