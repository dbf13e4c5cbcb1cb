/*
 * Turns touch input and ground contact into forces, torques and sounds for the bike. Each physics
 * step picks one of launch, ground or air movement, then adds the speed boost and applies the
 * tutorial freeze. The Trigger methods only store a request, which a later physics step applies.
 * OnUpdate ends an expired boost's feedback and starts the sound fades. Run events reset the
 * first-acceleration flag and silence the engine sound, so the listeners added in Awake have to be
 * removed in OnDestroy.
 */
#include "gameplay/player/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/asset/TypeRegistry.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "gameplay/player/BikeParts.h"
#include "gameplay/player/GroundData.h"
#include "gameplay/player/IFirstRunTutorialSteps.h"
#include "gameplay/player/PlayerAudio.h"
#include "gameplay/player/PlayerMagnetismChecker.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/Port.h"

namespace flipride {
namespace {

constexpr float kSoundFadeTime = 0.2f;
// Compared with a force already scaled by the step time, so changing the physics step length also
// shifts when the engine sound starts.
constexpr float kEngineSoundMinForce = 1.0f;

}  // namespace

bool PlayerMovement::didFirstAccelerate = false;

PlayerMovement::PlayerMovement() = default;
PlayerMovement::~PlayerMovement() = default;

void PlayerMovement::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void PlayerMovement::Awake() {
  // Torque spins a free body around its centre of mass, so moving that to the pivot makes flips
  // turn around the pivot. The local position is used as a point in the body's own space.
  if (rb && flipPivot) {
    const engine::Vector3 local = flipPivot->localPosition();
    rb->SetCenterOfMass(engine::Vector2(local.x, local.y));
  }
  if (RunState* run = runState.Get()) {
    run->playerDied.AddListener({this, &PlayerMovement::OnPlayerDied});
    run->runStarted.AddListener({this, &PlayerMovement::OnRunStarted});
    run->runFinished.AddListener({this, &PlayerMovement::OnRunFinished});
    // Records that the listeners were really added, so OnDestroy removes them only in that case.
    subscribed_ = true;
  }
}

void PlayerMovement::OnDestroy() {
  if (subscribed_) {
    if (RunState* run = runState.Get()) {
      run->playerDied.RemoveListener({this, &PlayerMovement::OnPlayerDied});
      run->runStarted.RemoveListener({this, &PlayerMovement::OnRunStarted});
      run->runFinished.RemoveListener({this, &PlayerMovement::OnRunFinished});
    }
    subscribed_ = false;
  }
  StopAccelerationSoundNow();
}

void PlayerMovement::OnRunStarted() { didFirstAccelerate = false; }
void PlayerMovement::OnRunFinished() { StopAccelerationSoundNow(); }
// Death lets the engine sound fade out, while a finished run cuts it at once.
void PlayerMovement::OnPlayerDied() { StartAccelerationFade(); }

bool PlayerMovement::Touching() const { return state && state->IsTouching(); }

engine::Vector2 PlayerMovement::CurrentVelocity() const { return rb ? rb->velocity() : engine::Vector2{}; }

// Positive values press the bike down, because WheelForce subtracts the result along the bike's up
// direction. The negative value for a stuck bike therefore pushes it up. Otherwise the force grows
// with speed: at 5 with a full-force speed of 10, half of groundedDownForce is returned.
float PlayerMovement::VerticalForce() const {
  if (stuck_) return -stuckUpForce;
  const float speed = CurrentVelocity().magnitude();
  // A non-positive speed for full downforce would divide by zero: full force at once.
  const float t = maxDownforceSpeed > 0.0f ? std::clamp(speed / maxDownforceSpeed, 0.0f, 1.0f) : 1.0f;
  return groundedDownForce * t;
}

// An expiry of 0 means no boost. The comparison with the clock makes this false as soon as the
// time has passed, even before OnUpdate clears the field.
bool PlayerMovement::SpeedBoostActive() const {
  return speedBoostExpireTime != 0.0f && engine::Time::fixedTime() <= speedBoostExpireTime;
}

bool PlayerMovement::IsPlayingAccelerationSound() const {
  return accelerationSound != nullptr || accelerationSoundFadeout.IsRunning();
}

// The impulse waits for the next physics step that gets past the defeated and body checks. A
// second call before then replaces the first.
void PlayerMovement::TriggerLaunch(engine::Vector2 force, float torque) {
  if (engine::FeedbackPlayer* f = jumpPadFeedback.Get()) f->PlayFeedbacks(transform()->position());
  _launchForce = force;
  _launchTorque = torque;
  _launch = true;
}

// A new boost replaces a running one, including its end time, rather than adding to it.
void PlayerMovement::TriggerSpeedBoost(float accel, float topSpeed, float duration) {
  speedBoostAcceleration = accel;
  speedBoostTopSpeed = topSpeed;
  speedBoostExpireTime = engine::Time::fixedTime() + duration;
  if (engine::FeedbackPlayer* f = speedBoostFeedback.Get()) f->PlayFeedbacks(transform()->position());
  // A boost picked up without full ground contact doesn't push yet. UpdateBoostDirection sets this
  // flag once both wheels are down, and it then stays set if the bike takes off again.
  speedBoostGrounded = state && state->IsFullyGrounded();
}

void PlayerMovement::OnPhysicsStep() {
  if (state && state->IsDefeated()) return;
  if (!rb) return;
  // The helpers below read this stored step time and use rb without a check, so they depend on
  // being reached through this method.
  fixedDeltaTime = engine::Time::fixedDeltaTime();

  UpdateBoostDirection();

  const bool grounded = state && state->IsGrounded();
  // A launch takes the place of ground or air movement for one step, so no wheel downforce works
  // against the impulse.
  if (_launch) {
    LaunchStep();
  } else if (grounded) {
    rb->SetDrag(groundedLinearDrag);
    rb->SetAngularDrag(groundedAngularDrag);
    GroundMovement();
    // The flip delay counts from the last grounded step, so each take-off starts it again from
    // zero.
    _flipDelayCounter = 0.0f;
  } else {
    rb->SetDrag(airLinearDrag);
    rb->SetAngularDrag(airAngularDrag);
    AirMovement();
  }

  SpeedBoostPush();
  TutorialFreeze();
}

// With both wheels down, the ground direction closer to the bike's own right axis wins: at 10
// degrees in front and 30 behind, the front is used, and a tie goes to the back. If neither branch
// applies, the last direction is kept.
void PlayerMovement::UpdateBoostDirection() {
  if (!state) return;
  const GroundData front = state->FrontGroundData();
  const GroundData back = state->BackGroundData();
  const engine::Vector2 right(transform()->right());
  if (front.grounded && back.grounded) {
    speedBoostGrounded = true;
    const float frontAngle = engine::Vector2::Angle(front.forward, right);
    const float backAngle = engine::Vector2::Angle(back.forward, right);
    speedBoostDirection_ = frontAngle < backAngle ? front.forward : back.forward;
  } else if (magnetismChecker && magnetismChecker->IsBeingAttracted()) {
    if (front.grounded) {
      speedBoostDirection_ = front.forward;
    } else if (back.grounded) {
      speedBoostDirection_ = back.forward;
    } else {
      speedBoostDirection_ = right;
    }
  }
}

void PlayerMovement::GroundMovement() {
  WheelForce(state->FrontGroundData());
  WheelForce(state->BackGroundData());
  // A bike stuck on its belly can still be spun free.
  if (stuck_) AirMovement();
}

// Runs once per wheel. Drive follows the touch input, but the vertical force is applied without
// it.
void PlayerMovement::WheelForce(const GroundData& ground) {
  if (!ground.grounded) return;
  const engine::Vector2 up(transform()->up());
  const float speed = CurrentVelocity().magnitude();
  const float dt = fixedDeltaTime;
  const float vertical = VerticalForce();
  const bool touching = Touching();

  engine::Vector2 force{0.0f, 0.0f};
  if (touching) {
    if (!didFirstAccelerate) {
      // Set before the event is raised and shared by all bikes, so the event fires once until the
      // next run start.
      didFirstAccelerate = true;
      if (RunState* run = runState.Get()) run->playerFirstAccelerate.Raise();
    }
    // Top speed 0 would divide by zero; the curve's start is the sound reading.
    const float curveInput = defaultTopSpeed != 0.0f ? speed / defaultTopSpeed : 0.0f;
    // At speed 6.75 with a top speed of 13.5, the curve is read at 0.5.
    const float drive = accelerationCurve.Evaluate(curveInput) * acceleration * dt;
    force = ground.forward * drive;
  }
  force -= up * (vertical * dt);
  // Without full contact the whole force is halved, drive and vertical part alike.
  if (!(state && state->IsFullyGrounded())) force *= 0.5f;

  if (applyAccelerationToWheelPositions) {
    rb->AddForceAtPosition(force, ground.point);
  } else {
    rb->AddForce(force);
  }

  // Holding the source until its fade ends keeps a second engine sound from starting over the
  // first.
  if (!accelerationSound && !accelerationSoundFadeout.IsRunning() && touching &&
      force.magnitude() > kEngineSoundMinForce) {
    accelerationSound = PlayerAudio::Play(AudioSampleID::Bike_Acceleration);
  }
}

void PlayerMovement::AirMovement() {
  _flipDelayCounter += fixedDeltaTime;
  if (Touching()) {
    FlipTorque();
  } else {
    ReleaseBraking();
  }
}

void PlayerMovement::FlipTorque() {
  if (_flipDelayCounter < secondsFlipDelay) return;
  if (!flipSound) {
    flipSound = PlayerAudio::PlayLooping(AudioSampleID::Bike_Stunt);
    // Looping is switched off, yet flipSound stays set until its fade finishes, so the stunt sound
    // isn't started again during the same flip.
    if (flipSound) flipSound->SetLoop(false);
  }
  const float d = flipBackwards ? 1.0f : -1.0f;
  const float w = rb->angularVelocity();
  // Multiplying by d measures spin in the flip direction. With d = -1 and a cap of 200, a spin of
  // -250 counts as 250 and gets no torque, while 250 counts as -250 and is still pushed round.
  if (d * w < maxAngularVelocity) rb->AddTorque(d * flipAcceleration * fixedDeltaTime);
}

void PlayerMovement::ReleaseBraking() {
  const float d = flipBackwards ? 1.0f : -1.0f;
  const float w = rb->angularVelocity();
  // Only spin in the flip direction is braked; a bike turning the other way is left alone.
  if (w == 0.0f || d * w <= 0.0f) return;
  // A zero cap leaves no range to grade the braking over: full braking.
  const float ratio = maxAngularVelocity != 0.0f ? std::clamp(std::fabs(w) / maxAngularVelocity, 0.0f, 1.0f) : 1.0f;
  const float k = flipDecelerationCurve.Evaluate(ratio);
  const float sign = w > 0.0f ? 1.0f : -1.0f;
  rb->AddTorque(-sign * k * flipDeceleration * fixedDeltaTime);
}

void PlayerMovement::LaunchStep() {
  rb->SetAngularDrag(airAngularDrag);
  rb->AddForce(_launchForce, engine::ForceMode2D::Impulse);
  rb->AddTorque(_launchTorque, engine::ForceMode2D::Impulse);
  // Clearing the request makes the impulse act for a single step.
  _launchForce = engine::Vector2{0.0f, 0.0f};
  _launchTorque = 0.0f;
  _launch = false;
}

void PlayerMovement::SpeedBoostPush() {
  if (speedBoostExpireTime == 0.0f || engine::Time::fixedTime() > speedBoostExpireTime) return;
  // At top speed the push just stops; nothing here slows a faster bike.
  if (CurrentVelocity().magnitude() >= speedBoostTopSpeed || !speedBoostGrounded) return;
  // Multiplying by mass makes the resulting acceleration the same for light and heavy bikes.
  rb->AddForce(speedBoostDirection_ * (speedBoostAcceleration * fixedDeltaTime * rb->mass()));
}

void PlayerMovement::TutorialFreeze() {
  using engine::RigidbodyConstraints2D;
  const auto* tutorial = dynamic_cast<const IFirstRunTutorialSteps*>(firstRunTutorial.Get());
  if (tutorial) {
    const bool started = tutorial->IsStarted();
    const FirstRunStep step = tutorial->CurrentStep();
    if (started && !tutorialConstrained_ && step == FirstRunStep::HoldToFlip) {
      tutorialConstrained_ = true;
      // The velocity has to be saved before the constraints stop the body, since it is handed back
      // on release.
      frozenVelocity = rb->velocity();
      rb->SetConstraints(RigidbodyConstraints2D::FreezePosition);
    }
    if (tutorialConstrained_ && step == FirstRunStep::LandSafely) {
      tutorialConstrained_ = false;
      // The freeze is lifted before the velocity is restored, and the wheels get the same velocity
      // so the joints aren't pulled by a frame moving away from them.
      rb->SetConstraints(RigidbodyConstraints2D::None);
      rb->SetVelocity(frozenVelocity);
      for (engine::WheelJoint2D* joint : gameObject()->GetComponents<engine::WheelJoint2D>()) {
        if (engine::Rigidbody2D* wheel = joint->connectedBody()) wheel->SetVelocity(frozenVelocity);
      }
      rb->AddTorque(tutorial->ExtraReleaseTorque());
    }
    if (started && step == FirstRunStep::HoldToFlip) {
      // While touched, the frozen bike can still rotate and so flip in place; letting go locks the
      // rotation too.
      rb->SetConstraints(Touching() ? RigidbodyConstraints2D::FreezePosition : RigidbodyConstraints2D::FreezeAll);
    }
  }
  const ITutorialActivity* activity = Port<ITutorialActivity>::Current();
  const bool active = activity && activity->IsActive();
  // This check runs on every step, so constraints placed on the body by other code are also
  // removed when no tutorial activity is active.
  if (!active && rb->constraints() != RigidbodyConstraints2D::None) rb->SetConstraints(RigidbodyConstraints2D::None);
}

void PlayerMovement::OnUpdate() {
  // Zeroing the expiry makes this block run once per boost.
  if (speedBoostExpireTime > 0.0f && engine::Time::fixedTime() > speedBoostExpireTime) {
    if (engine::FeedbackPlayer* f = speedBoostFeedback.Get()) f->StopFeedbacks();
    speedBoostExpireTime = 0.0f;
  }
  const bool grounded = state && state->IsGrounded();
  const bool touching = Touching();
  if ((grounded || !touching) && flipSound && !flipSoundFadeout.IsRunning()) StartFlipFade();
  if (!(grounded && touching)) StartAccelerationFade();
}

void PlayerMovement::StartAccelerationFade() {
  if (!accelerationSound || accelerationSoundFadeout.IsRunning()) return;
  accelerationSoundFadeout = StartRoutine(FadeOut(true));
}

void PlayerMovement::StartFlipFade() {
  if (!flipSound || flipSoundFadeout.IsRunning()) return;
  flipSoundFadeout = StartRoutine(FadeOut(false));
}

// Fades linearly over 0.2 s: from a volume of 0.8, after 0.05 s the source is at 0.8 * 0.75 = 0.6.
// The local shared pointer keeps the source alive even if the member is reset meanwhile.
engine::Routine PlayerMovement::FadeOut(bool engineSound) {
  std::shared_ptr<PooledAudioSource> source = engineSound ? accelerationSound : flipSound;
  const float startVolume = source->volume();
  float elapsed = 0.0f;
  while (true) {
    // Waiting before any other work also lets the caller store the routine handle before the end
    // of this routine resets it.
    co_await engine::NextFrame{};
    elapsed += engine::Time::deltaTime();
    if (elapsed >= kSoundFadeTime) break;
    source->SetVolume(startVolume * (1.0f - elapsed / kSoundFadeTime));
  }
  source->Stop(true);
  if (engineSound) {
    accelerationSound.reset();
    accelerationSoundFadeout.Reset();
  } else {
    flipSound.reset();
    flipSoundFadeout.Reset();
  }
}

void PlayerMovement::StopAccelerationSoundNow() {
  if (!accelerationSound && !accelerationSoundFadeout.IsRunning()) return;
  if (accelerationSound) accelerationSound->Stop(true);
  // A fade left running would go on changing the volume of a stopped source and later reset the
  // members, perhaps after a new sound had started.
  if (accelerationSoundFadeout.IsRunning()) StopRoutine(accelerationSoundFadeout);
  accelerationSound.reset();
  accelerationSoundFadeout.Reset();
}

}  // namespace flipride
