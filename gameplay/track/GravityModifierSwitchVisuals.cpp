/*
 * Paints a switch's renderers and particle effects from a mode's colour set, and plays the
 * feedbacks that show it on or off. Colour and state are handled separately: SetVisuals plays no
 * feedback, and the two state methods set no colour.
 */
#include "gameplay/track/GravityModifierSwitchVisuals.h"

#include "engine/asset/TypeRegistry.h"
#include "engine/feedback/FeedbackQueue.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "gameplay/track/ElementColors.h"
#include "gameplay/worlds/ModeVisualSettings.h"

namespace flipride {

void GravityModifierSwitchVisuals::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void GravityModifierSwitchVisuals::SetVisuals(const ModeVisualSettings* s) {
  // Without a colour set the look keeps the colours it already has.
  if (s == nullptr) return;
  SetRendererColors(buttonRenderer.Get(), 0,
                    {{kPrimaryColor, s->gravitySwitchColorsBase},
                     {kPrimaryEmission, s->gravitySwitchColorsBaseEmission},
                     {kSecondaryColor, s->gravitySwitchColorSide},
                     {kSecondaryEmission, s->gravitySwitchColorSideEmission}});
  SetColorOverLifetime(effectFlash.Get(), s->gravitySwitchEffectFlashColorOverLifetime);
  SetColorOverLifetime(effectLines.Get(), s->gravitySwitchEffectLinesColorOverLifetime);
  // The trails have a gradient of their own beside that of the particles, and it is written
  // directly here, so the effect is checked for null first. The small lines below follow the same
  // pattern.
  if (engine::ParticleSystem* lines = effectLines.Get()) {
    lines->trails.colorOverLifetime = ToMinMaxGradient(s->gravitySwitchEffectLinesTrailsColorOverLifetime);
  }
  SetColorOverLifetime(effectLinesSmall.Get(), s->gravitySwitchEffectLinesSmallColorOverLifetime);
  if (engine::ParticleSystem* lines = effectLinesSmall.Get()) {
    lines->trails.colorOverLifetime = ToMinMaxGradient(s->gravitySwitchEffectLinesSmallTrailsColorOverLifetime);
  }
  SetStartColor(effectSparks.Get(), s->gravitySwitchEffectSparksStartColor);
  SetColorOverLifetime(effectSparks.Get(), s->gravitySwitchEffectSparksColorOverLifetime);
  SetColorOverLifetime(toggleSparks.Get(), s->gravitySwitchToggleSparksColorOverLifetime);
  SetColorOverLifetime(toggleGlow.Get(), s->gravitySwitchToggleGlowColorOverLifetime);
  for (const engine::Ref<engine::Renderer>& light : directionalLightsRenderers) {
    SetRendererColors(light.Get(), 0, {{kColorOverlay, s->gravitySwitchDirectionalOverlayColor}});
  }
  SetColorOverLifetime(directionalGlow.Get(), s->gravitySwitchDirectionalGlowColorOverLifetime);
}

void GravityModifierSwitchVisuals::SetState(bool on) {
  // Both directions are stopped, whichever pose is wanted, because a running animation could
  // overwrite the pose. That is why this comes before the pose is played.
  for (const engine::Ref<engine::FeedbackPlayer>& animation : {animateOn, animateOff}) {
    if (animation && animation->IsPlaying()) animation->StopFeedbacks();
  }
  if (engine::FeedbackPlayer* pose = (on ? setOn : setOff).Get()) pose->PlayFeedbacks();
}

void GravityModifierSwitchVisuals::AnimateState(bool on) {
  // `on` chooses the animation by the state to be reached, not the one being left; if that
  // reference is empty, nothing is queued.
  if (engine::FeedbackPlayer* animation = (on ? animateOn : animateOff).Get()) engine::FeedbackQueue::Add(animation);
}

}  // namespace flipride
