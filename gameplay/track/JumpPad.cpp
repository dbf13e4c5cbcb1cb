/*
 * Turns a contact that passed the base class's layer and cooldown checks into a launch of the
 * bike, and colours the pad from the current mode's settings at Start. The push has the same
 * strength for every bike, while the spin is scaled by the speed the bike brings in.
 */
#include "gameplay/track/JumpPad.h"

#include <algorithm>

#include "engine/asset/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "gameplay/player/PlayerMovement.h"
#include "gameplay/track/ElementColors.h"
#include "gameplay/worlds/ModeVisualSettings.h"

namespace flipride {

namespace {
constexpr float kZeroDirection = 0.00001f;
}

void JumpPad::RemapReferences(const engine::CloneContext& context) { engine::TypeRegistry::Remap(*this, context); }

void JumpPad::Start() { SetVisuals(CurrentModeVisuals()); }

void JumpPad::SetVisuals(const ModeVisualSettings* s) {
  if (s == nullptr) return;
  SetColorOverLifetime(glowParticles.Get(), s->jumpPadGlowColorOverLifetime);
  SetColorOverLifetime(sparksParticles.Get(), s->jumpPadSparksColorOverLifetime);
  SetRendererColors(buttonRenderer.Get(), 0,
                    {{"_BaseColor", s->jumpPadButtonColor}, {"_EmissionColor", s->jumpPadButtonEmission}});
  const RoadVisualSettings& ramp = s->staticRoadVisuals;
  SetRendererColors(rampRenderer.Get(), 0,
                    {{"_PrimaryColor", ramp.primaryColor},
                     {"_PrimaryEmission", ramp.primaryEmission},
                     {"_SecondaryColor", ramp.secondaryColor},
                     {"_SecondaryEmission", ramp.secondaryEmission}});
}

engine::Vector2 JumpPad::Direction() const {
  // Tested before normalising, so an almost zero vector gives no push; the launch is still
  // triggered, with only the spin left.
  return forceDirection.magnitude() <= kZeroDirection ? engine::Vector2{0.0f, 0.0f} : forceDirection.normalized();
}

// A pad asking for no speed gives the whole spin to any bike.
float JumpPad::SpinShare(float speed) const {
  if (maxPlayerSpeed <= 0.0f) return 1.0f;
  // With a maximum of 10, speed 4 gives 0.4 of the spin and speed 25 is capped at 1.
  return std::clamp(speed / maxPlayerSpeed, 0.0f, 1.0f);
}

void JumpPad::HandleInteraction(engine::Collider2D& other) {
  auto* movement = other.GetComponentInParent<PlayerMovement>();
  // Contacts without a PlayerMovement above them do nothing here, but the base class has already
  // started the cooldown.
  if (movement == nullptr) return;
  const float share = SpinShare(movement->CurrentVelocity().magnitude());
  movement->TriggerLaunch(Direction() * forceStrength, torqueStrength * share);
}

}  // namespace flipride
