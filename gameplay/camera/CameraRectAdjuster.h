#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

namespace flipride {

// Shrinks the main camera's viewport so that banner ads at the bottom or
// the top of the screen cover none of the game; recomputed when enabled
// and on every banner change.
class CameraRectAdjuster : public engine::Component {
 public:
  engine::Ref<engine::Camera> mainCamera;

  template <class V>
  void Fields(V& v) {
    v("mainCamera", mainCamera);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneContext& context) override;

  void Adjust();
};

}  // namespace flipride
