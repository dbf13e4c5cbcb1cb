#pragma once

#include <array>
#include <cstdint>

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Animator.h"

namespace flipride {

class PlayerState;

// The in-air pose of a vehicle model: "Pose" rises to 1 in the air (at
// `foldOutSpeed` per second) and falls to 0 on the ground (at `foldInSpeed`),
// or, with `raycastFoldOut`, already when ground lies ahead along the bike's
// motion within speed x `raycastDistanceScale`.
class VehicleAirAnimations : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<PlayerState> state;
  float foldInSpeed = 1.0f;
  float foldOutSpeed = 1.0f;
  bool raycastFoldOut = false;
  float raycastDistanceScale = 0.5f;
  int airRaycastMask = 0;
  std::int32_t poseAnimationHash = engine::Animator::StringToHash("Pose");
  float currentPose = 0.0f;

  void Update() override;
  void RemapReferences(const engine::CloneContext& context) override;
  // One frame of `deltaTime` seconds.
  void Step(float deltaTime);
  bool FoldIn() const;

  template <class V>
  void Fields(V& v) {
    v("animator", animator);
    v("state", state);
    v("foldInSpeed", foldInSpeed, engine::FieldFlags::NonNegative);
    v("foldOutSpeed", foldOutSpeed, engine::FieldFlags::NonNegative);
    v("raycastFoldOut", raycastFoldOut);
    v("raycastDistanceScale", raycastDistanceScale, engine::FieldFlags::NonNegative);
    v("airRaycastMask", airRaycastMask);
  }
};

// The speed pose: "Pose" is the slowest of the last five frames' speeds
// divided by `maxSpeed` (not clamped), so a sudden speed-up shows on the
// fifth frame and a stop at once.
class VehicleSpeedAnimations : public engine::Component {
 public:
  engine::Ref<engine::Animator> speedAnimator;
  engine::Ref<PlayerState> state;
  float maxSpeed = 15.0f;
  std::int32_t poseHash = engine::Animator::StringToHash("Pose");
  std::array<float, 5> velocityHistory{};
  std::int32_t velocityHistoryIndex = 0;

  void Update() override;
  void RemapReferences(const engine::CloneContext& context) override;
  // Records one speed sample and returns the pose it gives.
  float Sample(float speed);

  template <class V>
  void Fields(V& v) {
    v("speedAnimator", speedAnimator);
    v("state", state);
    v("maxSpeed", maxSpeed, engine::FieldFlags::Positive);
  }
};

}  // namespace flipride
