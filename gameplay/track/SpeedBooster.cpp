/*
 * Passes its boost values to the PlayerMovement that owns a collider it is handed, and colours its
 * particle systems from the mode's visuals, at start and again on each SetVisuals call.
 */
#include "gameplay/track/SpeedBooster.h"

#include "engine/asset/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/player/PlayerMovement.h"
#include "gameplay/track/ElementColors.h"
#include "gameplay/worlds/ModeVisualSettings.h"

namespace flipride {

void SpeedBooster::RemapReferences(const engine::CloneContext& context) { engine::TypeRegistry::Remap(*this, context); }

void SpeedBooster::Start() { SetVisuals(CurrentModeVisuals()); }

void SpeedBooster::SetVisuals(const ModeVisualSettings* s) {
  if (s == nullptr) return;
  SetColorOverLifetime(particles.Get(), s->boosterColorOverLifetime);
  SetColorOverLifetime(glowParticles.Get(), s->boosterGlowColorOverLifetime);
  SetStartColor(sparksParticles.Get(), s->boosterSparksStartColor);
  SetColorOverLifetime(sparksParticles.Get(), s->boosterSparksColorOverLifetime);
}

void SpeedBooster::HandleInteraction(engine::Collider2D& other) {
  // The collider may sit on a child of the bike, so the search climbs the parents; without a
  // PlayerMovement nothing happens.
  if (auto* movement = other.GetComponentInParent<PlayerMovement>()) {
    movement->TriggerSpeedBoost(acceleration, topSpeed, duration);
  }
}

}  // namespace flipride
