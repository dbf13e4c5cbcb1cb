#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/CameraBlend.h"
#include "engine/render/CameraState.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

class CameraBrain;

// The global blend override: asked for every blend with the blend the brain
// would use, it returns the blend to use instead. `from` is null when the
// previous view is no longer a live camera (it was destroyed, or a blend
// was cut short).
using CameraBlendOverride = std::function<CameraBlendDefinition(
    const VirtualCamera* from, const VirtualCamera* to, const CameraBlendDefinition& blend, const CameraBrain& brain)>;

// Sits on the real camera's object and, before every frame is drawn, shows
// the live virtual camera through it: position, rotation and orthographic
// size. When the live camera changes it blends from the old view to the new
// one: the custom blend for that pair of cameras, else `defaultBlend`, as
// the global override (when one is installed) decides. The first camera
// after none is cut to.
class CameraBrain : public Component {
 public:
  struct Blend {
    Ref<VirtualCamera> from;
    Ref<VirtualCamera> to;
    // The outgoing view (kept up to date while `from` is live).
    CameraState fromState;
    CameraBlendDefinition definition;
    float elapsed = 0.0f;
  };

  CameraBlendDefinition defaultBlend;
  std::vector<CameraCustomBlend> customBlends;
  // Blends and damping run on unscaled time.
  bool ignoreTimeScale = false;

  template <class V>
  void Fields(V& v) {
    v("defaultBlend", defaultBlend);
    v("customBlends", customBlends);
    v("ignoreTimeScale", ignoreTimeScale);
  }

  void OnEnable() override;
  void OnDisable() override;

  // Installs the global override; an empty callback clears it. It stays
  // until replaced, and goes with an engine reset.
  static void SetBlendOverride(CameraBlendOverride callback);
  static bool HasBlendOverride();
  // An override that answers every blend with `blend`.
  static CameraBlendOverride AlwaysBlend(const CameraBlendDefinition& blend);

  // One step: advances the blend, picks the live camera, runs its pipeline
  // and puts the result on this object's camera.
  void ManualUpdate(float deltaTime);
  // Every enabled brain, with the frame's time; the render pass calls it
  // before drawing.
  static void UpdateBrains();

  // Follows the world moving back by `offset` (the physics origin shift):
  // the shown view and a blend's fixed starting view. Every enabled brain
  // does it by itself.
  void ShiftOrigin(Vector2 offset);

  VirtualCamera* ActiveVirtualCamera() const { return live_.Get(); }
  bool IsBlending() const { return blend_.has_value(); }
  const Blend* CurrentBlend() const { return blend_ ? &*blend_ : nullptr; }
  const CameraState& OutputState() const { return output_; }
  // The blend the brain itself would use between the two cameras.
  CameraBlendDefinition LookupBlend(const VirtualCamera* from, const VirtualCamera* to) const;

 private:
  void AdvanceBlend(float deltaTime);
  void StartTransition(VirtualCamera* from, VirtualCamera* to);
  CameraState Evaluate(VirtualCamera& live, float aspect, float deltaTime);
  void Apply(const CameraState& state);

  Ref<VirtualCamera> live_;
  bool hadLive_ = false;
  std::optional<Blend> blend_;
  CameraState output_;
};

}  // namespace engine
