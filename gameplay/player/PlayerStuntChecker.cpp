/*
 * Follows a jump from take-off to landing. OnUpdate starts it once both wheels are off the ground
 * and adds up air time, while OnPhysicsStep sums the rotation and counts flips. The collision
 * checker's Grounded event ends it: a short hop is discarded, a longer one starts
 * PerfectLandingWindow, which judges the landing and hands the result to the run. `isJumping_`
 * stays true until that window has finished, and Reset clears the shared jump state both at
 * take-off and at the end.
 */
#include "gameplay/player/PlayerStuntChecker.h"

#include <cmath>

#include "engine/asset/TypeRegistry.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "gameplay/player/BasicLandingEffect.h"
#include "gameplay/player/BikeParts.h"
#include "gameplay/player/Grounder.h"
#include "gameplay/player/Physics2DExtension.h"
#include "gameplay/player/PlayerAudio.h"
#include "gameplay/player/PlayerCollisionChecker.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/ProgressionPorts.h"

namespace flipride {

void PlayerStuntChecker::Awake() {
  collisionChecker = GetComponent<PlayerCollisionChecker>();
  if (collisionChecker) collisionChecker->Grounded.AddListener({this, &PlayerStuntChecker::OnGrounded});
  // Both angles start equal, so no turn is measured from a made-up starting angle.
  currentAngle = previousAngle = FrameAngle();
  originShift_.Listen([this](engine::Vector2 offset) {
    previousPosition -= engine::Vector3(offset);
    originShiftTotal_ += offset;
  });
}

void PlayerStuntChecker::OnDestroy() {
  originShift_.Stop();
  if (collisionChecker) collisionChecker->Grounded.RemoveListener({this, &PlayerStuntChecker::OnGrounded});
}

void PlayerStuntChecker::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

// Wraps the angle into the range from 0 up to but not including 360; -90 becomes 270.
float PlayerStuntChecker::FrameAngle() const {
  float a = std::fmod(transform()->angle(), 360.0f);
  if (a < 0.0f) a += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360, which would leave the range.
  if (a >= 360.0f) a = 0.0f;
  return a;
}

void PlayerStuntChecker::AngleUpdate() {
  previousAngle = currentAngle;
  currentAngle = FrameAngle();
}

void PlayerStuntChecker::SetPerfectLandingEffect(PerfectLandingEffect* effect) { perfectLandingEffect = effect; }

void PlayerStuntChecker::ForceAngleUpdate() { previousAngle = currentAngle = FrameAngle(); }

PerfectLandingEffect* PlayerStuntChecker::GetPerfectLandingEffect() const { return perfectLandingEffect.Get(); }

void PlayerStuntChecker::Reset() {
  isJumping_ = false;
  currentAirTime_ = 0.0f;
  flips = Flips{};
  currentRotationDegrees = 0.0f;
  // Angles are not sampled on the ground, so this fresh sample makes the next jump's first step
  // measure from take-off instead of from the previous landing.
  AngleUpdate();
}

JumpData PlayerStuntChecker::GetCurrentJumpData(bool perfect, engine::Ref<RoadPiece> frontPiece,
                                                engine::Ref<RoadPiece> backPiece) const {
  return JumpData(flips, perfect, currentAirTime_, std::move(frontPiece), std::move(backPiece));
}

void PlayerStuntChecker::OnUpdate() {
  if (!enabled()) return;
  if (isJumping_) {
    currentAirTime_ += engine::Time::deltaTime();
  } else if (collisionChecker && !collisionChecker->IsFrontGrounded() && !collisionChecker->IsBackGrounded()) {
    Reset();
    isJumping_ = true;
  }
}

float PlayerStuntChecker::UpsideDownAngleFlexibility() {
  const IUpsideDownTolerance* tolerance = Port<IUpsideDownTolerance>::Current();
  return tolerance ? tolerance->UpsideDownAngleFlexibility() : 40.0f;
}

void PlayerStuntChecker::OnPhysicsStep() {
  if (!enabled()) return;
  const engine::Vector2 up(transform()->up());
  // Compares the bike's up with straight down. With a tolerance of 40, a bike tilted 150 degrees
  // from upright is 30 from down and counts; one tilted 130 is 50 away and does not. This runs
  // before the jump check, so the state is followed on the ground too.
  const bool upsideDown = engine::Vector2::Angle(up, engine::Vector2{0.0f, -1.0f}) < UpsideDownAngleFlexibility();
  if (upsideDown != previousUpsideDownState) {
    previousUpsideDownState = upsideDown;
    OnUpsideDownStateChanged.Raise(upsideDown);
  }
  if (!isJumping_) return;

  lastRotationDegrees = currentRotationDegrees;
  AngleUpdate();
  deltaRot = previousAngle - currentAngle;
  // A difference close to a full turn means the angle crossed the 0/360 seam. Going from 5 to 355
  // gives -350, which becomes the real turn of 10.
  if (std::fabs(deltaRot) >= Flips::FULL_ROTATION - Flips::ROTATION_MARGIN) {
    deltaRot += deltaRot > 0.0f ? -360.0f : 360.0f;
  }
  currentRotationDegrees += std::fabs(deltaRot);

  // A falling angle is a forward turn; a step with no turn counts as not forward.
  const bool forward = deltaRot > 0.001f;
  if (forward != flips.isFlippingForward) {
    flips.isFlippingForward = forward;
    // A change of direction drops the degrees gathered so far, this step's included, so partial
    // turns in opposite directions do not add up to a flip.
    currentRotationDegrees = 0.0f;
  }

  previousPosition = transform()->position();
  previousUpTransform = transform()->up();

  if (flips.CheckFlip(lastRotationDegrees, currentRotationDegrees, leniencyDegrees)) {
    if (RunState* run = runState.Get()) {
      Flips report;
      report.forwardFlips = flips.forwardFlips;
      report.backwardFlips = flips.backwardFlips;
      run->flipsChanged.Raise(report);
    }
  }
}

void PlayerStuntChecker::OnGrounded() {
  if (!isJumping_) return;
  // An air time exactly equal to the minimum still counts as a jump.
  if (currentAirTime_ >= minimumAirTime) {
    StartRoutine(PerfectLandingWindow());
  } else {
    Reset();
  }
}

engine::Routine PlayerStuntChecker::PerfectLandingWindow() {
  // Copied at the start because physics steps keep overwriting the members while the window is
  // open.
  const engine::Vector2 origin(previousPosition);
  const engine::Vector2 shiftAtLanding = originShiftTotal_;
  const engine::Vector2 direction(previousUpTransform);
  float t = 0.0f;
  bool perfect = false;
  // The ground is checked before the time limit, so even a zero window gets one check. With a
  // window of 0.25 and frames of 0.125 there are two checks; running out leaves `perfect` false.
  while (true) {
    t += engine::Time::deltaTime();
    if (collisionChecker && collisionChecker->IsFullyGrounded()) {
      // Casts along the bike's own down from its pose at landing. Only the shift since then is
      // taken off: a start at x 130 after a shift of 100 becomes 30.
      const engine::RaycastHit2D hit =
          Physics2DExtension::RaycastNoTriggers(origin - (originShiftTotal_ - shiftAtLanding), -direction,
                                                perfectLandingRayCastDistance, perfectLandingRayCastMask);
      if (hit) perfect = engine::Vector2::Angle(direction, hit.normal) < perfectLandingMaxAngle;
      break;
    }
    co_await engine::NextFrame{};
    if (t >= perfectTimingWindow) break;
  }

  const JumpData data(flips, perfect, currentAirTime_,
                      frontGrounder ? frontGrounder->CurrentRoadPieceRef() : engine::Ref<RoadPiece>(),
                      backGrounder ? backGrounder->CurrentRoadPieceRef() : engine::Ref<RoadPiece>());
  if (RunState* run = runState.Get()) run->CompleteJump(data);
  if (perfect) PlayPerfectLandingFeedback();
  // Must come last, as the jump data and the feedback both read `flips` and the air time before
  // they are cleared.
  Reset();
}

void PlayerStuntChecker::PlayPerfectLandingFeedback() {
  // A perfect landing without a flip is still reported to the run, but gets no effect or sound.
  if (flips.TotalFlips() <= 0) return;
  if (perfectLandingEffect) perfectLandingEffect->Play();
  PlayerAudio::Play(AudioSampleID::Bike_PerfectLanding);
}

}  // namespace flipride
