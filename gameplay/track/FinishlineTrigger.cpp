/*
 * Colours the finish line from the current mode's visuals on Start and ends the run when the
 * trigger is touched. Both components can also be recoloured later through SetVisuals, where null
 * settings leave the present look alone. They share one helper for the sparks, which keeps the two
 * effects alike.
 */
#include "gameplay/track/FinishlineTrigger.h"

#include "engine/asset/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "gameplay/player/PlayerAudio.h"
#include "gameplay/run/RunState.h"
#include "gameplay/track/ElementColors.h"
#include "gameplay/worlds/ModeVisualSettings.h"

namespace flipride {

namespace {

void ColorSparks(engine::ParticleSystem* sparks, const ModeVisualSettings& s) {
  SetColorOverLifetime(sparks, s.finishLineSparksColorOverLifetime);
  SetRendererColors(sparks, 0, {{"_EmissionColor", s.finishLineSparkEmission}});
}

}  // namespace

void FinishlineTrigger::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void FinishlineTrigger::Start() { SetVisuals(CurrentModeVisuals()); }

void FinishlineTrigger::SetVisuals(const ModeVisualSettings* s) {
  if (s == nullptr) return;
  engine::ShapeRenderer* g = glow.Get();
  // The glow colours are optional in the settings; one that is absent leaves the authored value in
  // place.
  if (g && s->finishLineGlowColor) g->SetColor(*s->finishLineGlowColor);
  engine::FeedbackSpriteColor* tween = glowAnimation.Get();
  if (tween && s->finishLineGlowColorAnimation) tween->toColor = *s->finishLineGlowColorAnimation;
  SetRendererColors(mesh.Get(), 0, {{"ColorOverlay", s->finishLineColor}});
  ColorSparks(sparks.Get(), *s);
}

void FinishlineTrigger::HandleInteraction(engine::Collider2D& /*other*/) {
  RunState* run = RunStateOrShared(runState.Get());
  // Touching the line when no run is in progress does nothing, neither sound nor result.
  if (run == nullptr || !run->IsRunning()) return;
  PlayerAudio::Play(AudioSampleID::UI_LevelComplete);
  // Victory is reported with DeathReason::None, since the run ends without a death.
  run->Finish(DeathReason::None, EndState::Victory);
}

void FinishlineEffect::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void FinishlineEffect::Start() { SetVisuals(CurrentModeVisuals()); }

void FinishlineEffect::SetVisuals(const ModeVisualSettings* s) {
  if (s != nullptr) ColorSparks(sparks.Get(), *s);
}

}  // namespace flipride
