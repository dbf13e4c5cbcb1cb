#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/VirtualCamera.h"

namespace flipride {

class CameraRig;
class Player;

// The progression screen's camera set, held by the camera rig: a preview
// camera that shows only the bike (moved to its own culling layer) against a
// plain background, blended to and from over `blendDuration`.
struct ProgressionScreenCameraSettings {
  engine::Ref<engine::VirtualCamera> previewCam;
  float blendDuration = 0.25f;
  engine::Color targetBackgroundColor = engine::Color::black();
  std::int32_t targetCullingLayer = 0;
  // Written by the rig from the mode's camera colour.
  engine::Color defaultBackgroundColor;

  template <class V>
  void Fields(V& v) {
    v("previewCam", previewCam);
    v("blendDuration", blendDuration);
    v("targetBackgroundColor", targetBackgroundColor);
    v("targetCullingLayer", targetCullingLayer);
    v("defaultBackgroundColor", defaultBackgroundColor);
  }

  void Initialize(CameraRig& rig);
  void EnableProgressionScreen(Player* player);
  void DisableProgressionScreen(Player* player);

  std::int32_t defaultLayer = 0;
  std::int32_t defaultCullingMask = -1;
  std::int32_t targetCullingMask = 0;

 private:
  void Switch(Player* player, int layer, int cullingMask, int previewPriority, engine::Color background);

  engine::Ref<CameraRig> rig_;
};

}  // namespace flipride
