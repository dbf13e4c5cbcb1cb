#pragma once

#include "engine/object/Component.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

// Adjusts the state its object's virtual camera computes, after each
// pipeline stage, while the extension is enabled.
class CameraExtension : public Component {
 public:
  virtual void PostPipelineStageCallback(VirtualCamera& camera, CameraStage stage, CameraState& state,
                                         float deltaTime) = 0;

  template <class V>
  void Fields(V&) {}
};

}  // namespace engine
