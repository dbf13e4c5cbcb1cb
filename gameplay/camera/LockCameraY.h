#pragma once

#include "engine/render/CameraExtension.h"

namespace flipride {

// Pins its virtual camera's height: after the body stage the camera's raw
// y is `yPosition`, whatever the framing chose.
class LockCameraY : public engine::CameraExtension {
 public:
  float yPosition = 10.0f;

  template <class V>
  void Fields(V& v) {
    v("yPosition", yPosition);
  }

  void PostPipelineStageCallback(engine::VirtualCamera& camera, engine::CameraStage stage, engine::CameraState& state,
                                 float deltaTime) override;
};

}  // namespace flipride
