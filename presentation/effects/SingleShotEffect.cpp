/*
 * A feedback step hands its request to the shared controller, which queues it on the effect with
 * the matching id; the particle is emitted when that effect updates.
 */
#include "presentation/effects/SingleShotEffect.h"

#include "engine/object/Transform.h"

namespace flipride {

void SingleShotEffect::HandleBurst(const SingleShotData& data) {
  engine::ParticleSystem* ps = control.Get();
  if (!ps) return;
  ps->transform()->SetPosition(data.position);
  ps->main.startSizeMultiplier = data.scale;
  ps->Emit(1);
}

void EffectController::Fire(EffectID id, const SingleShotData& data) {
  for (const auto& effect : effects) {
    if (effect && effect->id == id) {
      effect->Queue(data);
      return;
    }
  }
}

void FeedbackEffect::Initialization() {
  engine::FeedbackStep::Initialization();
  // Flag and reference are static, so the first step to initialise does the lookup for the others
  // too, until ForgetController.
  if (init) return;
  init = true;
  controller = EffectController::Instance();
}

void FeedbackEffect::CustomPlay(engine::Vector3 position, float /*intensity*/) {
  if (!active) return;
  if (EffectController* c = controller.Get()) c->Fire(id, SingleShotData{position + offset, scale});
}

}  // namespace flipride
