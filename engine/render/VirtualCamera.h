#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/CameraState.h"

namespace engine {

class Transform;

// The stages of a virtual camera's pipeline, in the order they run; camera
// extensions are called after each one.
enum class CameraStage { Body = 0, Aim = 1, Noise = 2, Finalize = 3 };

// A camera that does not draw: it computes a camera state (from its
// FramingTransposer and follow target, else from its own transform) which the
// brain on the real camera shows when this camera is live. The live camera
// is the one with the highest priority among the enabled cameras on active
// objects; on a tie, the one enabled most recently.
class VirtualCamera : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const CloneContext& context) override;

  int Priority() const { return priority; }
  void SetPriority(int value) { priority = value; }
  Transform* Follow() const { return follow.Get(); }
  void SetFollow(Transform* target) { follow = target; }

  // The state of the last pipeline run.
  const CameraState& State() const { return state_; }
  // Runs the pipeline for a view of `aspect` (width / height): the body
  // stage, then aim, noise and finalize, each followed by the enabled
  // extensions on this object. Moves this camera's transform to the raw
  // position.
  void UpdateCameraState(float aspect, float deltaTime);
  // The next pipeline run starts afresh (no damping from an older frame);
  // the brain calls it when the camera goes live.
  void InvalidatePreviousState() { previousValid_ = false; }
  bool PreviousStateIsValid() const { return previousValid_; }
  // Follows the world moving back by `offset` (the physics origin shift):
  // the last state and the damping, so the view neither jumps nor drifts.
  // Every enabled camera does it by itself.
  void ShiftOrigin(Vector2 offset);

  // Order of enabling; the latest wins a priority tie.
  unsigned long long activationSerial() const { return activationSerial_; }

  // Enabled virtual cameras on active objects, in order of enabling.
  static const std::vector<VirtualCamera*>& All();
  // The live camera by priority; null when none is enabled.
  static VirtualCamera* HighestPriority();

  int priority = 10;
  Ref<Transform> follow;
  float orthographicSize = 5.0f;

  template <class V>
  void Fields(V& v) {
    v("priority", priority);
    v("follow", follow);
    v("orthographicSize", orthographicSize);
  }

 private:
  void RunExtensions(CameraStage stage, CameraState& state, float deltaTime);

  CameraState state_;
  bool previousValid_ = false;
  unsigned long long activationSerial_ = 0;
};

}  // namespace engine
