/*
 * Plays the bike's landing feedback and sets how its particles look. The base class holds what
 * both effects share: the check that the run is running and the feedback player. The wheel effect
 * recolours its particle systems before it plays, while the perfect landing swaps the system bound
 * to the player's first particle step.
 */
#include "gameplay/player/BasicLandingEffect.h"

#include "engine/asset/TypeRegistry.h"
#include "engine/feedback/FeedbackHaptic.h"
#include "engine/feedback/FeedbackParticles.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/run/RunState.h"
#include "gameplay/track/ElementColors.h"
#include "gameplay/track/RoadPiece.h"
#include "gameplay/worlds/ModeVisualSettings.h"

namespace flipride {

namespace {

// Only the first particle step counts; null when there is no player or no such step.
engine::FeedbackParticles* ParticleStep(engine::FeedbackPlayer* player) {
  if (!player) return nullptr;
  const auto steps = player->GetFeedbacksOfType<engine::FeedbackParticles>();
  return steps.empty() ? nullptr : steps.front();
}

}  // namespace

void LandingEffectBase::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void LandingEffectBase::DisableHaptic() {
  if (engine::FeedbackPlayer* player = feedback.Get()) {
    // Turns off every haptic step and leaves the others active, so the particles still play.
    for (engine::FeedbackHaptic* step : player->GetFeedbacksOfType<engine::FeedbackHaptic>()) step->active = false;
  }
}

bool LandingEffectBase::Running() const { return runState && runState->IsRunning(); }

void LandingEffectBase::PlayFeedback() {
  if (engine::FeedbackPlayer* player = feedback.Get()) player->PlayFeedbacks();
}

void BasicLandingEffect::Play(RoadPiece* piece) {
  ++playCount_;
  // Recorded before the guard, so a null piece or a landing outside a run also replaces the last
  // one.
  lastPiece_ = piece;
  if (!Running() || !piece) return;
  // Must come before SetVisuals, which picks the dynamic or static colours by this flag.
  isNonStaticPiece = piece->IsNonStaticPiece();
  SetVisuals(ModeVisualsOf(runState.Get()));
  ++played_;
  PlayFeedback();
}

void BasicLandingEffect::SetVisuals(const ModeVisualSettings* settings) {
  // Without settings the particles keep their present colours, and Play still goes on to the
  // feedback.
  if (!settings) return;
  const BasicLandingVisualSettings& c =
      (isNonStaticPiece ? settings->dynamicRoadVisuals : settings->staticRoadVisuals).basicLanding;
  SetStartColor(sparks.Get(), c.sparksStartColor);
  SetColorOverLifetime(sparks.Get(), c.sparksColorOverLifetime);
  SetStartColor(impact.Get(), c.impactStartColor);
  SetColorOverLifetime(impact.Get(), c.impactColorOverLifetime);
  SetStartColor(flash.Get(), c.flashStartColor);
  SetColorOverLifetime(flash.Get(), c.flashColorOverLifetime);
}

engine::ParticleSystem* PerfectLandingEffect::BoundParticles() const {
  const engine::FeedbackParticles* step = ParticleStep(feedback.Get());
  return step ? step->boundParticles.Get() : nullptr;
}

void PerfectLandingEffect::SetEffect(const engine::GameObject* particleTemplate) {
  engine::FeedbackParticles* step = ParticleStep(feedback.Get());
  // Tested before anything is destroyed, so a missing step or template leaves the present
  // particles in place.
  if (!step || !particleTemplate) return;
  if (engine::ParticleSystem* old = step->boundParticles.Get()) engine::Object::Destroy(old->gameObject());
  engine::GameObject* made = engine::Instantiate(*particleTemplate, transform());
  // Rebinds the step to the new copy, so PlayFeedback and PlayLandingParticle both use it. The
  // search passes true to include inactive objects.
  step->boundParticles = made->GetComponentInChildren<engine::ParticleSystem>(true);
}

void PerfectLandingEffect::Play() {
  // Counts calls, including those made while no run is running.
  ++playCount_;
  if (Running()) PlayFeedback();
}

void PerfectLandingEffect::PlayLandingParticle() {
  if (engine::ParticleSystem* ps = BoundParticles()) ps->Play(true);
}

}  // namespace flipride
