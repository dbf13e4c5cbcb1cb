#pragma once

#include <cstdint>

#include "engine/math/AnimationCurve.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/CameraBlend.h"
#include "engine/render/VirtualCamera.h"

namespace flipride {

class Player;
class RunState;

// A trigger zone that makes its virtual camera live while the bike is
// inside: entering raises the camera's priority, leaving lowers it again,
// each switch with the volume's own blend (installed as the global blend
// override). Requests made less than `activationCooldown` seconds after
// the last change only wait, a later request replacing an earlier one.
class CameraOverrideVolume : public engine::Component {
 public:
  engine::Ref<engine::VirtualCamera> targetVirtualCamera;
  // Layer mask of the colliders that count (the bike's layer).
  std::int32_t triggerLayer = 8;
  // Keep the camera through a death inside the zone until the next spawn.
  bool deactivateOnRespawnInsteadOfDeath = true;
  float activationCooldown = 1.0f;
  std::int32_t inactivePriority = -1;
  std::int32_t activePriority = 1000;
  float blendInDuration = 1.0f;
  engine::CameraBlendStyle blendStyleIn = engine::CameraBlendStyle::EaseInOut;
  engine::AnimationCurve customBlendCurveIn;
  bool useSeparateBlendOut = false;
  float blendOutDuration = 1.0f;
  engine::CameraBlendStyle blendStyleOut = engine::CameraBlendStyle::EaseInOut;
  engine::AnimationCurve customBlendCurveOut;
  engine::Ref<RunState> runState;

  template <class V>
  void Fields(V& v) {
    v("targetVirtualCamera", targetVirtualCamera);
    v("triggerLayer", triggerLayer);
    v("deactivateOnRespawnInsteadOfDeath", deactivateOnRespawnInsteadOfDeath);
    v("activationCooldown", activationCooldown);
    v("inactivePriority", inactivePriority);
    v("activePriority", activePriority);
    v("blendInDuration", blendInDuration);
    v("blendStyleIn", blendStyleIn);
    v("customBlendCurveIn", customBlendCurveIn);
    v("useSeparateBlendOut", useSeparateBlendOut);
    v("blendOutDuration", blendOutDuration);
    v("blendStyleOut", blendStyleOut);
    v("customBlendCurveOut", customBlendCurveOut);
    v("runState", runState);
  }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  void RemapReferences(const engine::CloneContext& context) override;

  void RequestActivation();
  void RequestDeactivation();
  // Only whether an editor shows the out curve.
  bool ShowCustomBlendCurveOut() const {
    return blendStyleOut == engine::CameraBlendStyle::Custom && useSeparateBlendOut;
  }

  bool isActive() const { return isActive_; }
  bool activationRequested() const { return activationRequested_; }
  bool deactivationRequested() const { return deactivationRequested_; }
  float timeSinceLastActiveStateChange() const { return timeSinceLastActiveStateChange_; }

 private:
  void Activate();
  void Deactivate();
  void OnPlayerSpawned(Player* player);
  bool Counts(const engine::Collider2D& other) const;

  bool isActive_ = false;
  bool initialized_ = false;
  bool activationRequested_ = false;
  bool deactivationRequested_ = false;
  float timeSinceLastActiveStateChange_ = 0.0f;
  bool subscribed_ = false;
};

}  // namespace flipride
