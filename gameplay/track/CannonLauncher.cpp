/*
 * Runs a cannon that takes in the bike on contact and shoots it out, and colours the cannon and
 * its particles from the mode's visual settings. HandleInteraction finds the bike and starts
 * ActivationRoutine, which holds the bike through the barrel animation, fires on a later physics
 * step and then waits out the cooldown. isOnCooldown links the two and keeps further contacts out
 * for that whole time.
 */
#include "gameplay/track/CannonLauncher.h"

#include "engine/asset/TypeRegistry.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/track/ElementColors.h"
#include "gameplay/track/RoadPiece.h"
#include "gameplay/worlds/ModeVisualSettings.h"

namespace flipride {

namespace {

engine::GameObject* MakeUnder(const engine::Ref<engine::GameObject>& original, engine::Transform* socket) {
  return original ? engine::Instantiate(*original, socket) : nullptr;
}

}  // namespace

void CannonLauncher::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void CannonLauncher::Start() {
  SetVisuals(CurrentModeVisuals());
  // Without a socket the effect hangs on the cannon itself; without a template there is no effect.
  glow_ = MakeUnder(glowParticleTemplate, glowParticleSocket ? glowParticleSocket.Get() : transform());
  fire_ = MakeUnder(fireParticleTemplate, fireParticleSocket ? fireParticleSocket.Get() : transform());
  engine::FeedbackParticles* fireStep = particlesFeedback.Get();
  // Binds the feedback step to the particles of the instance just created, so it has to follow the
  // creation of fire_.
  if (fireStep != nullptr && fire_)
    fireStep->boundParticles = fire_->GetComponentInChildren<engine::ParticleSystem>(true);
}

engine::FeedbackPlayer* CannonLauncher::BarrelAnimation() const {
  const RoadPiece* barrel = roadPiece.Get();
  return barrel != nullptr ? barrel->AnimationFeedback() : nullptr;
}

void CannonLauncher::SetVisuals(const ModeVisualSettings* s) {
  if (s == nullptr) return;
  for (const engine::Ref<engine::Renderer>& r : renderers) {
    SetRendererColors(r.Get(), 0, {{"_GlowColor", s->cannonGlowColor}});
    SetRendererColors(r.Get(), 1, {{"_BaseColor", s->cannonBaseColor}, {"_EmissionColor", s->cannonEmissionColor}});
  }
}

void CannonLauncher::HandleInteraction(engine::Collider2D& other) {
  if (isOnCooldown) return;
  Player* bike = playerState ? playerState->GetPlayer() : other.GetComponentInParent<Player>();
  if (bike == nullptr) return;
  StartRoutine(ActivationRoutine(bike));
}

engine::Routine CannonLauncher::ActivationRoutine(Player* loaded) {
  // Set at loading and not at the shot, so contacts made while the bike sits in the barrel can't
  // start a second routine.
  isOnCooldown = true;
  // The routine outlives this frame and the player may not, so the Ref is tested again before the
  // launch.
  const engine::Ref<Player> bike(loaded);
  loaded->EnableCannonState(transform());
  if (engine::FeedbackPlayer* animation = BarrelAnimation()) {
    // The barrel turns, then settles; a barrel that goes away stops neither wait.
    const engine::Ref<engine::FeedbackPlayer> aim(animation);
    // Waits for the animation to begin first: a wait for its end alone would pass at once if it
    // were not playing yet.
    engine::WaitUntil turning{[aim] { return !aim || aim->IsPlaying(); }};
    co_await turning;
    engine::WaitWhile settling{[aim] { return aim && aim->IsPlaying(); }};
    co_await settling;
  }
  const float force = launchForce * kLaunchForceFactor;
  // Loaded from a contact, the routine runs inside the physics step whose
  // end resumes step waits: the firing step is the first one after it.
  const double loadedStep = engine::Time::fixedTimeAsDouble();
  // With a step of 0.02 s and loadedStep 3.00, a resume at 3.00 waits once more and the one at
  // 3.02 fires.
  do {
    co_await engine::WaitForFixedUpdate{};
  } while (engine::Time::fixedTimeAsDouble() == loadedStep);
  if (bike) bike->DisableCannonState(force);
  // Plays even when the bike is gone, and the cooldown still runs to its end, so the cannon
  // becomes usable again.
  if (engine::FeedbackPlayer* launch = launchFeedbacks.Get()) launch->PlayFeedbacks();
  co_await engine::WaitForSeconds{enterCooldownAfterLaunch};
  isOnCooldown = false;
}

void SetCannonColorOverLifetime::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void SetCannonColorOverLifetime::Awake() { SetVisuals(CurrentModeVisuals()); }

void SetCannonColorOverLifetime::SetVisuals(const ModeVisualSettings* s) {
  if (s == nullptr) return;
  // Any value other than CannonColor selects the spark gradient.
  const ParticleColorGradient& colors =
      color == ColorToUse::CannonColor ? s->cannonParticleColorOverLifetime : s->cannonSparkParticleColorOverLifetime;
  for (const engine::Ref<engine::ParticleSystem>& p : particlesToColor) SetColorOverLifetime(p.Get(), colors);
}

}  // namespace flipride
