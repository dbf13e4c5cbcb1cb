#pragma once

#include "engine/asset/Fields.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Signal.h"
#include "engine/physics/OriginShiftListener.h"
#include "engine/routine/Routine.h"
#include "gameplay/player/Flips.h"
#include "gameplay/player/JumpData.h"

namespace flipride {

class Grounder;
class PerfectLandingEffect;
class PlayerCollisionChecker;
class RunState;
class RoadPiece;

// Measures every jump: air time, the frame's rotation and the flips it adds
// up to, and whether the landing was perfect; hands the landed jump to the
// run. Stepped by Player; disabled while the bike sits in a cannon.
class PlayerStuntChecker : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneContext& context) override;

  virtual void OnPhysicsStep();
  virtual void OnUpdate();

  void ForceAngleUpdate();
  void Reset();
  JumpData GetCurrentJumpData(bool perfect, engine::Ref<RoadPiece> frontPiece, engine::Ref<RoadPiece> backPiece) const;
  void SetPerfectLandingEffect(PerfectLandingEffect* effect);
  PerfectLandingEffect* GetPerfectLandingEffect() const;

  int TotalFlips() const { return flips.TotalFlips(); }
  float CurrentAirTime() const { return currentAirTime_; }
  bool IsJumping() const { return isJumping_; }
  const Flips& CurrentFlips() const { return flips; }
  float CurrentAngle() const { return currentAngle; }
  float CurrentRotationDegrees() const { return currentRotationDegrees; }
  bool UpsideDown() const { return previousUpsideDownState; }

  engine::Signal<bool> OnUpsideDownStateChanged;

  engine::Ref<RunState> runState;
  float minimumAirTime = 0.0f;
  float perfectTimingWindow = 0.0f;
  float leniencyDegrees = 0.0f;
  engine::Ref<Grounder> frontGrounder;
  engine::Ref<Grounder> backGrounder;
  engine::Ref<PerfectLandingEffect> perfectLandingEffect;
  float perfectLandingRayCastDistance = 0.0f;
  float perfectLandingMaxAngle = 0.0f;
  int perfectLandingRayCastMask = 0;

  template <class V>
  void Fields(V& v) {
    v("runState", runState);
    v("minimumAirTime", minimumAirTime, engine::FieldFlags::NonNegative);
    v("perfectTimingWindow", perfectTimingWindow, engine::FieldFlags::NonNegative);
    v("leniencyDegrees", leniencyDegrees);
    v("frontGrounder", frontGrounder);
    v("backGrounder", backGrounder);
    v("perfectLandingEffect", perfectLandingEffect);
    v("perfectLandingRayCastDistance", perfectLandingRayCastDistance, engine::FieldFlags::NonNegative);
    v("perfectLandingMaxAngle", perfectLandingMaxAngle);
    v("perfectLandingRayCastMask", perfectLandingRayCastMask);
  }

 private:
  // The challenge settings' tolerance; their default while none is reached.
  static float UpsideDownAngleFlexibility();
  void AngleUpdate();
  float FrameAngle() const;
  void OnGrounded();
  engine::Routine PerfectLandingWindow();
  void PlayPerfectLandingFeedback();

  engine::Ref<PlayerCollisionChecker> collisionChecker;
  float currentAirTime_ = 0.0f;
  bool isJumping_ = false;
  float currentAngle = 0.0f;
  float currentRotationDegrees = 0.0f;
  float lastRotationDegrees = 0.0f;
  float deltaRot = 0.0f;
  float previousAngle = 0.0f;
  bool previousUpsideDownState = false;
  Flips flips;
  engine::Vector3 previousPosition{};
  engine::Vector3 previousUpTransform{0.0f, 1.0f, 0.0f};
  // How far the world's origin has shifted since the checker was made:
  // positions kept across frames (previousPosition, a landing window's ray
  // origin) move back with the world.
  engine::Vector2 originShiftTotal_{};
  engine::OriginShiftListener originShift_;
};

}  // namespace flipride
