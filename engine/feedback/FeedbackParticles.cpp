/*
 * Maps feedback calls onto a bound particle system: a play runs the chosen mode, while stop and
 * reset act whatever the mode. With nothing bound, the calls do nothing.
 */
#include "engine/feedback/FeedbackParticles.h"

#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

void FeedbackParticles::Initialization() {
  if (ParticleSystem* system = boundParticles.Get(); system != nullptr && stopSystemOnInit) system->Stop();
}

void FeedbackParticles::CustomPlay(Vector3 position, float /*intensity*/) {
  ParticleSystem* system = boundParticles.Get();
  if (system == nullptr) return;
  // The move comes first, so that Play and Emit find the system already in place.
  if (moveToPosition) system->transform()->SetPosition(position);
  switch (mode) {
    case FeedbackParticlesMode::Play:
      system->Play();
      break;
    case FeedbackParticlesMode::Stop:
      system->Stop();
      break;
    case FeedbackParticlesMode::Pause:
      system->Pause();
      break;
    case FeedbackParticlesMode::Emit:
      system->Emit(emitCount);
      break;
  }
}

void FeedbackParticles::CustomStop(Vector3 /*position*/, float /*intensity*/) {
  if (ParticleSystem* system = boundParticles.Get()) system->Stop();
}

void FeedbackParticles::CustomReset() {
  // Unlike CustomStop, this asks for the existing particles to be cleared as well.
  if (ParticleSystem* system = boundParticles.Get()) system->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
}

}  // namespace engine
