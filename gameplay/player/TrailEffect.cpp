/*
 * Plays or stops a trail's particle systems as a group, and colours a jump pad's effect from the
 * current mode's settings. The trail works on a stored list that GrabReferences can rebuild, while
 * the jump pad sets its colours once, in Awake.
 */
#include "gameplay/player/TrailEffect.h"

#include "engine/asset/TypeRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/run/RunState.h"
#include "gameplay/track/ElementColors.h"
#include "gameplay/worlds/ModeVisualSettings.h"

namespace flipride {

void TrailEffect::RemapReferences(const engine::CloneContext& context) { engine::TypeRegistry::Remap(*this, context); }

void TrailEffect::SetPreviewParticles(bool status) {
  for (const auto& ps : particleSystems) {
    if (!ps) continue;
    if (status) {
      ps->Play();
    } else {
      ps->Stop();
    }
  }
}

void TrailEffect::GrabReferences() {
  // Cleared first so that calling this again does not list a system twice.
  particleSystems.clear();
  for (engine::ParticleSystem* ps : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
    particleSystems.emplace_back(ps);
}

void JumpPadEffect::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void JumpPadEffect::Awake() {
  const ModeVisualSettings* s = ModeVisualsOf(runState.Get());
  // Without settings the particle systems keep the colours they were made with.
  if (!s) return;
  SetColorOverLifetime(flash.Get(), s->jumpPadEffectFlashColorOverLifetime);
  SetColorOverLifetime(lines.Get(), s->jumpPadEffectLinesColorOverLifetime);
  // The trail colour is written straight through the pointer, so an unset system has to be skipped
  // here.
  if (engine::ParticleSystem* l = lines.Get()) {
    l->trails.colorOverLifetime = ToMinMaxGradient(s->jumpPadEffectLinesTrailsColorOverLifetime);
  }
  SetColorOverLifetime(linesSmall.Get(), s->jumpPadEffectLinesSmallColorOverLifetime);
  if (engine::ParticleSystem* l = linesSmall.Get()) {
    l->trails.colorOverLifetime = ToMinMaxGradient(s->jumpPadEffectLinesSmallTrailsColorOverLifetime);
  }
  SetStartColor(sparks.Get(), s->jumpPadEffectSparksStartColor);
  SetColorOverLifetime(sparks.Get(), s->jumpPadEffectSparksColorOverLifetime);
}

}  // namespace flipride
