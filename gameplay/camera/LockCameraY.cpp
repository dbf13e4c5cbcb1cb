/*
 * Overwrites only the raw height, and only at the body stage; other axes and stages pass through.
 */
#include "gameplay/camera/LockCameraY.h"

namespace flipride {

void LockCameraY::PostPipelineStageCallback(engine::VirtualCamera&, engine::CameraStage stage,
                                            engine::CameraState& state, float) {
  if (stage == engine::CameraStage::Body) state.rawPosition.y = yPosition;
}

}  // namespace flipride
