/*
 * Trigger callbacks only record a wish to switch; Update() carries it out once the cooldown has
 * run, through Activate() or Deactivate(), which change the camera's priority and the global blend
 * override. The two request flags exclude each other, since setting one clears the other. A spawn
 * of the player drops both requests and may switch the camera off directly, without waiting for
 * the cooldown.
 */
#include "gameplay/camera/CameraOverrideVolume.h"

#include "engine/asset/TypeRegistry.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/CameraBrain.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/run/RunState.h"

namespace flipride {

namespace {

engine::CameraBlendDefinition Blend(engine::CameraBlendStyle style, float duration,
                                    const engine::AnimationCurve& curve) {
  engine::CameraBlendDefinition blend{style, duration};
  blend.customCurve = curve;
  return blend;
}

}  // namespace

void CameraOverrideVolume::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void CameraOverrideVolume::Awake() {
  // Runs before initialized_ is set, so the guard in Deactivate() lets it through and the camera
  // starts at its inactive priority. It also zeroes the timer, so the first activation waits out
  // the cooldown too.
  Deactivate();
  if (RunState* run = runState.Get()) {
    run->playerSpawned.AddListener({this, &CameraOverrideVolume::OnPlayerSpawned});
    subscribed_ = true;
  }
  initialized_ = true;
}

void CameraOverrideVolume::OnDestroy() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (RunState* run = runState.Get()) run->playerSpawned.RemoveListener({this, &CameraOverrideVolume::OnPlayerSpawned});
}

void CameraOverrideVolume::RequestActivation() {
  activationRequested_ = true;
  deactivationRequested_ = false;
}

void CameraOverrideVolume::RequestDeactivation() {
  deactivationRequested_ = true;
  activationRequested_ = false;
}

bool CameraOverrideVolume::Counts(const engine::Collider2D& other) const {
  const engine::GameObject* go = other.gameObject();
  // The mask holds one bit per layer: the default 8 has just bit 3 set, so layer 3 counts and
  // layer 8 does not.
  return go && (triggerLayer & (1 << go->layer())) != 0;
}

void CameraOverrideVolume::OnTriggerEnter2D(engine::Collider2D& other) {
  if (Counts(other)) RequestActivation();
}

void CameraOverrideVolume::OnTriggerExit2D(engine::Collider2D& other) {
  if (!Counts(other)) return;
  const RunState* run = runState.Get();
  const PlayerState* player = run ? run->PlayerState() : nullptr;
  // A defeated bike leaving the zone files no request; OnPlayerSpawned() switches the camera off
  // later.
  if (deactivateOnRespawnInsteadOfDeath && player && player->IsDefeated()) return;
  RequestDeactivation();
}

void CameraOverrideVolume::Update() {
  timeSinceLastActiveStateChange_ += engine::Time::deltaTime();
  if (timeSinceLastActiveStateChange_ < activationCooldown) return;
  if (activationRequested_) Activate();
  if (deactivationRequested_) Deactivate();
}

void CameraOverrideVolume::Activate() {
  engine::VirtualCamera* camera = targetVirtualCamera.Get();
  // With no camera the request stays set, so Update() tries again on later frames.
  if ((isActive_ && initialized_) || !camera) return;
  activationRequested_ = false;
  isActive_ = true;
  timeSinceLastActiveStateChange_ = 0.0f;
  // Installed before the priority changes, so the switch it causes finds this blend.
  engine::CameraBrain::SetBlendOverride(
      engine::CameraBrain::AlwaysBlend(Blend(blendStyleIn, blendInDuration, customBlendCurveIn)));
  camera->SetPriority(activePriority);
}

void CameraOverrideVolume::Deactivate() {
  if (!isActive_ && initialized_) return;
  isActive_ = false;
  deactivationRequested_ = false;
  timeSinceLastActiveStateChange_ = 0.0f;
  engine::VirtualCamera* camera = targetVirtualCamera.Get();
  if (!camera) return;
  if (useSeparateBlendOut) {
    engine::CameraBrain::SetBlendOverride(
        engine::CameraBrain::AlwaysBlend(Blend(blendStyleOut, blendOutDuration, customBlendCurveOut)));
  }
  camera->SetPriority(inactivePriority);
}

void CameraOverrideVolume::OnPlayerSpawned(Player*) {
  activationRequested_ = false;
  deactivationRequested_ = false;
  if (deactivateOnRespawnInsteadOfDeath) Deactivate();
}

}  // namespace flipride
